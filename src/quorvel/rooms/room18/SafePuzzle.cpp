/*
 * Turns balls about a chosen centre and checks whether the blue ones have reached their goals. The
 * balls' start positions become the fixed list of places, and every later move ends on one of
 * these. onCentre stores the centre, turn computes and snaps the new positions, and test runs once
 * the movement is over. canClick is false from the start of a turn until test finds the lock
 * unsolved, so turns never overlap.
 */
#include "quorvel/rooms/room18/SafePuzzle.h"

#include <algorithm>
#include <cmath>

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room18.h"
#include "quorvel/rooms/room18/CloseupRoom18_3.h"
#include "runtime/Tween.h"

namespace quorvel::rooms::room18 {

using runtime::Point;
using runtime::Tween;

SafePuzzle::SafePuzzle(CloseupRoom18_3* owner) : Overlay(owner) {
    exposeBool("canClick", &canClick);
    exposeBool("isComplete", &isComplete);
    for (auto& b : balls) points.push_back({b->x(), b->y()});
    // Ball numbers count from 1, so goal 12 is points[11]. The places must be complete before this
    // loop reads them.
    for (int n : GOAL_BALLS) targetPoints.push_back(points[n - 1]);
    selector->gotoAndStop(1);
    selector->setVisible(false);
    for (auto& c : centres) onClick(c, &SafePuzzle::onCentre);
    onClick(btnLeft, &SafePuzzle::onLeft);
    onClick(btnRight, &SafePuzzle::onRight);
}

void SafePuzzle::onCentre(runtime::Event* e) {
    for (int k = 0; k < CENTRES; ++k) {
        if (e->currentTarget != centres[k].get()) continue;
        FXSounds::doPlay("UICLICK");
        // Choosing a centre during a turn is harmless to that turn: its targets were worked out
        // before the first tween moved, and the new centre counts from the next one.
        rotationPoint = Point{centres[k]->x(), centres[k]->y()};
        selector->gotoAndStop(k + 1);
        selector->setVisible(true);
        return;
    }
}

std::optional<Point> SafePuzzle::turned(Point c, Point ball, double step) {
    double dx = ball.x - c.x, dy = ball.y - c.y;
    double d = std::hypot(dx, dy);
    // Both limits are exclusive. Within them the distance is kept and only the angle changes:
    // about (0, 0), a ball at (100, 0) turned by STEP goes to about (50, 86.6).
    if (d <= RING_INNER || d >= RING_OUTER) return std::nullopt;
    double a = std::atan2(dy, dx) + step;
    return Point{c.x + d * std::cos(a), c.y + d * std::sin(a)};
}

std::optional<int> SafePuzzle::snap(const std::vector<Point>& places, Point p) {
    std::optional<int> best;
    // Starting at the reach makes one test do both jobs: a place 300 or more away is never taken,
    // and each hit narrows the search.
    double bestDistance = SNAP_REACH;
    for (int i = 0; i < int(places.size()); ++i) {
        double d = std::hypot(p.x - places[i].x, p.y - places[i].y);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

void SafePuzzle::turn(double step) {
    if (!canClick || !rotationPoint) return;
    FXSounds::doPlay("UICLICK");
    canClick = false;
    for (auto& b : balls) {
        auto to = turned(*rotationPoint, {b->x(), b->y()}, step);
        if (!to) continue;
        // a ball whose turn finds no place stays where it is
        auto place = snap(points, *to);
        if (!place) continue;
        // The ball goes to the stored place, not the computed point, so rounding does not build up
        // over many turns and solved can compare coordinates exactly.
        Tween::to(b.get(), 0.3, {{"x", points[*place].x}, {"y", points[*place].y}}, {.owner = this});
    }
    // The check reads the balls' live positions, so it has to come after the 0.3 s movement.
    Tween::delayedCall(0.5, [this] { test(); }, this);
}

bool SafePuzzle::solved() const {
    // The first six balls are the blue ones. Each may stand on any goal place; which blue ball is
    // where does not matter.
    for (int i = 0; i < BLUE; ++i) {
        Point at{balls[i]->x(), balls[i]->y()};
        if (std::find(targetPoints.begin(), targetPoints.end(), at) == targetPoints.end()) return false;
    }
    return true;
}

void SafePuzzle::test() {
    isComplete = solved();
    if (!isComplete) {
        canClick = true;
        return;
    }
    // canClick stays false on this path, so a solved lock cannot be turned away from its solution
    // during the pause.
    Tween::delayedCall(0.5, [this] { main->safeUnlocked(); }, this);
}

}  // namespace quorvel::rooms::room18
