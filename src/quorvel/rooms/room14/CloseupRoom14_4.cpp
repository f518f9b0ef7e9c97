/*
 * Runs two separate puzzles, a figure drawn star by star and four levers on the tablet. Each star
 * press goes through onStarClick to checkComplete, which ends the try either with the figure or
 * with the joins used up; both ways pause and then call resetStars. The levers are judged after
 * every move, and solving them sets tabletPuzzleComplete, which CloseupRoom14_5 reads before it
 * shows its own tablet. A check on every frame ties the tablet's visibility to the inventory
 * selection.
 */
#include "quorvel/rooms/room14/CloseupRoom14_4.h"

#include <algorithm>
#include <cstdlib>

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room14.h"
#include "quorvel/rooms/room14/CloseupRoom14_5.h"
#include "runtime/Tween.h"

namespace quorvel::rooms::room14 {

using runtime::Event;
using ui::Inventory;

namespace {

// The figure's stars, and its joins.
constexpr int kFigureStars[] = {3, 5, 7, 9, 10, 12, 14};
// Together the pairs form one unbroken line, 14-7-10-5-9-12-3, so the figure can be drawn in a
// single run from either end.
constexpr int kFigureJoins[][2] = {{7, 14}, {10, 7}, {5, 10}, {9, 5}, {12, 9}, {12, 3}};
// how many joins the figure gives its two ends and three of its bends
constexpr int kFigurePaths[][2] = {{14, 1}, {12, 2}, {10, 2}, {3, 1}, {5, 2}};

// The number a child named like "s12" or "d3" carries, 0 for none.
int numberOf(Event* e) {
    // Only the first letter is skipped, so "s12" gives 12. A missing event or a one-letter name
    // gives 0, which the callers reject because their numbers start at 1.
    auto* o = e ? dynamic_cast<runtime::DisplayObject*>(e->currentTarget) : nullptr;
    return o && o->name().size() > 1 ? std::atoi(o->name().c_str() + 1) : 0;
}

}  // namespace

CloseupRoom14_4::CloseupRoom14_4() {
    exposeBool("tabletPuzzleComplete", &tabletPuzzleComplete);
    exposeBool("wrongStar", &wrongStar);
    exposeNumber("attempts", &attempts);

    colors_hint->setVisible(false);
    tablet_puzzle->setVisible(false);
    for (int i = 0; i < LEVERS; ++i) {
        downs[i]->setVisible(false);
        ups[i]->setVisible(false);
        onPress(downs[i], &CloseupRoom14_4::onBtnClick);
        onPress(ups[i], &CloseupRoom14_4::onBtnClick);
    }

    starMap = std::make_shared<runtime::Sprite>();
    starMap->setName("starMap");
    starMap->setMouseEnabled(false);
    starMap->setMouseChildren(false);
    addChild(starMap);
    resetStars();

    // the tablet follows the selection while the room lasts, open or not
    addEventListener(Event::ENTER_FRAME, this, &CloseupRoom14_4::checkInventory);
}

void CloseupRoom14_4::checkInventory(Event*) {
    // Deselecting the tablet hides the overlay on the next frame; the levers keep their heights,
    // as nothing here resets them.
    if (!Inventory::isSelected("Room14Tablet")) {
        tablet_puzzle->setVisible(false);
        return;
    }
    tablet_puzzle->setVisible(true);
    for (int i = 0; i < LEVERS; ++i) {
        downs[i]->setVisible(true);
        ups[i]->setVisible(true);
    }
    // above everything, the star lines too
    if (getChildIndex(tablet_puzzle.get()) != numChildren() - 1) setChildIndex(tablet_puzzle.get(), numChildren() - 1);
}

// ---- the star map

void CloseupRoom14_4::resetStars() {
    // Presses go back on here because starsOff takes them away for the pause after a finished try.
    // Without this the map would stay dead after the first one.
    for (auto& s : stars) onPress(s, &CloseupRoom14_4::onStarClick);
    attempts = JOINS_PER_TRY;
    wrongStar = false;
    starMap->graphics().clear();
    starsClicked.clear();
    for (auto& p : curMapPath) p = {};
}

void CloseupRoom14_4::starsOff() {
    for (auto& s : stars) offPress(s, &CloseupRoom14_4::onStarClick);
}

void CloseupRoom14_4::onStarClick(Event* e) {
    int n = numberOf(e);
    if (n < 1 || n > STARS) return;
    // the star pressed last: nothing at all
    if (!starsClicked.empty() && starsClicked.back() == n) return;
    FXSounds::doPlay("Buttons");
    starsClicked.push_back(n);
    if (starsClicked.size() > 1) {
        int prev = starsClicked[starsClicked.size() - 2];
        auto& from = *stars[prev - 1];
        auto& to = *stars[n - 1];
        auto& g = starMap->graphics();
        g.lineStyle(7, 0x198EFC, 1);
        g.moveTo(from.x(), from.y());
        g.lineTo(to.x(), to.y());
        // Only a new join costs an attempt, and it is entered for both stars so that joined works
        // in either order. Pressing 7, 14, 7, 10 draws three lines but spends two attempts, since
        // 14 to 7 is already known.
        if (!joined(prev, n)) {
            curMapPath[prev - 1].joined.insert(n);
            curMapPath[n - 1].joined.insert(prev);
            ++curMapPath[prev - 1].paths;
            ++curMapPath[n - 1].paths;
            --attempts;
        }
    }
    // One star outside the figure spoils the whole try, even as the first press, which makes no
    // join. The try still runs on until its joins are spent, and only resetStars clears the flag.
    if (std::find(std::begin(kFigureStars), std::end(kFigureStars), n) == std::end(kFigureStars)) wrongStar = true;
    checkComplete();
}

bool CloseupRoom14_4::figureDrawn() const {
    if (wrongStar) return false;
    for (auto& j : kFigureJoins)
        if (!joined(j[0], j[1])) return false;
    // The counts refuse additional joins at these stars: a line between 3 and 14 would raise both
    // from 1 to 2.
    for (auto& p : kFigurePaths)
        if (curMapPath[p[0] - 1].paths != p[1]) return false;
    return true;
}

// The figure is tested before the budget, so the last join allowed may complete it.
void CloseupRoom14_4::checkComplete() {
    if (figureDrawn()) {
        starsOff();
        runtime::Tween::delayedCall(
            0.5,
            [this] {
                FXSounds::doPlay("selection");
                resetStars();
                colors_hint->setVisible(true);
            },
            this);
    } else if (attempts <= 0) {
        starsOff();
        runtime::Tween::delayedCall(
            0.5,
            [this] {
                resetStars();
                FXSounds::doPlay("selection");
            },
            this);
    }
}

// ---- the tablet's levers

bool CloseupRoom14_4::leversSolved(double y1, double y2, double y3, double y4) {
    // The bounds are exclusive and leave room for the uneven step of 37.6. A lever at 35 reaches
    // 110.2 after two steps down, 185.4 after four and 223 after five, each inside one of these
    // windows. A change to LEVER_STEP must keep such heights reachable.
    return y1 > 183 && y1 < 187 && y2 > 108 && y2 < 112 && y3 > 183 && y3 < 187 && y4 > 221 && y4 < 225;
}

void CloseupRoom14_4::onBtnClick(Event* e) {
    auto* target = e ? dynamic_cast<runtime::DisplayObject*>(e->currentTarget) : nullptr;
    int n = numberOf(e);
    if (!target || n < 1 || n > LEVERS) return;
    FXSounds::doPlay("Buttons");
    auto& lever = *levers[n - 1];
    if (target->name()[0] == 'd') {
        // The limits are tested before the move, so a lever may pass 250 by part of a step: from
        // 223 it still goes to 260.6 and stops there. Upwards it stops once it stands between 30
        // and 40.
        if (lever.y() > 250) return;
        lever.setY(lever.y() + LEVER_STEP);
    } else {
        if (lever.y() > 30 && lever.y() < 40) return;
        lever.setY(lever.y() - LEVER_STEP);
    }
    if (!leversSolved(levers[0]->y(), levers[1]->y(), levers[2]->y(), levers[3]->y())) return;
    FXSounds::doPlay("Blip");
    runtime::Tween::delayedCall(0.5, [this] { leversDone(); }, this);
}

void CloseupRoom14_4::leversDone() {
    for (auto& l : levers) l->setVisible(false);
    hider->setVisible(false);
    // From now on CloseupRoom14_5::checkInventory lets its own tablet follow the selection.
    tabletPuzzleComplete = true;
    // the tablet over the slider lock shows the same
    auto& c5 = scene().closeup<CloseupRoom14_5>(5);
    for (auto& l : c5.levers) l->setVisible(false);
    c5.hider->setVisible(false);
}

}  // namespace quorvel::rooms::room14
