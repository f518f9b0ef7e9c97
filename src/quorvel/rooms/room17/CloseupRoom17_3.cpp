/*
 * Takes the safe through the steps held in unlock_, with unlock_btn showing the view that belongs
 * to the current one. In the tower, post clicks lift and drop disks through curSelect and columns.
 * All disks must first be gathered on the right post and then on the left; solveTower then opens
 * the outer door with delayed calls that lead to PinLock. unlockComplete makes the last step, to
 * Safe.
 */
#include "quorvel/rooms/room17/CloseupRoom17_3.h"

#include <cstdlib>
#include <utility>

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room17.h"
#include "quorvel/rooms/room17/SafeCloseup.h"
#include "quorvel/rooms/room17/SafePuzzle.h"
#include "runtime/Tween.h"

namespace quorvel::rooms::room17 {

using runtime::Tween;

namespace {
constexpr int kRight = 2, kLeft = 0;
}

CloseupRoom17_3::CloseupRoom17_3() {
    safePzl = addOverlay<SafePuzzle>("safePzl");
    safeCloseup = addOverlay<SafeCloseup>("safeCloseup");
    // The tower starts on the middle post with b1 on top and b4 at the bottom.
    columns[1] = {disks[0], disks[1], disks[2], disks[3]};
    puzzle->setVisible(false);
    leftActive->setVisible(false);
    leftInactive->setVisible(false);
    rightInactive->setVisible(false);
    // The visibility of rightActive and leftActive is also the record of which post is the goal;
    // moveLifted reads it.
    rightActive->setVisible(true);
    // only the posts take taps: a tap on a disk is a tap on the post beneath it
    for (auto& d : disks) {
        d->setMouseEnabled(false);
        d->setMouseChildren(false);
        d->gotoAndStop(1);
    }
    for (auto& p : posts) onClick(p, &CloseupRoom17_3::onPostClick);
    onPress(unlock_btn, &CloseupRoom17_3::onUnlock);
}

void CloseupRoom17_3::onUnlock() {
    // Stays null only for Opening, which returns before the pointer is used.
    runtime::DisplayObject* view = nullptr;
    switch (unlock_) {
        case Unlock::Tower: view = puzzle.get(); break;
        case Unlock::PinLock: view = safePzl.get(); break;
        case Unlock::Safe: view = safeCloseup.get(); break;
        case Unlock::Opening: return;
    }
    view->setVisible(true);
    FXSounds::doPlay("Click");
}

// Skips the letter in front: "b3" gives 3. A lower number may lie on a higher one, not the
// reverse.
int CloseupRoom17_3::diskNumber(const runtime::DisplayObject& disk) { return std::atoi(disk.name().c_str() + 1); }

void CloseupRoom17_3::onPostClick(runtime::Event* e) {
    if (towerSolved_ || !e) return;
    for (int i = 0; i < 3; ++i) {
        if (e->currentTarget != posts[i].get()) continue;
        // The first click lifts a post's top disk, the second chooses where it goes.
        if (!curSelect) {
            if (columns[i].empty()) return;
            FXSounds::doPlay("Buttons");
            curSelect = columns[i].front();
            curSelect->gotoAndStop(2);
            curSelectColumn = i;
        } else {
            moveLifted(i);
        }
        return;
    }
}

void CloseupRoom17_3::moveLifted(int to) {
    // The selection is cleared before the move is checked, so a refused move also puts the disk
    // down where it was.
    auto disk = std::exchange(curSelect, nullptr);
    disk->gotoAndStop(1);
    auto& onto = columns[to];
    // the lifted disk is its own post's top disk, so that post never takes it
    if (!onto.empty() && diskNumber(*onto.front()) <= diskNumber(*disk)) return;
    FXSounds::doPlay("Buttons", 0, 1, 0.6);
    auto& from = columns[curSelectColumn];
    from.erase(from.begin());
    onto.insert(onto.begin(), disk);
    auto& post = *posts[to];
    // onto already counts this disk, so the first on a post lands at y 443, the second at 383 and
    // the fourth at 263.
    disk->setPosition(post.x() + post.width() / 2, 443 - 60 * (int(onto.size()) - 1));

    if (columns[kRight].size() == DISKS && rightActive->visible()) {
        FXSounds::doPlay("Buttons");
        rightActive->setVisible(false);
        leftActive->setVisible(true);
    } else if (columns[kLeft].size() == DISKS && leftActive->visible()) {
        solveTower();
    }
}

void CloseupRoom17_3::solveTower() {
    towerSolved_ = true;
    leftActive->setVisible(false);
    for (auto& p : posts) offClick(p, &CloseupRoom17_3::onPostClick);
    FXSounds::doPlay("Click");
    puzzle->setVisible(false);
    Tween::delayedCall(
        0.5,
        [this] {
            FXSounds::doPlay("LeverPulled");
            release1->setVisible(false);
            release2->setVisible(false);
            unlock_ = Unlock::Opening;
        },
        this);
    // Timed from the same moment as the call above, so the door starts to move one second after
    // the releases vanish.
    Tween::delayedCall(
        1.5,
        [this] {
            FXSounds::doPlay("Servo_Lift");
            Tween::to(door.get(), 1.5, {{"x", 150}}, {.ease = runtime::ease::backOut, .owner = this});
            scene().safe_door_closed->setVisible(false);
            unlock_ = Unlock::PinLock;
        },
        this);
}

void CloseupRoom17_3::unlockComplete() {
    // A call at any other step changes nothing.
    if (unlock_ != Unlock::PinLock) return;
    safePzl->setVisible(false);
    door_small->setVisible(false);
    unlock_ = Unlock::Safe;
}

}  // namespace quorvel::rooms::room17
