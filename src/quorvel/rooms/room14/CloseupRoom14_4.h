#pragma once
#include <array>
#include <memory>
#include <set>
#include <vector>

#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class Room14;
}

namespace quorvel::rooms::room14 {

// The star map, on which a figure is drawn through the stars, and the tablet's
// lever overlay, shown while the tablet is selected.
class CloseupRoom14_4 : public Closeup<CloseupRoom14_4, Room14> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room14::CloseupRoom14_4";
    static constexpr int STARS = 19, LEVERS = 4;
    static constexpr int JOINS_PER_TRY = 6;
    static constexpr double LEVER_STEP = 37.6;

    CloseupRoom14_4();

    // index n - 1 holds s<n>
    Children<runtime::MovieClip, STARS> stars{this, "s{n}"};
    Clip colors_hint{this, "colors_hint"};
    // the tablet
    Clip tablet_puzzle{this, "tablet_puzzle"}, hider{this, "tablet_puzzle.hider"};
    Children<runtime::MovieClip, LEVERS> levers{this, "tablet_puzzle.l{n}"};
    Children<runtime::DisplayObject, LEVERS> downs{this, "tablet_puzzle.d{n}"}, ups{this, "tablet_puzzle.u{n}"};

    // The lines between the stars, drawn in the closeup's space; they take no taps.
    std::shared_ptr<runtime::Sprite> starMap;

    struct StarPath {
        std::set<int> joined;  // the stars joined to this one
        int paths = 0;         // its count of joins
    };
    std::vector<int> starsClicked;
    std::array<StarPath, STARS> curMapPath;
    bool wrongStar = false;
    int attempts = JOINS_PER_TRY;
    bool tabletPuzzleComplete = false;

    // The four levers' heights all lie in their windows.
    static bool leversSolved(double y1, double y2, double y3, double y4);
    bool joined(int a, int b) const { return curMapPath[a - 1].joined.count(b) > 0; }
    bool figureDrawn() const;

    void resetStars();
    void onStarClick(runtime::Event* e);
    void onBtnClick(runtime::Event* e);

private:
    void checkInventory(runtime::Event* e);
    void starsOff();
    void checkComplete();
    void leversDone();
};

}  // namespace quorvel::rooms::room14
