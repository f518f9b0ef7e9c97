/*
 * A press on the panel spot opens the slider, whose knob is dragged through a PointerHold and
 * judged when it is let go. A release low enough locks the knob and swaps the scene's hint_slider
 * for hint_slider_down. The exit door asks CloseupRoom13_4 whether the room is complete.
 */
#include "quorvel/rooms/room13/CloseupRoom13_3.h"

#include <cstdlib>

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room13.h"
#include "quorvel/rooms/room13/CloseupRoom13_4.h"

namespace quorvel::rooms::room13 {

CloseupRoom13_3::CloseupRoom13_3() {
    exposeNumber("startY", &startY);
    exposeNumber("endY", &endY);
    exposeBool("hintVisible", &hintVisible);

    door_open->setVisible(false);
    hint_slider_down->setVisible(false);
    slider_closeup->setVisible(false);
    onPress(slider_closeup_btn, &CloseupRoom13_3::showSlider);
    onPress(exit_btn, &CloseupRoom13_3::onDoorClick);
}

void CloseupRoom13_3::showSlider() {
    slider_closeup->setVisible(true);
    // armed at every showing; a second arming adds nothing
    if (!hintVisible) onPress(slider1, &CloseupRoom13_3::onSliderPress);
    FXSounds::doPlay("Click");
}

void CloseupRoom13_3::onSliderPress() {
    if (hintVisible || hold_.active()) return;
    startY = int(slider1->y());
    hold_.begin([this] { onSliderRelease(); }, slider1.get(), rect1);
}

void CloseupRoom13_3::onSliderRelease() {
    endY = int(slider1->y());
    if (std::abs(startY - endY) >= 15) FXSounds::doPlay("Woodstump");
    // int() has dropped the fraction, so a knob let go at 275.9 counts as 275 and stays loose,
    // while 276 locks and snaps to 292.
    if (endY <= 275) return;
    FXSounds::doPlay("Woodstump");
    hintVisible = true;
    slider1->setY(292);
    offPress(slider1, &CloseupRoom13_3::onSliderPress);
    hint_slider_down->setVisible(true);
    scene().hint_slider->setVisible(false);
}

void CloseupRoom13_3::onDoorClick() {
    if (scene().closeup<CloseupRoom13_4>(4).room13Complete) scene().exitRoom();
}

}  // namespace quorvel::rooms::room13
