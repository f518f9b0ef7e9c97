/*
 * Builds a row of chapter entries when the screen first reaches the stage, and slides that row
 * sideways to bring one entry into focus. Lock and tick states come from the chapter list's
 * buttons, or are worked out from the game record when those buttons are not there. initChapter
 * sets the focus and refreshes the states, while slide moves the focus by one; both lead to
 * applyWindow, which hides entries outside the view. A tap on an open entry goes through playVideo
 * to Main.
 */
#include "quorvel/ui/WalktroughScreen.h"

#include <algorithm>

#include "quorvel/FXSounds.h"
#include "quorvel/Main.h"
#include "quorvel/Settings.h"
#include "quorvel/ui/ChapterButton.h"
#include "quorvel/ui/ChapterMenu.h"
#include "quorvel/ui/MainMenu.h"
#include "quorvel/ui/MoreMenu.h"
#include "runtime/Library.h"
#include "runtime/TextField.h"

namespace quorvel::ui {

using runtime::Event;
using runtime::MouseEvent;
using runtime::TextField;

WalktroughScreen* WalktroughScreen::_instance = nullptr;

namespace {

// Scale of an entry out of focus; slide tweens entries between this and 1.
constexpr double kSmall = 0.75;

// The chapter list's button for index i, when the list has built it.
runtime::MovieClip* chapterButton(int i) {
    if (!Main::_instance || !Main::_instance->chapters) return nullptr;
    auto& list = Main::_instance->chapters->chapters;
    return i < int(list.size()) ? list[i].get() : nullptr;
}

// Gives an empty string both for a null clip and for a clip without that field, so callers need no
// check of their own.
std::string textOf(runtime::MovieClip* clip, const std::string& name) {
    auto t = clip ? clip->findChild<TextField>(name) : nullptr;
    return t ? t->text() : "";
}

// The count doubles as the index of the first chapter not yet done: with 3 done, indices 0 to 2
// get ticks and index 3 is open without one. Falls back to 0 without Main or when the stored value
// is not an integer.
int completedChapters() {
    if (!Main::_instance) return 0;
    auto& c = Main::_instance->gameInfo()["curChapter"];
    return c.is_number_integer() ? c.get<int>() : 0;
}

}  // namespace

WalktroughScreen::WalktroughScreen() : runtime::MovieClip("quorvel.ui.WalktroughScreen") {
    _instance = this;
    backBtn = child("backBtn");
    moreBtn = child("moreBtn");
    next = child("next");
    prev = child("prev");
    exposeNumber("curChapter", &curChapter);
    auto ids = Settings::value("video.ids");
    // Set to full length first so that playVideo can index it for each valid chapter number. A
    // short list, or an element that is not a string, leaves an empty id in its place.
    videoIds.assign(NUMBER_OF_CHAPTERS, "");
    for (int i = 0; ids.is_array() && i < NUMBER_OF_CHAPTERS && i < int(ids.size()); ++i)
        if (ids[i].is_string()) videoIds[i] = ids[i].get<std::string>();
    addEventListener(Event::ADDED_TO_STAGE, this, &WalktroughScreen::onAdded);
}

WalktroughScreen::~WalktroughScreen() {
    // A newer screen may have taken over _instance, and its pointer must survive the destruction
    // of the older one.
    if (_instance == this) _instance = nullptr;
}

void WalktroughScreen::onAdded(Event*) {
    // Adding the screen to the stage again must not build a second row or double the button
    // listeners.
    removeEventListener(Event::ADDED_TO_STAGE, this, &WalktroughScreen::onAdded);
    backBtn->addEventListener(MouseEvent::CLICK, this, &WalktroughScreen::onBackClick);
    moreBtn->addEventListener(MouseEvent::CLICK, this, &WalktroughScreen::onMoreClick);
    next->addEventListener(MouseEvent::CLICK, this, &WalktroughScreen::onNext);
    prev->addEventListener(MouseEvent::CLICK, this, &WalktroughScreen::onPrev);

    row = std::make_shared<runtime::Container>();
    row->setName("row");
    row->setPosition(0, 300);
    addChild(row);
    auto& lib = runtime::Library::get();
    for (int i = 0; i < NUMBER_OF_CHAPTERS; ++i) {
        auto entry = lib.createAs<runtime::MovieClip>("MovieButton");
        entry->setName("chapters" + std::to_string(i + 1));
        entry->gotoAndStop(1);
        auto* source = chapterButton(i);
        // The labels are copied once, here; resetChapters refreshes frames and ticks but not
        // texts. Without a list button, index 0 gets "~1~" and "Chapter 1".
        std::string num = source ? textOf(source, "num") : "~" + std::to_string(i + 1) + "~";
        std::string name = source ? textOf(source, "nameFld") : "Chapter " + std::to_string(i + 1);
        entry->child<TextField>("num")->setText(num);
        entry->child<TextField>("nameFld")->setText(name);
        // Measured before resetChapters shrinks the entries. With a width of 200 the first entry
        // stands at 402 and the second at 632, so step() gives 230.
        double w = entry->width();
        entry->setX(w + 202 + i * (w + 30));
        entry->setMouseChildren(false);
        entry->addEventListener(MouseEvent::CLICK, this, &WalktroughScreen::onEntryClick);
        row->addChild(entry);
        chapters.push_back(entry);
    }
    resetChapters();
}

// Read from the placed entries, so it follows the spacing chosen in onAdded; scaling an entry
// leaves its x alone. Gives 0 with fewer than two entries.
double WalktroughScreen::step() const {
    return chapters.size() > 1 ? chapters[1]->x() - chapters[0]->x() : 0;
}

// Keeps k as given but stops the row at the last entry: with a step of 230, k = 3 puts the row at
// -690, and k = 20 puts it at -4370, just like k = 19.
void WalktroughScreen::initChapter(int k) {
    curChapter = k;
    if (row) row->setX(-step() * std::min(k, NUMBER_OF_CHAPTERS - 1));
    resetChapters();
}

void WalktroughScreen::resetChapters() {
    int done = completedChapters();
    for (int i = 0; i < int(chapters.size()); ++i) {
        auto& entry = *chapters[i];
        auto back = entry.child<runtime::MovieClip>("back");
        // without the chapter list's buttons the record tells the same locks and ticks
        auto* source = chapterButton(i);
        bool locked = source ? source->currentFrame() == 2 : i > done;
        auto tick = source ? source->findChild("complete") : nullptr;
        entry.gotoAndStop(locked ? 2 : 1);
        // Frame 1 of the back belongs to locked entries. Open ones have a frame each from 2 on, so
        // index 0 shows frame 2 and index 19 shows frame 21.
        back->gotoAndStop(locked ? 1 : i + 2);
        entry.child("complete")->setVisible(source ? tick && tick->visible() : i < done);
        if (i != done) entry.setScale(kSmall);
    }
    applyWindow();
}

// Takes an entry's origin as its centre. With a half width of 100, an entry at -100 still counts
// as visible and one at -101 is hidden. Must run again whenever the row moves, hence the tween's
// onUpdate in slide.
void WalktroughScreen::applyWindow() {
    for (auto& entry : chapters) {
        double gx = entry->localToGlobal({0, 0}).x;
        double half = entry->width() / 2;
        entry->setVisible(!(gx + half < 0 || gx - half > 960));
    }
}

void WalktroughScreen::slide(int direction) {
    // initChapter may have stored an index past the last entry, which would overrun chapters
    // below.
    curChapter = std::min(curChapter, NUMBER_OF_CHAPTERS - 1);
    // The target is reckoned from row->x(), so a slide still under way has to finish first;
    // starting from a halfway position would leave the row between two entries.
    if (slide_ && slide_->active()) slide_->complete();
    int to = curChapter + direction;
    if (to >= 0 && to < NUMBER_OF_CHAPTERS && row) {
        slide_ = runtime::Tween::to(row.get(), 0.5, {{"x", row->x() - direction * step()}},
                                    {.onUpdate = [this] { applyWindow(); }});
        runtime::Tween::to(chapters[curChapter].get(), 0.5, {{"scaleX", kSmall}, {"scaleY", kSmall}});
        curChapter = to;
        runtime::Tween::to(chapters[curChapter].get(), 0.5, {{"scaleX", 1}, {"scaleY", 1}});
    }
    // Sounds at either end of the row too, where nothing moves.
    FXSounds::doPlay("Click");
}

void WalktroughScreen::onNext(Event*) { slide(1); }
void WalktroughScreen::onPrev(Event*) { slide(-1); }

void WalktroughScreen::onEntryClick(Event* e) {
    auto* entry = e ? dynamic_cast<runtime::MovieClip*>(e->currentTarget) : nullptr;
    // resetChapters puts open entries on frame 1 and locked ones on frame 2, so a tap on a locked
    // entry ends here.
    if (!entry || entry->currentFrame() != 1) return;
    auto num = entry->findChild<TextField>("num");
    if (num) playVideo(ChapterButton::numberIn(num->text()));
}

void WalktroughScreen::playVideo(int n) {
    // n counts from 1 and videoIds from 0: chapter 3 plays videoIds[2].
    if (n < 1 || n > NUMBER_OF_CHAPTERS || !Main::_instance) return;
    Main::_instance->playVideo(videoIds[n - 1]);
}

void WalktroughScreen::onMoreClick(Event*) {
    if (Main::_instance && Main::_instance->more) {
        Main::_instance->more->bringToFront();
        Main::_instance->more->setVisible(true);
    }
    FXSounds::doPlay("Click");
}

void WalktroughScreen::onBackClick(Event*) {
    if (Main::_instance) {
        Main::_instance->onResume(nullptr);
        if (Main::_instance->menu) Main::_instance->menu->setVisible(true);
    }
    // The screen is only hidden, so its row and focus are kept for the next time it is shown.
    setVisible(false);
    FXSounds::doPlay("Click");
}

}  // namespace quorvel::ui
