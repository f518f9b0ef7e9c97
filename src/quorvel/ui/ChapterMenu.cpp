/*
 * Builds the row of chapter buttons once the menu joins the stage, keeps one button in focus and
 * opens the game at the room of a clicked one. Two indexes share the name curChapter. The member
 * is the focus, moved at once by initChapter or with a tween by slide. The one in Main's gameInfo
 * is saved progress, raised by chapterComplete and read by resetChapters to lock, open and mark
 * the buttons.
 */
#include "quorvel/ui/ChapterMenu.h"

#include <algorithm>

#include "quorvel/FXSounds.h"
#include "quorvel/Game.h"
#include "quorvel/Main.h"
#include "quorvel/ui/ChapterButton.h"
#include "quorvel/ui/MainMenu.h"
#include "quorvel/ui/MoreMenu.h"
#include "quorvel/ui/WalktroughScreen.h"
#include "runtime/Library.h"

namespace quorvel::ui {

using runtime::Event;
using runtime::MouseEvent;

ChapterMenu* ChapterMenu::_instance = nullptr;

const std::array<std::string, ChapterMenu::NUMBER_OF_CHAPTERS> ChapterMenu::chapterNames = {
    "London Club",     "Living Room",        "The Reception",    "Country Estate",
    "Mansion Library", "The Garage",         "Generator Facility", "Performance Hall",
    "The Old Tower",   "Star Observatory",   "Nuclear Wasteland", "Country Retreat",
    "Grand Mansion",   "Genetics Lab",       "Art Quorvel",      "TV Studio",
    "Art Loft",        "Military Hangar",    "Sun Harbor",       "Basement Lab"};

namespace {
constexpr double kRowY = 330;
constexpr double kSlideSeconds = 0.5;
constexpr double kSmall = 0.75;
// Buttons whose origin lies this far off the layout are not drawn.
constexpr double kWindowLeft = -300;
constexpr double kWindowRight = 1450 + 200;
}  // namespace

// Only binds children. Until the first ADDED_TO_STAGE runs build, `row` is null and `chapters` is
// empty, which initChapter, step and slide allow for.
ChapterMenu::ChapterMenu() : runtime::MovieClip("quorvel.ui.ChapterMenu") {
    _instance = this;
    backBtn = child("backBtn");
    moreBtn = child("moreBtn");
    next = child("next");
    prev = child("prev");
    exposeNumber("curChapter", &curChapter);
    addEventListener(Event::ADDED_TO_STAGE, this, &ChapterMenu::onAdded);
}

ChapterMenu::~ChapterMenu() {
    // Another menu may have registered since, and its pointer must survive this one's end.
    if (_instance == this) _instance = nullptr;
}

void ChapterMenu::onAdded(Event*) {
    removeEventListener(Event::ADDED_TO_STAGE, this, &ChapterMenu::onAdded);
    build();
}

void ChapterMenu::build() {
    if (built_) return;
    built_ = true;
    backBtn->addEventListener(MouseEvent::CLICK, this, &ChapterMenu::onBackBtn);
    moreBtn->addEventListener(MouseEvent::CLICK, this, &ChapterMenu::onMoreBtn);
    next->addEventListener(MouseEvent::CLICK, this, &ChapterMenu::onNext);
    prev->addEventListener(MouseEvent::CLICK, this, &ChapterMenu::onPrev);

    row = std::make_shared<runtime::Container>();
    row->setName("row");
    row->setPosition(0, kRowY);
    addChild(row);
    for (int i = 0; i < NUMBER_OF_CHAPTERS; ++i) {
        auto b = runtime::Library::get().createAs<ChapterButton>("ChapterButton");
        b->setName("chapters" + std::to_string(i + 1));
        b->complete->setVisible(false);
        b->gotoAndStop(1);
        // The label doubles as data: onChapterClick reads the room number back from between these
        // tildes.
        b->num->setText("~" + std::to_string(i + 1) + "~");
        b->nameFld->setText(chapterNames[i]);
        double w = b->width();
        // With a width of 200, chapter 1 stands at 398 and chapter 2 at 628, so step() gives 230.
        // The width is read before resetChapters shrinks the buttons out of focus.
        b->setX(w + 198 + i * (w + 30));
        b->addEventListener(MouseEvent::CLICK, this, &ChapterMenu::onChapterClick);
        row->addChild(b);
        // far-off buttons cost nothing while the row slides
        b->num->setCacheAsBitmap(true);
        b->nameFld->setCacheAsBitmap(true);
        chapters.push_back(b);
    }
    // a focus set before the row existed still holds
    row->setX(-step() * curChapter);
    resetChapters();
}

// The cast is valid because build puts nothing but ChapterButton objects into `chapters`.
ChapterButton& ChapterMenu::button(int i) const { return static_cast<ChapterButton&>(*chapters[i]); }

double ChapterMenu::step() const {
    if (chapters.size() < 2) return 0;
    return chapters[1]->x() - chapters[0]->x();
}

// Out-of-range input is clamped, so 25 focuses index 19 and -1 index 0. With a step of 230, index
// 3 puts the row at -690. The row moves before resetChapters because the visibility check there
// reads global positions.
void ChapterMenu::initChapter(int k) {
    curChapter = std::clamp(k, 0, NUMBER_OF_CHAPTERS - 1);
    // the row is placed, not slid: a slide still running must not move it on
    if (slide_) slide_->kill();
    if (row) row->setX(-step() * curChapter);
    resetChapters();
}

// With 3 in the record, indexes 0 to 2 are open and marked complete, index 3 is open and unmarked,
// and 4 onward are locked. Without a Main the record counts as 0, which leaves only the first
// chapter open.
void ChapterMenu::resetChapters() {
    int c = 0;
    if (Main::_instance) c = Main::_instance->gameInfo()["curChapter"].get<int>();
    for (int i = 0; i < int(chapters.size()); ++i) {
        auto& b = button(i);
        if (i > c) {
            b.gotoAndStop(2);
            b.back->gotoAndStop(1);
        } else {
            b.gotoAndStop(1);
            // Index 3 is chapter 4, whose picture is on frame 5, hence i + 2.
            b.back->gotoAndStop(i + 2);
        }
        if (i < c) b.complete->setVisible(true);
        // a grow or shrink still running would undo the size set here
        runtime::Tween::killTweensOf(&b);
        b.setScale(i == curChapter ? 1 : kSmall);
    }
    applyVisibilityWindow();
    if (Main::_instance && Main::_instance->walktrough) Main::_instance->walktrough->resetChapters();
}

// Tests the origin plus and minus half the current width. A button 200 wide is hidden once its
// origin is below -400 or above 1750.
void ChapterMenu::applyVisibilityWindow() {
    for (auto& b : chapters) {
        double x = b->localToGlobal({0, 0}).x;
        double half = b->width() / 2;
        b->setVisible(!(x + half < kWindowLeft || x - half > kWindowRight));
    }
}

// Going from 3 to 4 marks index 3 complete and opens index 4. The focus stays where it was.
void ChapterMenu::chapterComplete() {
    auto& info = Main::_instance->gameInfo();
    info["curChapter"] = info["curChapter"].get<int>() + 1;
    Main::_instance->saveData();
    resetChapters();
}

// Past either end nothing moves, but the click still sounds. The running slide must finish first
// because the new target is computed from the row's present x: at rest on index 3 with a step of
// 230, +1 goes from -690 to -920.
void ChapterMenu::slide(int direction) {
    const int last = NUMBER_OF_CHAPTERS - 1;
    if (curChapter > last) curChapter = last;
    // a slide still running ends where it was going before the next begins
    if (slide_ && slide_->active()) slide_->complete();
    int target = curChapter + direction;
    if (row && target >= 0 && target <= last) {
        slide_ = runtime::Tween::to(row.get(), kSlideSeconds, {{"x", row->x() - direction * step()}});
        runtime::Tween::to(chapters[curChapter].get(), kSlideSeconds, {{"scaleX", kSmall}, {"scaleY", kSmall}});
        curChapter = target;
        runtime::Tween::to(chapters[curChapter].get(), kSlideSeconds, {{"scaleX", 1}, {"scaleY", 1}});
    }
    applyVisibilityWindow();
    FXSounds::doPlay("Click");
}

void ChapterMenu::onNext(Event*) { slide(+1); }
void ChapterMenu::onPrev(Event*) { slide(-1); }

void ChapterMenu::onChapterClick(Event* e) {
    auto* b = dynamic_cast<ChapterButton*>(e->currentTarget);
    if (!b) return;
    int n = b->chapterNumber();
    // A label without a readable number gives 0, which is no room.
    if (n < 1) return;
    Main::_instance->gotoGame();
    Main::_instance->game->gotoRoom(n);
    setVisible(false);
    FXSounds::doPlay("Click");
}

void ChapterMenu::onBackBtn(Event*) {
    setVisible(false);
    Main::_instance->menu->setVisible(true);
    if (Game::_instance) Game::_instance->menuClosed();
    FXSounds::doPlay("Click");
}

void ChapterMenu::onMoreBtn(Event*) {
    auto& more = Main::_instance->more;
    more->bringToFront();
    more->setVisible(true);
    FXSounds::doPlay("Click");
}

}  // namespace quorvel::ui
