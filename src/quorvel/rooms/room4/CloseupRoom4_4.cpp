/*
 * Follows presses on the two panels through to the item beneath. A press starts a drag within that
 * panel's track, and the release decides whether the panel slides on to its open end and marks its
 * side ready. With both sides ready the cover can be tapped away, and only then does the item
 * answer.
 */
#include "quorvel/rooms/room4/CloseupRoom4_4.h"

#include <utility>

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room4.h"
#include "runtime/Tween.h"

namespace quorvel::rooms::room4 {

CloseupRoom4_4::CloseupRoom4_4() {
    exposeBool("leftReady", &leftReady);
    exposeBool("rightReady", &rightReady);
    for (auto* shown : {&part1, &part2, &cover, &item}) (*shown)->setVisible(true);
    // the panels stand where their art puts them, closed over the cover
    onPress(part1, &CloseupRoom4_4::onPanelDown);
    onPress(part2, &CloseupRoom4_4::onPanelDown);
}

void CloseupRoom4_4::onPanelDown(runtime::Event* e) {
    auto* down = dynamic_cast<runtime::MouseEvent*>(e);
    if (!down) return;
    const Track* track = e->currentTarget == part1.get() ? &left : e->currentTarget == part2.get() ? &right : nullptr;
    if (!track) return;
    auto& panel = track == &left ? *part1 : *part2;
    drag_.begin(panel, track->minX, track->maxX, *down, [this](runtime::DisplayObject& p) { onRelease(p); });
}

void CloseupRoom4_4::onRelease(runtime::DisplayObject& panel) {
    bool isLeft = &panel == part1.get();
    const Track& track = isLeft ? left : right;
    // The left panel let go at 205 is below 210 and slides to 102; at exactly 210 it does not
    // count as past.
    if (track.past(panel.x())) {
        runtime::Tween::to(&panel, 0.3, {{"x", track.openX}});
        FXSounds::doPlay("Woodstump");
        (isLeft ? leftReady : rightReady) = true;
    }
    // A panel can still be dragged and released after this, so coverLive_ keeps the cover from
    // being given its handler twice.
    if (leftReady && rightReady && !std::exchange(coverLive_, true)) onClick(cover, &CloseupRoom4_4::onCoverClick);
}

void CloseupRoom4_4::onCoverClick() {
    cover->setVisible(false);
    offClick(cover, &CloseupRoom4_4::onCoverClick);
    FXSounds::doPlay("StoneMoving1");
    onClick(item, &CloseupRoom4_4::onItemClick);
}

void CloseupRoom4_4::onItemClick() {
    if (pickUp(*item, "ItemPart2Room4", 570, 350)) offClick(item, &CloseupRoom4_4::onItemClick);
}

}  // namespace quorvel::rooms::room4
