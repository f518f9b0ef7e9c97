#include "quorvel/rooms/room17/CloseupRoom17_2.h"

#include "quorvel/rooms/Room17.h"

namespace quorvel::rooms::room17 {

// built here, so that the room can create it by name
CloseupRoom17_2::CloseupRoom17_2() = default;

}  // namespace quorvel::rooms::room17
