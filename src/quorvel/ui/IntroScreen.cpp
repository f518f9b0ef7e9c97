#include "quorvel/ui/IntroScreen.h"

#include "quorvel/FXSounds.h"
#include "quorvel/Game.h"
#include "quorvel/Main.h"
#include "quorvel/Room.h"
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

    roomTexts = {
        "", "",
        "A living room with a safe behind the paintings. Bring me the diamond necklace, and mind the cat.",
        "The reception desk keeps the hotel's master seal. Walk in like you belong and walk out with it.",
        "The estate's owner collects antique pistols. I want the one in his study. Quietly, please...",
        "Somewhere in this library is a first edition worth a fortune. Find it before the butler finds you.",
        "The garage hides a prototype engine part. Bring it to me, and no joyrides this time.",
        "The generator facility guards a power core. Shut it down, take it, and try not to glow.",
        "Backstage of the performance hall lies a golden violin. The audience won't miss it... much.",
        "The old tower holds a bronze bell clapper of great value. Climb up and bring it down.",
        "The observatory's star chart is priceless. Roll it up carefully; the sky can wait.",
        "In this wasteland a lab keeps a strange life form in a cage. Bring it to me, alive.",
        "A quiet country retreat with a very loud secret: a golden statuette. Fetch it.",
        "The grand mansion's owner hides a jewelled egg. Crack the house, not the egg.",
        "The genetics lab grows a rare seed. Take the sample and leave the mutants alone.",
        "The art gallery shows a painting it does not own either. Take it off their hands.",
        "The TV studio keeps a master tape everyone wants. We want it first.",
        "The art loft hides a sculptor's last work. Small, heavy and mine. Go.",
        "A military hangar with a very special flight recorder. Borrow it permanently.",
        "At Sun Harbor a yacht carries a captain's compass of pure gold. Sail off with it.",
        "The basement lab brews a formula worth more than the house. Bottle it and come home."};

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

const std::string& IntroScreen::roomText(int n) const {
    static const std::string none;
    return n >= 0 && n < int(roomTexts.size()) ? roomTexts[n] : none;
}

void IntroScreen::setText(const std::string& text) { text1->setHtmlText(text); }

void IntroScreen::takeTaps(bool on) {
    setMouseEnabled(on);
    setMouseChildren(on);
}

void IntroScreen::placeButtons() {
    rateBtn->setX(472 - Game::xAdjust / 2);
    watchBtn->setX(478 - Game::xAdjust / 2);
    closeBtn->setX(553 - Game::xAdjust / 2);
}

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
    addEventListener(MouseEvent::CLICK, this, &IntroScreen::onBackClick);
    FXSounds::doPlay("Whoosh");
}

void IntroScreen::showHelp() {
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
    Main::_instance->addChild(self());
    FXSounds::doPlay("Whoosh");
}

void IntroScreen::onWatchClick(Event*) {
    Main* main = Main::_instance;
    if (main && main->walktrough && main->game) main->walktrough->playVideo(main->game->currentRoom);
}

void IntroScreen::startRate() {
    runtime::Tween::killTweensOf(this);
    selectorBlock->setVisible(false);
    roomPostCard->setVisible(false);
    back->setMouseEnabled(true);
    setY(0);
    Main::_instance->addChild(self());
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
    if (n >= 0 && n < int(Game::rooms.size()) && Game::rooms[n]) Game::rooms[n]->interactionAvailable = true;
    if (n == 5 && !isRate) {
        remove();
        runtime::Tween::delayedCall(1, [this] { startRate(); }, this);
    } else {
        remove();
    }
}

void IntroScreen::remove() {
    FXSounds::doStop("Whoosh");
    watchBtn->setVisible(false);
    removeEventListener(MouseEvent::CLICK, this, &IntroScreen::onBackClick);
    removeEventListener(MouseEvent::CLICK, this, &IntroScreen::onClick2);
    takeTaps(false);
    runtime::Tween::to(this, 1, {{"alpha", 0}}, {.onComplete = [this] { setVisible(false); }});
}

void IntroScreen::startTutorial() {}
void IntroScreen::showTutorial() {}
void IntroScreen::onClick2(Event*) {}

}  // namespace quorvel::ui
