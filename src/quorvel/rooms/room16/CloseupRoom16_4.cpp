/*
 * Leads through a chain of steps: the door lock, the computer's digit code, then copying a report
 * to the USB drive, deleting it and taking the drive back. Handlers are swapped as the chain moves
 * on, so unlock_btn first opens the lock and later the computer, and usb_btn first installs the
 * drive and later collects it. Flags such as copied_ and reportDeleted keep steps from repeating,
 * and room16Complete is what the exit door waits for.
 */
#include "quorvel/rooms/room16/CloseupRoom16_4.h"

#include <utility>

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/DigitWheel.h"
#include "quorvel/rooms/Room16.h"
#include "quorvel/rooms/TargetHandOver.h"
#include "quorvel/rooms/room16/CloseupRoom16_3.h"
#include "quorvel/rooms/room16/CodePuzzle.h"
#include "runtime/Tween.h"

namespace quorvel::rooms::room16 {

using ui::Inventory;

CloseupRoom16_4::CloseupRoom16_4() {
    exposeBool("room16Complete", &room16Complete);
    exposeBool("reportDeleted", &reportDeleted);

    door_open->setVisible(false);
    screen1->setVisible(false);
    screen2->setVisible(false);
    file_missing->setVisible(false);
    computer_closeup->setVisible(false);

    codePzl = addOverlay<CodePuzzle>("codePzl");

    onPress(unlock_btn, &CloseupRoom16_4::showUnlockPuzzle);
    onPress(usb_btn, &CloseupRoom16_4::installUSB);
    for (auto& w : wheels) onPress(w, &CloseupRoom16_4::onNumberClick2);
}

// ---- the door

void CloseupRoom16_4::showUnlockPuzzle() {
    codePzl->setVisible(true);
    FXSounds::doPlay("Click");
}

void CloseupRoom16_4::showComputer() {
    computer_closeup->setVisible(true);
    FXSounds::doPlay("Click");
}

void CloseupRoom16_4::unlockPuzzleComplete() {
    if (std::exchange(unlocked_, true)) return;
    FXSounds::doPlay("Click");
    codePzl->setVisible(false);
    door_open->setVisible(true);
    panel_bg2->setVisible(false);
    screen1->setVisible(true);
    scene().door1_open->setVisible(true);
    offPress(unlock_btn, &CloseupRoom16_4::showUnlockPuzzle);
    onPress(unlock_btn, &CloseupRoom16_4::showComputer);
}

// ---- the computer

void CloseupRoom16_4::installUSB() {
    // With anything else selected the press does nothing, and the handler stays for another try.
    if (!Inventory::isSelected("Room16USB")) return;
    USB_drive->setVisible(true);
    FXSounds::doPlay("Click");
    Inventory::removeType("Room16USB");
    offPress(usb_btn, &CloseupRoom16_4::installUSB);
    // The button is wired for the take-back at once, but collectUSB ignores presses until the
    // report is deleted.
    onPress(usb_btn, &CloseupRoom16_4::collectUSB);
}

void CloseupRoom16_4::onNumberClick2(runtime::Event* e) {
    if (codeAccepted_ || !e) return;
    for (int i = 0; i < WHEELS; ++i)
        if (e->currentTarget == wheels[i].get()) {
            FXSounds::doPlay("UICLICK");
            DigitWheel::turn(*digits[i]);
        }
    // The code is compared after every press, with no button to confirm it; the first digit that
    // differs ends the call.
    for (int i = 0; i < WHEELS; ++i)
        if (digits[i]->text() != CODE[i]) return;
    // Set before the half-second pause, so a call during it can't turn a wheel or schedule
    // showReports again.
    codeAccepted_ = true;
    for (auto& w : wheels) offPress(w, &CloseupRoom16_4::onNumberClick2);
    FXSounds::doPlay("Blip");
    // runs even when the computer is closed in between
    runtime::Tween::delayedCall(0.5, [this] { showReports(); }, this);
}

void CloseupRoom16_4::showReports() {
    for (auto& w : wheels) w->setVisible(false);
    code_screen->setVisible(false);
    screen2->setVisible(true);
    copy_btn->setVisible(true);
    gangster_video->setVisible(true);
    reports_screen->setVisible(true);
    onPress(copy_btn, &CloseupRoom16_4::copyReport);
}

void CloseupRoom16_4::copyReport() {
    // Without a visible drive the press is ignored and the button stays wired, so copying can be
    // tried again after installUSB.
    if (copied_ || !USB_drive->visible()) return;
    copied_ = true;
    offPress(copy_btn, &CloseupRoom16_4::copyReport);
    usb_light->setVisible(true);
    copy_btn->setVisible(false);
    delete_btn->setVisible(true);
    onPress(delete_btn, &CloseupRoom16_4::deleteReport);
    FXSounds::doPlay("Blip");
}

void CloseupRoom16_4::deleteReport() {
    // The flag both stops a second deletion and opens the way for collectUSB.
    if (std::exchange(reportDeleted, true)) return;
    offPress(delete_btn, &CloseupRoom16_4::deleteReport);
    file_missing->setVisible(true);
    gangster_video->setVisible(false);
    delete_btn->setVisible(false);
    no_file->setVisible(true);
    FXSounds::doPlay("Blip");
}

// The take-back: the target hand-over.
void CloseupRoom16_4::collectUSB() {
    // deleteReport is wired only by copyReport, so a deleted report has been copied first.
    if (!reportDeleted || room16Complete) return;
    FXSounds::doPlay("succ");
    room16Complete = true;
    USB_drive->setVisible(false);
    usb_light->setVisible(false);
    TargetHandOver target("objRoom16", 49);
    target.addItem(520, 388);
    target.freezeInventory();
    reward_ = target.reward(*animation, *room16Target);
    auto& room = scene();
    room.file_not_found->setVisible(true);
    room.door2_open->setVisible(true);
    // The third closeup is updated along with the room, so both show the open door.
    auto& c3 = room.closeup<CloseupRoom16_3>(3);
    c3.door_open->setVisible(true);
    c3.no_file->setVisible(true);
    offPress(usb_btn, &CloseupRoom16_4::collectUSB);
}

}  // namespace quorvel::rooms::room16
