#include "quorvel/ui/EndScreen.h"

namespace quorvel::ui {

EndScreen::EndScreen() : runtime::MovieClip("quorvel.ui.EndScreen") {}

}  // namespace quorvel::ui
