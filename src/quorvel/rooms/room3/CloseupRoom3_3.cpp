/*
 * Adds no behaviour of its own to the Closeup base class.
 */
#include "quorvel/rooms/room3/CloseupRoom3_3.h"

#include "quorvel/rooms/Room3.h"

namespace quorvel::rooms::room3 {

CloseupRoom3_3::CloseupRoom3_3() = default;

}  // namespace quorvel::rooms::room3
