/*
 * Shows the pool with its water, which CloseupRoom12_4 hides once its pump is solved.
 */
#include "quorvel/rooms/room12/CloseupRoom12_3.h"

#include "quorvel/rooms/Room12.h"

namespace quorvel::rooms::room12 {

CloseupRoom12_3::CloseupRoom12_3() {
    bg->setVisible(true);
    water->setVisible(true);
}

}  // namespace quorvel::rooms::room12
