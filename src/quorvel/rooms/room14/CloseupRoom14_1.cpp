/*
 * Two puzzles share the closeup, and neither waits for the other here. container_btn walks step_
 * from Closed to Taken, trading the cover and the plant with the inventory, until the last press
 * completes the room and opens the doors. microscope_btn takes two samples, then shows a ring that
 * uncovers a hint when it is released within the right window. The rest are pick-ups whose
 * handlers go once the item is taken.
 */
#include "quorvel/rooms/room14/CloseupRoom14_1.h"

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/PointerDial.h"
#include "quorvel/rooms/Room14.h"
#include "quorvel/rooms/TargetHandOver.h"
#include "quorvel/rooms/room14/CloseupRoom14_3.h"
#include "runtime/Tween.h"

namespace quorvel::rooms::room14 {

using runtime::Tween;
using ui::Inventory;

CloseupRoom14_1::CloseupRoom14_1() {
    exposeBool("room14Complete", &room14Complete);
    exposeBool("microscopeComplete", &microscopeComplete);
    exposeNumber("rotScale", &rotScale);
    // Read-only from outside: the step goes out as a number and a write is ignored.
    exposeProperty("containerStep", [this] { return double(int(step_)); }, [](double) {});

    for (auto* c : {container_open.get(), container_plant.get(), container_full.get(), sample1.get(), sample2.get(),
                    microscope_puzzle.get(), animation.get()})
        c->setVisible(false);

    onPress(container_btn, &CloseupRoom14_1::onContainer);
    onPress(microscope_btn, &CloseupRoom14_1::onMicroscope);
    onPress(sample_desk, &CloseupRoom14_1::collectSample);
    onPress(tablet, &CloseupRoom14_1::collectTablet);
}

// ---- the container

void CloseupRoom14_1::onContainer() {
    // One button serves every step, so the handler follows step_ rather than being swapped.
    switch (step_) {
        case Step::Closed: openContainer(); break;
        case Step::Open: placePlant(); break;
        case Step::Plant: placeCap(); break;
        case Step::Capped: onObjectClick(); break;
        case Step::Taken: break;
    }
}

void CloseupRoom14_1::openContainer() {
    if (step_ != Step::Closed) return;
    step_ = Step::Open;
    container_empty->setVisible(false);
    container_open->setVisible(true);
    scene().container_cap->setVisible(false);
    // The lid becomes an inventory item here and is what placeCap asks for later, so the container
    // cannot be capped without it.
    Inventory::addItem("Room14Cover", int(container_btn->x()), int(container_btn->y()));
}

void CloseupRoom14_1::placePlant() { fillContainer(Step::Open, "Room14Plant", *container_open, *container_plant); }

void CloseupRoom14_1::placeCap() { fillContainer(Step::Plant, "Room14Cover", *container_plant, *container_full); }

void CloseupRoom14_1::fillContainer(Step at, const char* type, runtime::DisplayObject& was, runtime::DisplayObject& now) {
    if (step_ != at || !Inventory::isSelected(type)) return;
    // Moves to the next enumerator, so Open, Plant and Capped must stay in sequence. placePlant at
    // Open with Room14Plant selected ends at Plant; with anything else selected nothing changes.
    step_ = Step(int(at) + 1);
    was.setVisible(false);
    now.setVisible(true);
    FXSounds::doPlay("PlaceMirror");
    Inventory::removeType(type);
}

void CloseupRoom14_1::onObjectClick() {
    if (step_ != Step::Capped) return;
    // Set before the animation, so another press finds Taken and cannot start a second reward.
    step_ = Step::Taken;
    animate();
}

void CloseupRoom14_1::animate() {
    FXSounds::doPlay("succ");
    room14Complete = true;
    container_full->setVisible(false);
    auto& room = scene();
    room.door_open->setVisible(true);
    room.no_container->setVisible(true);
    room.closeup<CloseupRoom14_3>(3).door_open->setVisible(true);
    TargetHandOver target("objRoom14", 49);
    target.freezeInventory();
    target.addItem(*container_btn);
    reward_ = target.reward(*animation, *room14Target);
}

// ---- the microscope

void CloseupRoom14_1::onMicroscope() {
    // The press that places the second sample still ends here; the puzzle opens on the next one.
    if (samples_ < 2) placeSamples();
    else showMicroscopePuzzle();
}

void CloseupRoom14_1::placeSamples() {
    std::string type = Inventory::getSelectedType();
    if (samples_ >= 2 || (type != "Room14Sample" && type != "Room14Sample2")) return;
    // The clip goes by order, not by type: whichever sample is placed first shows sample1.
    ++samples_;
    (samples_ == 1 ? sample1 : sample2)->setVisible(true);
    FXSounds::doPlay("PlaceMirror");
    Inventory::removeType(type);
}

void CloseupRoom14_1::showMicroscopePuzzle() {
    microscope_puzzle->setVisible(true);
    hint->setVisible(microscopeComplete);
    if (!microscopeComplete) onPress(ring2, &CloseupRoom14_1::startRotate);
    FXSounds::doPlay("Click");
}

// The ring follows only the moves made over itself; a release anywhere ends the turn.
void CloseupRoom14_1::startRotate() {
    if (microscopeComplete) return;
    FXSounds::doPlay("Click");
    turn_.begin(*ring2, [this] { onMouseMove(); }, [this] { stopRotate(); });
}

void CloseupRoom14_1::onMouseMove() {
    ring2->setRotation(ring2->rotation() + PointerDial::turn(scene(), *ring2, ring2->rotation(), rotScale, -90));
}

void CloseupRoom14_1::stopRotate() {
    FXSounds::doPlay("Click");
    // Judged on release only, so sweeping through the window while turning solves nothing.
    checkComplete();
}

void CloseupRoom14_1::checkComplete() {
    if (!microscopeComplete && ringInWindow(ring2->rotation())) puzzleComplete();
}

void CloseupRoom14_1::puzzleComplete() {
    offPress(ring2, &CloseupRoom14_1::startRotate);
    microscopeComplete = true;
    hint->setVisible(true);
    // Nearly clear for the 0.5 s wait, then a 1 s fade: the hint is full about 1.5 s after the
    // release.
    hint->setAlpha(0.01);
    Tween::delayedCall(
        0.5,
        [this] {
            FXSounds::doPlay("Film");
            Tween::to(hint.get(), 1, {{"alpha", 1}}, {.ease = runtime::ease::backOut, .owner = this});
        },
        this);
}

// ---- pick-ups

void CloseupRoom14_1::collectSample() {
    // The handler goes only when pickUp reports success, so a refused pick-up can be tried again.
    if (pickUp(*sample_desk, "Room14Sample2", 732, 248, {scene().sample1.get()}))
        offPress(sample_desk, &CloseupRoom14_1::collectSample);
}

void CloseupRoom14_1::collectTablet() {
    if (pickUp(*tablet, "Room14Tablet", {scene().tablet.get()})) offPress(tablet, &CloseupRoom14_1::collectTablet);
}

}  // namespace quorvel::rooms::room14
