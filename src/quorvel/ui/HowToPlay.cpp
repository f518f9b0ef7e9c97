#include "quorvel/ui/HowToPlay.h"

namespace quorvel::ui {

HowToPlay::HowToPlay() : runtime::MovieClip("quorvel.ui.HowToPlay") {}

}  // namespace quorvel::ui
