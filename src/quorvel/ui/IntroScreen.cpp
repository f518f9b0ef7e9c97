/*
 * Drives one reusable panel through several roles: a room's brief, help, a rating prompt and a
 * step-by-step tutorial. The roles share the same children, so the show methods set buttons,
 * pointer and tap handling afresh, and remove fades the panel out and detaches its tap listeners.
 * The tutorial is a state machine in onClick2: tutorialStage names the step that is due, and most
 * steps also wait for actionsDone to reach a given count. Delayed steps go through later, which
 * drops them outside room 1. One hint comes from Inventory's selection events instead.
 */
#include "quorvel/ui/IntroScreen.h"

#include "quorvel/FXSounds.h"
#include "quorvel/Game.h"
#include "quorvel/Main.h"
#include "quorvel/Room.h"
#include "quorvel/rooms/Room1.h"
#include "quorvel/rooms/room1/CloseupRoom1_5.h"
#include "quorvel/ui/Inventory.h"
#include "quorvel/ui/InventoryEvent.h"
#include "quorvel/ui/WalktroughScreen.h"
#include "runtime/Tween.h"

namespace quorvel::ui {

using runtime::Event;
using runtime::MouseEvent;

IntroScreen::IntroScreen() : runtime::MovieClip("quorvel.ui.IntroScreen") {
    back = child<runtime::MovieClip>("back");
    introText = child<runtime::MovieClip>("introText");
    text1 = introText->child<runtime::TextField>("text1");
    roomPostCard = introText->child<runtime::MovieClip>("roomPostCard");
    pictureFrame = roomPostCard->child<runtime::MovieClip>("pictureFrame");
    watchBtn = child<runtime::MovieClip>("watchBtn");
    closeBtn = child<runtime::MovieClip>("closeBtn");
    rateBtn = child<runtime::MovieClip>("rateBtn");
    selector = child<runtime::MovieClip>("selector");
    selectorBlock = child<runtime::MovieClip>("selectorBlock");
    exposeNumber("actionsDone", &actionsDone);
    exposeNumber("tutorialStage", &tutorialStage);

    // Indexed by room number without a shift: the first two entries hold places 0 and 1, and the
    // living room line belongs to room 2.
    roomTexts = {
        "", "",
        "A gem sits in a box in this living room, behind a colour lock. Bring it to me, and leave by the window. It's quieter.",
        "The safe behind the painting at the reception holds an envelope. Don't open it... I already know what's inside.",
        "The owner of this estate keeps a sceptre in a locked box. He hasn't held it in years. He won't miss it.",
        "Somewhere in this library a chest hides one rare book. Just the one, please... I'm not opening a bookshop.",
        "The red car on the lift in this garage is ours tonight. It only needs a number plate and a little persuasion.",
        "This facility runs on an experimental energy source. I want it. Switch the power off first, I need you in one piece.",
        "The grand piano in this hall hides something worth far more than the music. Get it out without playing a note.",
        "A sword hangs in a cage in this old tower. It has outlived three owners. Let's make it four.",
        "The astronomer keeps an old mask in a safe up here. He looks at the stars all night, he won't notice a thing.",
        "Out in the wasteland, a life form sits in a cage behind an electric panel. Bring it along. Don't touch it... probably.",
        "This country retreat has a pool, a view and a painting behind glass. We only want the painting.",
        "A valuable ring lies on a covered table in this mansion, behind a lock of eight symbols. I trust you can count to eight.",
        "This lab grew a genetically enhanced plant in a sealed container. Take it, and don't water it on the way.",
        "A strange art object sits under a glass dome in this hall. I don't get it either, but our buyer does.",
        "A news report about us goes on air tonight. Copy it, wipe it from their computer and bring me the drive.",
        "An ancient sculpture waits in a safe behind two locked doors. Two doors... they really don't want visitors.",
        "A vintage war plane sits in this hangar. Yes, the whole plane. Find a way to tow it out through the door.",
        "See that yacht at Sun Harbor? It's ours now. Start it, cast off and try not to hit the pier.",
        "Last job. A basement lab has just made a brand-new drug. Mix a dose in their machine and bring it out..."};

    // Halts the opening animation that gotoAndPlay(1) restarts each time the panel is shown.
    addFrameScript(27, [this] { stop(); });
    selector->setVisible(false);
    selectorBlock->setVisible(false);
    back->setMouseEnabled(false);
    watchBtn->setVisible(false);
    closeBtn->setVisible(false);
    watchBtn->addEventListener(MouseEvent::CLICK, this, &IntroScreen::onWatchClick);
    closeBtn->addEventListener(MouseEvent::CLICK, this, &IntroScreen::onBackClick);
    rateBtn->addEventListener(MouseEvent::CLICK, this, &IntroScreen::onRateClick);
    roomPostCard->setVisible(false);
}

const std::string& IntroScreen::tutorialLine(int n) {
    static const std::vector<std::string> lines = {
        "Hello there, partner in crime! Well... not partner. I'm the boss, you do the work.",
        "A warm-up first: this club keeps a fine box of cigars. Fetch it, then we talk about real heists.",
        "Tap a spot in the room to take a closer look. Start where the arrow points.",
        "That rug looks suspicious. Tap it and see what's underneath.",
        "A piece of something! Tap it to put it in your pocket.",
        "Now tap the back arrow and look around the room for more.",
        "To combine things, tap an item to select it, then tap the item it goes with.",
        "That piece fits the one you found under the rug. Tap it.",
        "A key. Keys open things. I know, I'm full of wisdom.",
        "Nicely done! The cigars are mine. Now the real heists can begin."};
    static const std::string none;
    return n >= 1 && n <= int(lines.size()) ? lines[n - 1] : none;
}

// Counts from 0, unlike tutorialLine. The reference points into roomTexts, so it must not be kept
// longer than the panel.
const std::string& IntroScreen::roomText(int n) const {
    static const std::string none;
    return n >= 0 && n < int(roomTexts.size()) ? roomTexts[n] : none;
}

void IntroScreen::setText(const std::string& text) { text1->setHtmlText(text); }

// Both switches are needed, as the panel and its children take taps separately.
void IntroScreen::takeTaps(bool on) {
    setMouseEnabled(on);
    setMouseChildren(on);
}

// An xAdjust of 100 moves each button 50 to the left, so closeBtn lands at 503.
void IntroScreen::placeButtons() {
    rateBtn->setX(472 - Game::xAdjust / 2);
    watchBtn->setX(478 - Game::xAdjust / 2);
    closeBtn->setX(553 - Game::xAdjust / 2);
}

// `rate` is kept for onBackClick: with true, closing room 5's brief does not lead on to the rating
// prompt.
void IntroScreen::showLevelStartText(bool rate) {
    isRate = rate;
    selectorBlock->setVisible(false);
    back->setMouseEnabled(true);
    setY(0);
    rateBtn->setVisible(false);
    watchBtn->setVisible(false);
    closeBtn->setVisible(false);
    setAlpha(1);
    setVisible(true);
    gotoAndPlay(1);
    selector->setVisible(false);
    takeTaps(true);
    int n = Game::_instance ? Game::_instance->currentRoom : 0;
    setText(roomText(n));
    roomPostCard->setVisible(true);
    pictureFrame->gotoAndStop(n);
    // Listens on the panel itself, so a tap on it closes the brief while its buttons are hidden.
    // remove takes the listener off again.
    addEventListener(MouseEvent::CLICK, this, &IntroScreen::onBackClick);
    FXSounds::doPlay("Whoosh");
}

// In room 1 this does nothing while disableHelp is set; the last tutorial step clears that flag.
// No tap listener is put on the panel here, so closeBtn is what closes it.
void IntroScreen::showHelp() {
    if (Game::_instance && Game::_instance->currentRoom == 1 && rooms::Room1::disableHelp) return;
    back->setMouseEnabled(true);
    setY(0);
    rateBtn->setVisible(false);
    setAlpha(1);
    setVisible(true);
    gotoAndPlay(1);
    selector->setVisible(false);
    watchBtn->setVisible(true);
    closeBtn->setVisible(true);
    takeTaps(true);
    placeButtons();
    roomPostCard->setVisible(false);
    setText("\n Stuck? Get hints from the walkthrough!");
    putOnTop();
    FXSounds::doPlay("Whoosh");
}

void IntroScreen::onWatchClick(Event*) {
    Main* main = Main::_instance;
    if (main && main->walktrough && main->game) main->walktrough->playVideo(main->game->currentRoom);
}

// onBackClick schedules this one second after remove, whose fade also lasts one second. Killing
// the tweens first keeps that fade from lowering the alpha or hiding the prompt just shown.
void IntroScreen::startRate() {
    runtime::Tween::killTweensOf(this);
    selectorBlock->setVisible(false);
    roomPostCard->setVisible(false);
    back->setMouseEnabled(true);
    setY(0);
    putOnTop();
    // Must be set before the prompt can be closed, or onBackClick in room 5 would schedule the
    // prompt again after each closing.
    isRate = true;
    watchBtn->setVisible(false);
    closeBtn->setVisible(true);
    rateBtn->setVisible(true);
    placeButtons();
    setAlpha(1);
    setVisible(true);
    gotoAndPlay(1);
    selector->setVisible(false);
    takeTaps(true);
    setText(likeText);
}

void IntroScreen::onRateClick(Event*) {
    Main::_instance->rateNowClick(nullptr);
    remove();
}

void IntroScreen::onBackClick(Event*) {
    FXSounds::doPlay("Click");
    Main::_instance->onResume(nullptr);
    int n = Game::_instance ? Game::_instance->currentRoom : 0;
    // The index and the pointer are both checked because the room number may have no live room
    // behind it.
    if (n >= 0 && n < int(Game::rooms.size()) && Game::rooms[n]) Game::rooms[n]->interactionAvailable = true;
    // Only room 5 leads on to the rating prompt, and only while isRate is false. startRate sets
    // it, so closing the prompt, or help opened later, simply closes the panel until the next
    // brief resets the flag.
    if (n == 5 && !isRate) {
        remove();
        runtime::Tween::delayedCall(1, [this] { startRate(); }, this);
    } else {
        remove();
    }
}

// Serves every role, so it drops both tap listeners whichever one is attached. Taps are turned off
// at once, not when the fade ends, so the fading panel does not hold them for a second. The panel
// stays visible() until the fade completes. Raising closings_ cancels a tap that showTutorial has
// yet to arm.
void IntroScreen::remove() {
    FXSounds::doStop("Whoosh");
    watchBtn->setVisible(false);
    removeEventListener(MouseEvent::CLICK, this, &IntroScreen::onBackClick);
    removeEventListener(MouseEvent::CLICK, this, &IntroScreen::onClick2);
    takeTaps(false);
    ++closings_;
    runtime::Tween::to(this, 1, {{"alpha", 0}}, {.onComplete = [this] { setVisible(false); }});
}

void IntroScreen::putOnTop() {
    if (Main::_instance) Main::_instance->addChild(self());
}

// Good for one tap: onClick2 detaches itself on entry, so a step that wants another tap has to arm
// it again.
void IntroScreen::armTap() { addEventListener(MouseEvent::CLICK, this, &IntroScreen::onClick2); }

// The two clips take separate points because they can stand apart, as in the step that uses 150
// and 175 for y. The two-argument form puts both on one spot.
void IntroScreen::movePointer(double px, double py, double gx, double gy) {
    selector->setPosition(px, py);
    selectorBlock->setPosition(gx, gy);
}

bool IntroScreen::inFirstRoom() const { return Game::_instance && Game::_instance->currentRoom == 1; }

// The room is checked when the time is up, not when the step is scheduled. A step that must also
// lapse when the panel closes has to compare closings_ itself, as showTutorial does.
void IntroScreen::later(double seconds, std::function<void()> step) {
    // owned by the panel: a new game drops it; a step left over from the first room
    // must not act on the next room's brief
    runtime::Tween::delayedCall(
        seconds, [this, step = std::move(step)] {
            if (inFirstRoom()) step();
        },
        this);
}

// Looks at the fifth close-up, index 4, hence the size check. An empty entry or one of another
// type fails the cast and gives false.
bool IntroScreen::keyStillInLock() const {
    auto* room = rooms::Room1::_instance;
    if (!room || room->closeups.size() < 5) return false;
    auto locks = std::dynamic_pointer_cast<rooms::room1::CloseupRoom1_5>(room->closeups[4]);
    return locks && locks->key->visible();
}

void IntroScreen::tutorialShowing() {
    // a help panel shown meanwhile leaves the backdrop modal and its buttons up:
    // the tutorial needs taps to reach the room through its guard
    back->setMouseEnabled(false);
    rateBtn->setVisible(false);
    watchBtn->setVisible(false);
    closeBtn->setVisible(false);
    setAlpha(1);
    setVisible(true);
}

// Both counters go back to 0 so that the first tap matches stage 0, the branch that needs no
// action from the player.
void IntroScreen::startTutorial() {
    double xA = Game::xAdjust;
    tutorialShowing();
    actionsDone = 0;
    tutorialStage = 0;
    selectorBlock->setVisible(true);
    movePointer(303 - xA / 4, 432);
    gotoAndPlay(1);
    setText(tutorialLine(1));
    setMouseChildren(true);
    armTap();
    FXSounds::doPlay("Whoosh");
}

// Cancels a fade in progress before showing the panel, since its completion would hide the panel
// again. The tap is armed half a second later, and only if no closing came between: with closings_
// at 4 when captured, a remove in that time makes it 5 and the tap stays unarmed.
void IntroScreen::showTutorial() {
    runtime::Tween::killTweensOf(this);
    tutorialShowing();
    gotoAndPlay(1);
    setMouseChildren(true);
    selectorBlock->setVisible(true);
    int closings = closings_;
    later(0.5, [this, closings] {
        if (closings == closings_) armTap();
    });
}

// Runs at most one step per call and ignores its event, so null will do. If stage and count match
// no branch, the stage stays as it is and the step waits for a later call.
void IntroScreen::onClick2(Event*) {
    if (!inFirstRoom()) {
        // a tap armed in the first room must not take the next room's brief
        removeEventListener(MouseEvent::CLICK, this, &IntroScreen::onClick2);
        return;
    }
    if (Inventory::_instance)
        Inventory::_instance->addEventListener(InventoryEvent::ITEM_SELECTED, this, &IntroScreen::switchToNextItem);
    removeEventListener(MouseEvent::CLICK, this, &IntroScreen::onClick2);
    double xA = Game::xAdjust;
    double stage = tutorialStage;
    int count = actionsDone;

    if (stage == 0) {
        // Used here to detach listeners and stop the sound; showTutorial below cancels the fade it
        // starts, so the panel stays up with the next line.
        remove();
        roomPostCard->setVisible(true);
        pictureFrame->gotoAndStop(1);
        setText(tutorialLine(2));
        FXSounds::doPlay("Click");
        showTutorial();
        // A half step between the two opening lines. 0.5 is exact in a double, so testing it with
        // == is reliable.
        tutorialStage = 0.5;
    } else if (stage == 0.5) {
        // Moves the panel up out of the way; the step for stage 1 sets y back to 0.
        runtime::Tween::to(this, 0.4, {{"y", -180}});
        roomPostCard->setVisible(false);
        setText(tutorialLine(3));
        if (Game::room) Game::room->interactionAvailable = true;
        FXSounds::doPlay("Click");
        if (Room::currentInstance) Room::currentInstance->goBack();
        // Waits as long as the slide takes. Stage 1 is set in here, so the steps that count the
        // player's actions begin only after the panel has moved.
        later(0.4, [this, xA] {
            setMouseEnabled(false);
            armTap();
            selector->setVisible(true);
            selector->setMouseEnabled(false);
            movePointer(350 - xA / 4, 720);
            tutorialStage = 1;
        });
    } else if (stage == 1 && count == 1) {
        setY(0);
        putOnTop();
        setText(tutorialLine(4));
        roomPostCard->setVisible(false);
        selector->setVisible(true);
        selector->setMouseEnabled(false);
        movePointer(650 - xA / 4, 250);
        tutorialStage = 2;
    } else if (stage == 2 && count == 3) {
        selector->setVisible(true);
        selector->setMouseEnabled(false);
        movePointer(720 - xA / 2, 290);
        setText(tutorialLine(5));
        tutorialStage = 3;
    } else if (stage == 3 && count == 4) {
        selector->setVisible(false);
        setText(tutorialLine(6));
        roomPostCard->setVisible(false);
        later(0.4, [this, xA] {
            selector->setVisible(true);
            movePointer(300 - xA, Game::smallRatio ? 530 : 500);
            if (rooms::Room1::_instance) rooms::Room1::_instance->addBackButton();
        });
        // Set at once, not in the delayed step above, so the next action can count before the
        // pointer has moved.
        tutorialStage = 4;
    } else if (stage == 4 && count == 5) {
        selector->setVisible(false);
        later(0.3, [this] { remove(); });
        tutorialStage = 5;
    } else if (stage == 5 && count == 6) {
        setText(tutorialLine(7));
        // Clears the selection by hand instead of calling deselectItem, so no ITEM_DESELECTED is
        // sent and its listeners do not react.
        if (Inventory::_instance) Inventory::_instance->clearBGs();
        Inventory::currentItem.reset();
        putOnTop();
        tutorialShowing();
        selectorBlock->setVisible(true);
        roomPostCard->setVisible(false);
        selector->setVisible(true);
        selector->setScale(0.8);
        movePointer(1140, 150, 1140, 175);
        gotoAndPlay(1);
        setMouseChildren(true);
        FXSounds::doPlay("Whoosh");
        tutorialStage = 6;
    } else if (stage == 6 && count == 7) {
        setText(tutorialLine(9));
        roomPostCard->setVisible(false);
        putOnTop();
        tutorialShowing();
        selectorBlock->setVisible(false);
        selector->setVisible(false);
        gotoAndPlay(1);
        setMouseChildren(true);
        FXSounds::doPlay("Whoosh");
        later(3, [this] { remove(); });
        tutorialStage = 7;
    } else if (stage == 7 && count == 7) {
        tutorialStage = 8;
        // An alpha below 1 means the delayed closing of the previous step has begun or finished,
        // so the panel must be brought back before its text changes.
        if (alpha() < 1) showTutorial();
        setText(tutorialLine(10));
        armTap();
    } else if (stage == 8) {
        // Lets showHelp work in room 1 from now on.
        rooms::Room1::disableHelp = false;
        FXSounds::doPlay("Click");
        remove();
    }
}

// Answers ITEM_SELECTED, which Inventory sends after setting currentItem, so getSelectedType gives
// the new choice. Other items, or a key no longer showing in the lock, leave the listener in place
// for a later selection.
void IntroScreen::switchToNextItem(Event*) {
    auto* inv = Inventory::_instance;
    if (!inFirstRoom()) {
        if (inv) inv->removeEventListener(InventoryEvent::ITEM_SELECTED, this, &IntroScreen::switchToNextItem);
        return;
    }
    std::string type = Inventory::getSelectedType();
    if ((type != "ItemLupa2Room1" && type != "ItemLupa3Room1") || !keyStillInLock()) return;
    setText(tutorialLine(8));
    putOnTop();
    tutorialShowing();
    selectorBlock->setVisible(true);
    selector->setVisible(true);
    selector->setScale(0.8);
    movePointer(1140, 50, 1140, 10);
    setMouseChildren(true);
    // Swaps one listener for the other: the hint has been given, and the next deselection closes
    // it. Tapping the first piece now counts as one, because Inventory::combine sends
    // ITEM_DESELECTED when that piece is tapped second.
    if (inv) {
        inv->removeEventListener(InventoryEvent::ITEM_SELECTED, this, &IntroScreen::switchToNextItem);
        inv->addEventListener(InventoryEvent::ITEM_DESELECTED, this, &IntroScreen::removeIntroScreen);
    }
}

// Detaches itself first. Outside room 1 it closes nothing, so a listener left over from the
// tutorial cannot shut another room's brief.
void IntroScreen::removeIntroScreen(Event*) {
    if (Inventory::_instance)
        Inventory::_instance->removeEventListener(InventoryEvent::ITEM_DESELECTED, this, &IntroScreen::removeIntroScreen);
    if (inFirstRoom()) remove();
}

}  // namespace quorvel::ui
