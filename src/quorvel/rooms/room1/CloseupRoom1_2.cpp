#include "quorvel/rooms/room1/CloseupRoom1_2.h"

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/RewardAnimation.h"
#include "quorvel/rooms/Room1.h"
#include "quorvel/rooms/room1/CloseupRoom1_4.h"
#include "quorvel/ui/Inventory.h"
#include "runtime/Library.h"

namespace quorvel::rooms::room1 {

RUNTIME_REGISTER_CLASS("quorvel.rooms.room1::CloseupRoom1_2", CloseupRoom1_2);

using runtime::MouseEvent;
using runtime::MovieClip;
using ui::Inventory;

CloseupRoom1_2::CloseupRoom1_2() : MovieClip("quorvel.rooms.room1::CloseupRoom1_2") {
    lupe_handle = child<MovieClip>("lupe_handle");
    btn_drawer = child<MovieClip>("btn_drawer");
    drawer2_open = child<MovieClip>("drawer2_open");
    drawer1_open = child<MovieClip>("drawer1_open");
    lupa = child<MovieClip>("lupa");
    cigarrets = child<MovieClip>("cigarrets");
    animation = child<MovieClip>("animation");
    room1Target = animation->child("room1Target");
    drawer2_open->setVisible(false);
    drawer1_open->setVisible(false);
    lupa->setVisible(false);
    cigarrets->setVisible(false);
    animation->setVisible(false);
    lupe_handle->addEventListener(MouseEvent::MOUSE_DOWN, this, &CloseupRoom1_2::onHandleClick);
    btn_drawer->addEventListener(MouseEvent::MOUSE_DOWN, this, &CloseupRoom1_2::onDrawerClick);
    lupa->addEventListener(MouseEvent::MOUSE_DOWN, this, &CloseupRoom1_2::onLupaClick);
    cigarrets->addEventListener(MouseEvent::MOUSE_DOWN, this, &CloseupRoom1_2::onCigarsClick);
}

void CloseupRoom1_2::onHandleClick(runtime::Event*) {
    if (!Room1::_instance->keyTaken) Room1::_instance->tutorialAction(5);
    lupe_handle->setVisible(false);
    Inventory::addItem("ItemLupa2Room1", 360, 195);
}

void CloseupRoom1_2::onDrawerClick(runtime::Event*) {
    if (!drawer2_open->visible()) {
        FXSounds::doPlay("Unlock");
        drawer2_open->setVisible(true);
        Room1::_instance->drawer2_open->setVisible(true);
        lupa->setVisible(true);
        lupa->setMouseEnabled(true);
        btn_drawer->setVisible(false);
    } else if (Inventory::getSelectedType() == "ItemKeyRoom1") {
        FXSounds::doPlay("Unlock");
        if (Inventory::_instance) Inventory::_instance->removeItemOfType("ItemKeyRoom1");
        drawer1_open->setVisible(true);
        Room1::_instance->drawer1_open->setVisible(true);
        cigarrets->setVisible(true);
        cigarrets->setMouseEnabled(true);
        btn_drawer->setVisible(false);
    }
}

void CloseupRoom1_2::onLupaClick(runtime::Event*) {
    btn_drawer->setVisible(true);
    lupa->setVisible(false);
    Inventory::addItem("ItemLupa3Room1", 600, 420);
    if (!Room1::_instance->keyTaken) Room1::_instance->tutorialAction(5);
}

void CloseupRoom1_2::onCigarsClick(runtime::Event*) {
    reward_ = RewardAnimation::play(*animation, *room1Target, 1, true);
    FXSounds::doPlay("succ");
    cigarrets->setVisible(false);
    int y = static_cast<int>(Inventory::findFirstFreeSlot() * 90.5 + 47);
    Inventory::addItem("objRoom1", static_cast<int>(cigarrets->x()), static_cast<int>(cigarrets->y()));
    Inventory::addSpecialSlot(y);
    Room1::_instance->door_open->setVisible(true);
    if (auto door = std::dynamic_pointer_cast<CloseupRoom1_4>(Room1::_instance->closeups.at(3)))
        door->door_open->setVisible(true);
}

}  // namespace quorvel::rooms::room1
