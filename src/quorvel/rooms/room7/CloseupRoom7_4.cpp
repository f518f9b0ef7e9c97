/*
 * Carries the room from its smoking pipes to the object in the power view, each stage enabling the
 * next. While backup power shows, taps on btn_onsmoke fit a pipe and two brackets; powerOff then
 * retires that button and makes the cover clickable, and the cover does the same for the object.
 * Clip visibility is the record of progress, and each fitting is shown in the closeup, the pipes
 * view and the scene together.
 */
#include "quorvel/rooms/room7/CloseupRoom7_4.h"

#include <array>
#include <initializer_list>

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room7.h"
#include "quorvel/rooms/TargetHandOver.h"
#include "runtime/Tween.h"

namespace quorvel::rooms::room7 {

using ui::Inventory;
using Objects = std::initializer_list<runtime::DisplayObject*>;

CloseupRoom7_4::CloseupRoom7_4() {
    for (auto* shown : Objects{stone.get(), cover_on.get(), blue_power.get(), object_totake.get(), cover.get(),
                               power_blue_power.get()})
        shown->setVisible(true);
    for (auto* hidden : Objects{red_power.get(), smoke.get(), pipe_on.get(), bracket1.get(), bracket2.get(),
                                animation.get(), pipes_closeup.get(), pipes_pipe_on.get(), pipes_bracket1.get(),
                                pipes_bracket2.get(), pipes_smoke.get(), power_closeup.get(), power_red_power.get()})
        hidden->setVisible(false);
    onClick(btn_pipes, &CloseupRoom7_4::onPipesBtnClick);
    onClick(btn_power, &CloseupRoom7_4::onPowerBtnClick);
    onClick(btn_onsmoke, &CloseupRoom7_4::onSmokeClick);
}

void CloseupRoom7_4::onPipesBtnClick() {
    FXSounds::doPlay("Click");
    pipes_closeup->setVisible(true);
}

void CloseupRoom7_4::onPowerBtnClick() {
    FXSounds::doPlay("Click");
    power_closeup->setVisible(true);
}

// Three tests on one tap, in this order; fitting the pipe clears the
// selection, so that tap fits no bracket.
void CloseupRoom7_4::onSmokeClick() {
    // Before backup power the tap does nothing and uses up no item; the listener stays for later.
    if (!scene().backup_power->visible()) return;
    if (Inventory::isSelected("ItemPipeRoom7")) fitPipe();
    if (pipe_on->visible()) fitBracket();
    // This runs in the same tap as the last fitting: with the pipe and bracket1 in place, the tap
    // that shows bracket2 goes straight on to cut the power.
    if (pipe_on->visible() && bracket1->visible() && bracket2->visible()) powerOff();
}

void CloseupRoom7_4::fitPipe() {
    auto& room = scene();
    Inventory::removeType("ItemPipeRoom7");
    for (auto* shown : Objects{pipe_on.get(), pipes_pipe_on.get(), room.pipe_on.get()}) shown->setVisible(true);
    for (auto* hidden : Objects{pipes_smoke.get(), smoke.get(), room.smoke1.get()}) hidden->setVisible(false);
    FXSounds::doPlay("Whoosh");
}

// The first bracket fitted fills place 1, whichever of the two it is.
void CloseupRoom7_4::fitBracket() {
    // Either bracket may come first. The return after a fitting limits a tap to one bracket, and
    // with neither selected the loop ends without a change.
    for (const char* type : {"ItemBracket1Room7", "ItemBracket2Room7"}) {
        if (!Inventory::isSelected(type)) continue;
        auto& room = scene();
        Inventory::removeType(type);
        FXSounds::doPlay("Whoosh");
        using Place = std::array<runtime::DisplayObject*, 3>;
        // The place depends on what is already shown, not on the item: if ItemBracket2Room7 is
        // fitted first it fills the bracket1 clips, and ItemBracket1Room7 then finds them visible
        // and fills the bracket2 clips.
        Place place = !bracket1->visible() ? Place{bracket1.get(), pipes_bracket1.get(), room.bracket_1.get()}
                                           : Place{bracket2.get(), pipes_bracket2.get(), room.bracket_2.get()};
        for (auto* shown : place) shown->setVisible(true);
        return;
    }
}

void CloseupRoom7_4::powerOff() {
    auto& room = scene();
    FXSounds::doStop("CarEngine");
    FXSounds::doPlay("Freeze");
    FXSounds::delayedPlay(1.2, "ExplosionMetallic");
    for (auto* hidden : Objects{red_power.get(), power_red_power.get(), room.sparks_red.get()})
        hidden->setVisible(false);
    cover->setVisible(true);
    // The cover has been visible since the constructor but takes clicks only from this point.
    onClick(cover, &CloseupRoom7_4::onCoverClick);
    btn_onsmoke->setVisible(false);
    // All three fittings stay visible, so with this listener left on, another call of onSmokeClick
    // would run the shutdown again.
    offClick(btn_onsmoke, &CloseupRoom7_4::onSmokeClick);
    // two backs on whatever is open by then: the pipes view, then the closeup
    runtime::Tween::delayedCall(2.5, [this] {
        // The scene is fetched anew because the callback captures only this and runs after
        // powerOff has returned, when its local reference is gone.
        auto& room = scene();
        room.goBack();
        room.goBack();
        room.fadeInPowerState(*room.power_off, 0.4);
    }, this);
}

void CloseupRoom7_4::onCoverClick() {
    FXSounds::doPlay("Whoosh");
    cover->setVisible(false);
    cover_on->setVisible(false);
    offClick(cover, &CloseupRoom7_4::onCoverClick);
    // The object becomes clickable only once the cover is off, though its clip was shown from the
    // start.
    onClick(object_totake, &CloseupRoom7_4::onObjectClick);
}

void CloseupRoom7_4::onObjectClick() {
    // Removed first, so that the object is handed over only once.
    offClick(object_totake, &CloseupRoom7_4::onObjectClick);
    FXSounds::doPlay("succ");
    stone->setVisible(false);
    object_totake->setVisible(false);
    // the receiving slot is read before the object arrives
    TargetHandOver target("objRoom7", 48);
    // its place within the power view, read as game coordinates
    target.addItem(*object_totake);
    target.freezeInventory();
    // The hand-over helper is local and ends with this method; reward_ keeps a share in the
    // animation beyond that and lets reward() return it.
    reward_ = target.reward(*animation, *room7Target);
    scene().OpenDoor();
}

}  // namespace quorvel::rooms::room7
