#pragma once
#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class Room6;
}

namespace quorvel::rooms::room6 {

// The workbench: the tool in its tray, taken from the tray's close view.
class CloseupRoom6_2 : public Closeup<CloseupRoom6_2, Room6> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room6::CloseupRoom6_2";
    CloseupRoom6_2();

    Spot btn_screw{this, "btn_screw"};
    Clip tool{this, "tool"};
    // inner view: the tray up close
    Clip screw_closeup{this, "screw_closeup"}, closeTool{this, "screw_closeup.tool"};

    void showScrewCloseup();
    void collectTool();
};

}  // namespace quorvel::rooms::room6
