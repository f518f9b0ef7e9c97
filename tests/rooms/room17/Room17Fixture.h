#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "game/RoomFixture.h"
#include "quorvel/rooms/Room17.h"
#include "quorvel/rooms/room17/BedroomCloseup1.h"
#include "quorvel/rooms/room17/BedroomCloseup2.h"
#include "quorvel/rooms/room17/CloseupRoom17_1.h"
#include "quorvel/rooms/room17/CloseupRoom17_2.h"
#include "quorvel/rooms/room17/CloseupRoom17_3.h"
#include "quorvel/rooms/room17/CloseupRoom17_4.h"
#include "quorvel/rooms/room17/CloseupRoom17_5.h"
#include "quorvel/rooms/room17/PicturePuzzle.h"
#include "quorvel/rooms/room17/SafeCloseup.h"
#include "quorvel/rooms/room17/SafePuzzle.h"
#include "quorvel/ui/Inventory.h"

namespace room17test {

using quorvel::rooms::Room17;
using quorvel::ui::Inventory;
namespace r17 = quorvel::rooms::room17;

// Moves that take a tower of n disks from post `from` to post `to` (posts 1 to 3).
inline std::vector<std::pair<int, int>> towerMoves(int n, int from, int to) {
    if (n == 0) return {};
    int via = 6 - from - to;
    auto moves = towerMoves(n - 1, from, via);
    moves.push_back({from, to});
    auto rest = towerMoves(n - 1, via, to);
    moves.insert(moves.end(), rest.begin(), rest.end());
    return moves;
}

// Room 17 entered as a chapter choice with sixteen chapters done, its brief
// dismissed; room 18 is a fixture scene.
struct Room17Run : fixture::RoomRun {
    fixture::FixtureRooms next{3, {18}};

    explicit Room17Run(backend::HeadlessOptions opts = {}) : RoomRun(17, 16, opts) {}

    Room17& scene() { return *Room17::_instance; }
    r17::CloseupRoom17_1& c1() { return closeup<r17::CloseupRoom17_1>(1); }
    r17::CloseupRoom17_3& c3() { return closeup<r17::CloseupRoom17_3>(3); }
    r17::CloseupRoom17_4& c4() { return closeup<r17::CloseupRoom17_4>(4); }
    r17::CloseupRoom17_5& c5() { return closeup<r17::CloseupRoom17_5>(5); }
    r17::BedroomCloseup1& bedroom1() { return *c1().bedroom1; }
    r17::BedroomCloseup2& bedroom2() { return *c1().bedroom2; }
    r17::PicturePuzzle& jigsaw() { return *bedroom1().picPuzzle; }
    r17::SafePuzzle& pinLock() { return *c3().safePzl; }
    r17::SafeCloseup& openSafe() { return *c3().safeCloseup; }

    // ---- the tower, in closeup 3
    void openTower() {
        open(3);
        press(*c3().unlock_btn);
    }
    void tapPost(int k) { press(*c3().posts[k - 1]); }
    void moveDisk(int from, int to) {
        tapPost(from);
        tapPost(to);
    }
    void playMoves(const std::vector<std::pair<int, int>>& moves) {
        for (auto [from, to] : moves) moveDisk(from, to);
    }
    // Middle to right, then right to left: the outer door opens 1.5 s later.
    void solveTower() {
        openTower();
        playMoves(towerMoves(4, 2, 3));
        playMoves(towerMoves(4, 3, 1));
    }

    // ---- the jigsaw, in bedroom view 1
    void openJigsaw() {
        open(1);
        press(*c1().btn1);
        press(*bedroom1().jigsaw_btn);
    }
    // Piece k taken by its middle and let go with its corner at (x, y), in the puzzle's space.
    void dragPieceTo(int k, double x, double y) {
        auto& piece = *jigsaw().pieces[k - 1];
        double dx = x - piece.x(), dy = y - piece.y();
        double cx = piece.x() + piece.width() / 2, cy = piece.y() + piece.height() / 2;
        downAt(cx, cy);
        moveAt(cx + dx, cy + dy);
        upAt(cx + dx, cy + dy);
    }
    // Pieces `last` down to `first` put home; each is the top loose piece in turn.
    void fixPieces(int last, int first = 1) {
        for (int k = last; k >= first; --k) {
            auto home = jigsaw().puzzlePos[k - 1];
            dragPieceTo(k, home.x, home.y);
        }
    }

    // ---- the clock, in closeup 4
    // Knob k pressed and let go where it is: its slider snaps and its stop counts.
    void releaseKnob(int k) { press(*c4().knobs[k - 1]); }
    void setSlider(int k, double x) {
        c4().sliders[k - 1]->setX(x);
        releaseKnob(k);
    }
    // The four sliders put at their stops, the clock opened and its key taken.
    void takeKey() {
        open(4);
        for (auto [k, stop] : {std::pair{1, 0}, {2, -1}, {3, -3}, {4, 0}}) setSlider(k, c4().stopX(stop));
        press(*c4().key_btn);
        settle();
        back();
    }
    // The key on the drawer, then the sprocket taken.
    void takeSprocket() {
        open(1);
        press(*c1().btn2);
        select("room17Key");
        press(*bedroom2().drawer_btn);
        press(*bedroom2().drawer_btn);
        settle();
        back();
        back();
    }

    // ---- the pin lock, in closeup 3 after the tower
    void reachPinLock() {
        solveTower();
        h().seconds(1.6);
        press(*c3().unlock_btn);
    }
    // The sprocket given and put in the bar.
    void insertSprocket() {
        give("room17Sprocket");
        select("room17Sprocket");
        press(*pinLock().sprocket_btn);
    }
    // ... and the bar slid home.
    void lockBar() {
        insertSprocket();
        dragBy(*pinLock().sprocket_btn, 200, 0);
    }
    // ---- the wheel: a point on it `ahead` degrees from where it points, in scene space
    runtime::Point onWheel(double ahead, double radius = 80) {
        auto& w = *pinLock().wheel;
        double a = (w.rotation() + ahead) * M_PI / 180;
        return {w.x() + radius * std::cos(a), w.y() + radius * std::sin(a)};
    }
    void grabWheel() {
        auto p = onWheel(0);
        downAt(p.x, p.y);
    }
    void releaseWheel() {
        auto p = onWheel(0);
        upAt(p.x, p.y);
    }
    // One turn step of about `deg` degrees (under 18 either way).
    void wheelStep(double deg) {
        auto p = onWheel(deg / pinLock().rotScale);
        moveAt(p.x, p.y);
    }
    // Turns each pin's way, grabbing the wheel if need be, until `upTo` pins are up.
    void raisePins(int upTo) {
        auto& lock = pinLock();
        if (!lock.turning()) grabWheel();
        for (int n = 0; n < 2000 && lock.counter <= upTo; ++n)
            wheelStep(lock.combo[lock.counter - 1] == r17::SafePuzzle::CLOCKWISE ? 17 : -17);
    }
};

}  // namespace room17test
