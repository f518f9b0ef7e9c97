/*
 * Drives two separate puzzles and the taking of the room's prize. On the notes board, firstOpen
 * and secondOpen hold the cards being compared, and once no back is showing the key part appears.
 * The piano goes through fixed stages: key, knife on the paper, four stops, object; pianoUnlocked,
 * paperCut and stopSolved_ remember them, so closing the cover loses no progress. Each stop pairs
 * a button with a clip run by a PacedLoop, and the frame it halts on decides the hit. Taking the
 * object sets roomComplete, which the curtain closeup needs for the exit.
 */
#include "quorvel/rooms/room8/CloseupRoom8_1.h"

#include <cctype>
#include <cstdlib>
#include <initializer_list>

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/RewardAnimation.h"
#include "quorvel/rooms/Room8.h"
#include "quorvel/rooms/TargetHandOver.h"
#include "quorvel/rooms/room8/PacedLoop.h"
#include "runtime/Tween.h"

namespace quorvel::rooms::room8 {

using runtime::Tween;
using ui::Inventory;

CloseupRoom8_1::CloseupRoom8_1() {
    exposeBool("roomComplete", &roomComplete);
    exposeBool("pianoUnlocked", &pianoUnlocked);
    exposeBool("paperCut", &paperCut);
    exposeNumber("firstOpen", &firstOpen);
    exposeNumber("secondOpen", &secondOpen);

    using Objects = std::initializer_list<runtime::DisplayObject*>;
    for (auto* hidden : Objects{notes_puzzle.get(), key_part2.get(), secret_comp.get(), item.get(), mic_open.get(),
                                piano_puzzle.get(), obj_btn.get(), animation.get()})
        hidden->setVisible(false);
    for (auto& card : cards) {
        card->gotoAndStop(BACK);
        onClick(card, &CloseupRoom8_1::onCardClick);
    }
    for (int i = 0; i < STOPS; ++i) {
        stopBtns[i]->setVisible(false);
        loops_[i] = std::make_unique<PacedLoop>(*clips[i], TICKS_PER_FRAME, this);
    }
    onClick(btn_activate_puzzle, &CloseupRoom8_1::showNotes);
    onClick(piano_btn, &CloseupRoom8_1::showPiano);
    onClick(view_piano_btn, &CloseupRoom8_1::onPianoClick);
}

CloseupRoom8_1::~CloseupRoom8_1() = default;

// The digits are checked first because atoi alone would read "p1x" as 1. Such a name gives 0,
// which onCardClick drops as below the first card.
int CloseupRoom8_1::cardNumber(const std::string& name) {
    if (name.size() < 2 || name[0] != 'p') return 0;
    for (size_t i = 1; i < name.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) return 0;
    return std::atoi(name.c_str() + 1);
}

// k counts from 1 and is checked before it indexes the table. For stop 2, frame 8 is still inside
// 3 to 8, while frame 9 is in neither window.
bool CloseupRoom8_1::inWindow(int k, int frame) {
    if (k < 1 || k > STOPS) return false;
    for (auto w : STOP_WINDOWS[k - 1])
        if (frame >= w.first && frame <= w.last) return true;
    return false;
}

// ---- the notes board

void CloseupRoom8_1::showNotes() {
    FXSounds::doPlay("Click");
    notes_puzzle->setVisible(true);
}

void CloseupRoom8_1::onCardClick(runtime::Event* e) {
    auto* card = e ? dynamic_cast<runtime::DisplayObject*>(e->currentTarget) : nullptr;
    int k = card ? cardNumber(card->name()) : 0;
    if (k >= 1 && k <= CARDS) turnCard(k);
}

void CloseupRoom8_1::turnCard(int k) {
    // A set secondOpen means two cards are still being compared, so a third is ignored. The other
    // test keeps a card from being matched with itself.
    if (secondOpen != -1 || k == firstOpen) return;
    FXSounds::doPlay("Insert");
    auto& card = cards[k - 1];
    card->gotoAndStop(puzzleFrames[k - 1]);
    if (firstOpen == -1) {
        firstOpen = k;
    } else {
        secondOpen = k;
        auto& first = cards[firstOpen - 1];
        // Equal frames are equal faces: cards 1 and 7 both stop on frame 6. A matched pair loses
        // its handlers and stays face up.
        if (first->currentFrame() == card->currentFrame()) {
            offClick(first, &CloseupRoom8_1::onCardClick);
            offClick(card, &CloseupRoom8_1::onCardClick);
            Tween::delayedCall(0.3, [this] { firstOpen = secondOpen = -1; }, this);
        } else {
            // The callback may read firstOpen and secondOpen late, because turnCard changes
            // neither while secondOpen is set.
            Tween::delayedCall(0.8, [this] {
                cards[firstOpen - 1]->gotoAndStop(BACK);
                cards[secondOpen - 1]->gotoAndStop(BACK);
                firstOpen = secondOpen = -1;
            }, this);
        }
    }
    // Faces come in pairs and at most two unmatched cards are open, so no back showing means the
    // last pair matches. The 0.7 seconds leave room for the 0.3 second reset to run first.
    if (boardSolved()) Tween::delayedCall(0.7, [this] { revealKeyPart(); }, this);
}

bool CloseupRoom8_1::boardSolved() const {
    for (auto& card : cards)
        if (card->currentFrame() == BACK) return false;
    return true;
}

void CloseupRoom8_1::revealKeyPart() {
    for (auto& card : cards) {
        card->setVisible(false);
        offClick(card, &CloseupRoom8_1::onCardClick);
    }
    FXSounds::doPlay("Insert");
    key_part2->setVisible(true);
    secret_comp->setVisible(true);
    item->setVisible(true);
    onClick(key_part2, &CloseupRoom8_1::takeKeyPart);
}

void CloseupRoom8_1::takeKeyPart() {
    // A pickup that fails changes nothing here, and the part can be clicked again.
    if (!pickUp(*key_part2, "ItemPart2Room8", 413, 223, {item.get()})) return;
    mic_open->setVisible(true);
    offClick(key_part2, &CloseupRoom8_1::takeKeyPart);
    // the board is empty now: it stays up until the back step and does not open again
    offClick(btn_activate_puzzle, &CloseupRoom8_1::showNotes);
}

// ---- the piano

void CloseupRoom8_1::showPiano() {
    FXSounds::doPlay("Click");
    piano_puzzle->setVisible(true);
    // The stops belong to the open piano; showStops brings them back once the cover is up and the
    // paper cut.
    for (auto& b : stopBtns) b->setVisible(false);
}

// One hot spot serves three stages, told apart by the cover and the two flags. The first opening
// needs the key selected and uses it up; it returns at once, so cutting the paper takes another
// click.
void CloseupRoom8_1::onPianoClick() {
    if (door_closed->visible()) {
        if (!pianoUnlocked) {
            if (!Inventory::isSelected("ItemKey_gluedRoom8")) return;
            FXSounds::doPlay("Unlock");
            Inventory::removeType("ItemKey_gluedRoom8");
            door_closed->setVisible(false);
            pianoUnlocked = true;
            return;
        }
        // reopened: the cover lifts with any item or none
        FXSounds::doPlay("Unlock");
        door_closed->setVisible(false);
        if (paperCut) showStops();
        return;
    }
    if (!paperCut && Inventory::isSelected("ItemKnifeRoom8")) cutPaper();
}

void CloseupRoom8_1::cutPaper() {
    FXSounds::doPlay("Paper");
    paperCut = true;
    notes_uncut->setVisible(false);
    showStops();
}

void CloseupRoom8_1::showStops() {
    view_piano_btn->setVisible(false);
    for (int i = 0; i < STOPS; ++i) {
        if (stopSolved_[i]) continue;
        stopBtns[i]->setVisible(true);
        // a missed stop answers again only once its pause is over
        if (!rearming_[i]) onClick(stopBtns[i], &CloseupRoom8_1::onStopClick);
    }
    // closePiano hid the object button, so a reopened piano with its stops solved has to show it
    // again, unless the prize is already taken.
    if (allStopsSolved() && !roomComplete) {
        obj_btn->setVisible(true);
        onClick(obj_btn, &CloseupRoom8_1::onObjectClick);
    }
}

void CloseupRoom8_1::onStopClick(runtime::Event* e) {
    auto* target = e ? e->currentTarget : nullptr;
    for (int i = 0; i < STOPS; ++i) {
        if (stopBtns[i].get() != target) continue;
        FXSounds::doPlay("ButtonPlastic");
        // The loop halts before the frame is read, so the frame judged is the one left showing.
        // For stop 1, frame 53 lies in 50 to 56 and solves it; frame 30 is a miss.
        loops_[i]->stop();
        offClick(stopBtns[i], &CloseupRoom8_1::onStopClick);
        if (!inWindow(i + 1, clips[i]->currentFrame())) return stopMissed(i);
        stopSolved_[i] = true;
        stopBtns[i]->setVisible(false);
        if (allStopsSolved()) stopsSolved();
        return;
    }
}

void CloseupRoom8_1::stopMissed(int i) {
    // Marks the pause for showStops: closing and reopening the piano within the 0.8 seconds would
    // otherwise make the button live while its clip stands still.
    rearming_[i] = true;
    // runs whether or not the piano is still open
    Tween::delayedCall(0.8, [this, i] {
        rearming_[i] = false;
        FXSounds::doPlay("ButtonPlastic");
        onClick(stopBtns[i], &CloseupRoom8_1::onStopClick);
        loops_[i]->play();
    }, this);
}

bool CloseupRoom8_1::allStopsSolved() const {
    for (bool s : stopSolved_)
        if (!s) return false;
    return true;
}

// Runs once, from the click that solves the last stop. Later openings get the object button
// through showStops.
void CloseupRoom8_1::stopsSolved() {
    FXSounds::doPlay("LeverPulled");
    // the hot spot stays live: after the back step it lifts the cover again
    view_piano_btn->setVisible(false);
    obj_btn->setVisible(true);
    onClick(obj_btn, &CloseupRoom8_1::onObjectClick);
}

// Only the picture is reset. The flags and solved stops stay, so the next click on the hot spot
// lifts the cover without the key.
void CloseupRoom8_1::closePiano() {
    for (auto& b : stopBtns) b->setVisible(false);
    obj_btn->setVisible(false);
    door_closed->setVisible(true);
    view_piano_btn->setVisible(true);
}

// ---- the prize

void CloseupRoom8_1::onObjectClick() {
    if (roomComplete) return;
    // the knife comes back selected before the freeze, so the curtain can still be cut
    Inventory::removeType("ItemKnifeRoom8");
    // Set before the reward starts: it blocks a second taking and is what CloseupRoom8_4 checks
    // before it leaves the room.
    roomComplete = true;
    object_room8->setVisible(false);
    obj_btn->setVisible(false);
    offClick(obj_btn, &CloseupRoom8_1::onObjectClick);
    Inventory::addItem("ItemKnifeRoom8", 1250, 100, true);
    view_piano_btn->setVisible(false);
    FXSounds::doPlay("succ");
    TargetHandOver target("objRoom8", 49);
    target.freezeInventory();
    target.addItem(320, 150);
    // Kept in a member because target is local to this handler, while the reward stays available
    // through reward().
    reward_ = target.reward(*animation, *room8Target);
}

}  // namespace quorvel::rooms::room8
