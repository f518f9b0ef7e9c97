/*
 * Steps each button through the palette by index and compares the indices with the solution after
 * every tap. A match drops the button listeners, and openLid follows half a second later, making
 * the gem clickable for the first time. Taking the gem opens the window and starts the reward.
 */
#include "quorvel/rooms/room2/GemPuzzle.h"

#include <cctype>
#include <string>
#include <utility>

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room2.h"
#include "quorvel/rooms/TargetHandOver.h"
#include "quorvel/rooms/room2/CloseupRoom2_1.h"
#include "runtime/Tween.h"

namespace quorvel::rooms::room2 {

GemPuzzle::GemPuzzle(CloseupRoom2_1* owner) : Overlay(owner) {
    for (int k = 1; k <= BUTTONS; ++k) {
        exposeNumber("color" + std::to_string(k), &colors[k - 1]);
        buttons[k - 1]->setVisible(true);
        onClick(buttons[k - 1], &GemPuzzle::onColorClick);
    }
    cover->setVisible(true);
    gem->setVisible(true);
    gem->setMouseEnabled(false);
    gem_closeup->setVisible(false);
    animation->setVisible(false);
    ResetPuzzle();
}

void GemPuzzle::ResetPuzzle() {
    for (int k = 1; k <= BUTTONS; ++k) {
        // The buttons start at 0, 1, 2, 3. To reach 2, 3, 1, 4 they need 2, 2, 4 and 1 taps, the
        // third going round through 4 and 0.
        colors[k - 1] = k - 1;
        tint(k);
    }
}

void GemPuzzle::onColorClick(runtime::Event* e) {
    FXSounds::doPlay("UIClick");
    // the button that holds the listener, whatever part of it was hit
    auto* button = e ? dynamic_cast<runtime::DisplayObject*>(e->currentTarget) : nullptr;
    if (!button) return;
    std::string digits;
    for (char ch : button->name())
        if (std::isdigit(static_cast<unsigned char>(ch))) digits += ch;
    // std::stoi throws on an empty string, so a name without digits becomes 0 and is turned away
    // below.
    int k = digits.empty() ? 0 : std::stoi(digits);
    if (k < 1 || k > BUTTONS) return;
    colors[k - 1] = (colors[k - 1] + 1) % int(palette.size());
    tint(k);
    if (!solved()) return;
    for (auto& b : buttons) offClick(b, &GemPuzzle::onColorClick);
    runtime::Tween::delayedCall(0.5, [this] { openLid(); }, this);
}

void GemPuzzle::openLid() {
    FXSounds::doPlay("Whoosh2");
    for (auto& b : buttons) b->setVisible(false);
    cover->setVisible(false);
    if (main) main->OpenGem();
    gem->setVisible(true);
    gem->setMouseEnabled(true);
    onClick(gem, &GemPuzzle::onGemClick);
}

void GemPuzzle::onGemClick() {
    // The flag is set in the same step as it is read, so a second call can't hand the gem over
    // again.
    if (std::exchange(gemTaken_, true)) return;
    offClick(gem, &GemPuzzle::onGemClick);
    FXSounds::doPlay("succ");
    TargetHandOver target("objRoom2", 46);
    target.freezeInventory();
    target.addItem(*gem);
    gem->setVisible(false);
    // the window opens before the burst starts
    scene().closeup<CloseupRoom2_1>(1).OpenWindow();
    // The member holds the reward so that it outlives this call and reward() can return it.
    reward_ = target.reward(*animation, *room2Target);
    if (main) main->gem->setVisible(false);
}

}  // namespace quorvel::rooms::room2
