/*
 * Runs the lock in two stages, sliders first and then disks. releaseSlider snaps a slider to one
 * of its two resting places and armDisks gives a disk its listener once both its sliders are
 * locked. turnDisk follows the drag until freeDisk draws that disk's two bolts. The second disk
 * freed, whichever it is, shows the unlocked steering and completes the room.
 */
#include "quorvel/rooms/room19/DiskPuzzle.h"

#include <cstdlib>

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/PointerDial.h"
#include "quorvel/rooms/Room19.h"
#include "quorvel/rooms/room19/CloseupRoom19_1.h"

namespace quorvel::rooms::room19 {

// Slider 1 runs from y 238 up to 183: let go at 190 it locks at 185, at 191 it drops back to 233.
// Each locked value must itself pass the past test and each rest value fail it, because isLocked
// is asked again later from the position alone.
const std::array<DiskPuzzle::Track, 4> DiskPuzzle::tracks = {{
    {{385, 238, 0, -55}, true, 191, 185, 233},
    {{457, 347, 55, 0}, false, 498, 512, 457},
    {{844, 347, 55, 0}, false, 884, 899, 844},
    {{774, 238, 0, -55}, true, 191, 185, 233},
}};

namespace {

// The number a child named like "s3" carries, 0 for none.
int numberOf(runtime::Event* e) {
    auto* o = e ? dynamic_cast<runtime::DisplayObject*>(e->currentTarget) : nullptr;
    // A name without digits after its first letter also gives 0, which the callers' range checks
    // turn away.
    return o && o->name().size() > 1 ? std::atoi(o->name().c_str() + 1) : 0;
}

}  // namespace

DiskPuzzle::DiskPuzzle(CloseupRoom19_3* owner) : Overlay(owner) {
    for (auto& s : sliders) onPress(s, &DiskPuzzle::onSliderPress);
}

bool DiskPuzzle::isLocked(int k) const {
    const Track& t = tracks[k - 1];
    const auto& s = *sliders[k - 1];
    return t.vertical ? s.y() < t.past : s.x() > t.past;
}

bool DiskPuzzle::armed(int disk) const { return armed_[disk - 1]; }

void DiskPuzzle::onSliderPress(runtime::Event* e) {
    int k = numberOf(e);
    if (k < 1 || k > 4) return;
    bringToFront();
    currentSlider = std::to_string(k);
    slide_.begin([this] { releaseSlider(); }, sliders[k - 1].get(), tracks[k - 1].rect);
}

void DiskPuzzle::releaseSlider() {
    int k = std::atoi(currentSlider.c_str());
    if (k < 1 || k > 4) return;
    const Track& t = tracks[k - 1];
    auto& s = *sliders[k - 1];
    FXSounds::doPlay("ArrowHit");
    // Decide before moving the slider, since the snap changes the position being tested.
    bool locked = isLocked(k);
    double at = locked ? t.locked : t.rest;
    if (t.vertical) s.setY(at);
    else s.setX(at);
    if (!locked) return;
    offPress(sliders[k - 1], &DiskPuzzle::onSliderPress);
    armDisks();
}

void DiskPuzzle::armDisks() {
    // disk 1 is held by s1 and s2, disk 2 by s4 and s3
    const bool freed[2] = {isLocked(1) && isLocked(2), isLocked(4) && isLocked(3)};
    const bool unlocked[2] = {unlock1, unlock2};
    for (int i = 0; i < 2; ++i) {
        // This runs after every slider that locks, so a disk armed earlier must be skipped or it
        // would get its listener twice.
        if (armed_[i] || unlocked[i] || !freed[i]) continue;
        armed_[i] = true;
        onPress(disks[i], &DiskPuzzle::onDiskPress);
    }
}

void DiskPuzzle::onDiskPress(runtime::Event* e) {
    int k = numberOf(e);
    if (k < 1 || k > 2 || (k == 1 ? unlock1 : unlock2)) return;
    FXSounds::doPlay("UICLICK");
    diskTurn_.begin(k, *disks[k - 1], [this, k] { turnDisk(k); }, [] { FXSounds::doPlay("UICLICK"); });
}

void DiskPuzzle::turnDisk(int k) {
    // freed during this drag: the rest of it changes nothing
    if (k == 1 ? unlock1 : unlock2) return;
    auto& disk = *disks[k - 1];
    disk.setRotation(disk.rotation() + PointerDial::turn(scene(), disk, disk.rotation(), rotScale, -90));
    // Half a turn is reached from either direction: 176 and -176 both free the disk, which then
    // snaps to 180.
    if (disk.rotation() > 175 || disk.rotation() < -175) freeDisk(k);
}

void DiskPuzzle::freeDisk(int k) {
    FXSounds::doPlay("LeverPulled");
    if (k == 1) {
        bolts[0]->setX(275);
        bolts[1]->setY(414);
        unlock1 = true;
    } else {
        bolts[2]->setX(663);
        bolts[3]->setY(414);
        unlock2 = true;
    }
    disks[k - 1]->setRotation(180);
    offPress(disks[k - 1], &DiskPuzzle::onDiskPress);
    if (!unlock1 || !unlock2) return;
    scene().closeup<CloseupRoom19_1>(1).steering_unlocked->setVisible(true);
    scene().steering_unlocked->setVisible(true);
    scene().completeSoon();
}

}  // namespace quorvel::rooms::room19
