#include "quorvel/rooms/room6/CoordinatesPuzzle.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room6.h"
#include "quorvel/rooms/TargetHandOver.h"
#include "quorvel/rooms/room6/CloseupRoom6_1.h"
#include "quorvel/rooms/room6/CloseupRoom6_3.h"
#include "runtime/Runtime.h"
#include "runtime/Tween.h"

namespace quorvel::rooms::room6 {

using runtime::Event;
using runtime::MouseEvent;

CoordinatesPuzzle::CoordinatesPuzzle(CloseupRoom6_1* owner) : Overlay(owner) {
    exposeBool("complete", &complete);
    exposeBool("dragging", &dragging);
    exposeNumber("speed", &speed);
    exposeNumber("tweenProg", &tweenProg);
    animation->setVisible(false);
    btn->setVisible(true);
    dot->setVisible(false);
    circle->setVisible(false);
    circle->gotoAndStop(1);
    onClick(btn, &CoordinatesPuzzle::startPuzzle);
    // the art keeps the circle's start off the dot: this never captures
    updatePosition();
}

std::string CoordinatesPuzzle::readOut(double x, double y) {
    return std::to_string(int((x - MIN_X) * 12 + 1)) + "x" + std::to_string(int((y - MIN_Y) * 8 + 2010));
}

void CoordinatesPuzzle::startPuzzle() {
    offClick(btn, &CoordinatesPuzzle::startPuzzle);
    FXSounds::doPlay("Buttons");
    btn->setVisible(false);
    runtime::Tween::to(this, 0.8, {{"tweenProg", 1}},
                       {.ease = runtime::ease::quintOut, .onUpdate = [this] { grow(); }, .owner = this});
}

void CoordinatesPuzzle::grow() {
    circle->setVisible(true);
    circle->setScale(tweenProg);
    circle->setAlpha(tweenProg);
    if (std::exchange(started_, true)) return;
    onPress(circle, &CoordinatesPuzzle::onCircleDown);
    // moves and releases are heard only over the puzzle's own drawing
    addEventListener(MouseEvent::MOUSE_MOVE, this, &CoordinatesPuzzle::onPointerMove);
    addEventListener(MouseEvent::MOUSE_UP, [this](Event*) { onPointerUp(); }, this);
    // the circle spins on whether or not the console is open
    addEventListener(Event::ENTER_FRAME, [this](Event*) { spin(); }, this);
}

void CoordinatesPuzzle::spin() { circle->setRotation(circle->rotation() + speed); }

bool CoordinatesPuzzle::toggleSounding() const {
    auto* rt = runtime::Runtime::instance();
    return toggle_ && rt && rt->sound().isPlaying(toggle_);
}

void CoordinatesPuzzle::onCircleDown() {
    if (complete) return;
    dragging = true;
    // a release off the puzzle goes unseen and leaves the loop sounding: a second
    // press must not start a second loop that nothing could stop
    if (toggleSounding()) return;
    FXSounds::doPlay("ToggleColor", 0, 9999);
    auto it = FXSounds::$sounds.find("ToggleColor");
    toggle_ = it == FXSounds::$sounds.end() ? 0 : it->second.channel;
}

void CoordinatesPuzzle::stopToggle() {
    if (toggleSounding()) FXSounds::doStop("ToggleColor");
    toggle_ = 0;
}

void CoordinatesPuzzle::onPointerUp() {
    dragging = false;
    stopToggle();
}

void CoordinatesPuzzle::onPointerMove(Event* e) {
    auto* m = dynamic_cast<MouseEvent*>(e);
    if (complete || !dragging || !m) return;
    auto p = globalToLocal({m->stageX, m->stageY});
    circle->setPosition(std::clamp(p.x, MIN_X, MAX_X), std::clamp(p.y, MIN_Y, MAX_Y));
    updatePosition();
}

void CoordinatesPuzzle::updatePosition() {
    if (!complete && std::abs(circle->x() - dot->x()) < REACH && std::abs(circle->y() - dot->y()) < REACH) handOver();
    if (circle->visible()) updateCoordinates();
}

void CoordinatesPuzzle::updateCoordinates() { tb->setText(readOut(circle->x(), circle->y())); }

void CoordinatesPuzzle::handOver() {
    complete = true;
    dragging = true;
    speed = 1;
    auto& s = scene();
    s.door_closed->setVisible(false);
    s.closeup<CloseupRoom6_3>(3).door->setVisible(false);
    stopToggle();
    FXSounds::doPlay("CarStart");
    circle->setPosition(dot->x(), dot->y());
    dot->setVisible(true);
    // the tool, the screws and the plate are used up by now: this is slot 0
    TargetHandOver target("objRoom6", 48);
    target.freezeInventory();
    FXSounds::doPlay("succ");
    target.addItem(320, 150);
    reward_ = target.reward(*animation, *room6Target);
    updateCoordinates();
}

}  // namespace quorvel::rooms::room6
