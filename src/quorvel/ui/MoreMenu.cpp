#include "quorvel/ui/MoreMenu.h"

namespace quorvel::ui {

MoreMenu::MoreMenu() : runtime::MovieClip("quorvel.ui.MoreMenu") {}

}  // namespace quorvel::ui
