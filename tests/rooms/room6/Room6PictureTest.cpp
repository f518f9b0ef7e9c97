/*
 * Checks the picture lock over the console: the shuffle, the cutting of the picture, the exchange
 * of pieces by clicks and the lifting once it is whole. Nine named holders each carry one piece,
 * and their order in lock.bitmaps is the order of the slots. Clicking two holders exchanges their
 * slots, and the second click of a pair also runs the test for a whole picture. When that succeeds
 * the lock goes deaf at once but stays in view for a moment, and only after it has gone can the
 * controls below be tapped.
 */
#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <set>

#include "Room6Fixture.h"
#include "quorvel/rooms/room6/Shuffle.h"
#include "runtime/Bitmap.h"
#include "runtime/Library.h"

namespace room6test {

using quorvel::rooms::room6::shuffle;
using runtime::BitmapData;

TEST(Room6Picture, TheShuffleDealsEveryPlaceAlike) {
    // A fixed seed keeps the counts the same on every run, so the bounds below can't fail by
    // chance now and then.
    runtime::Random random(7);
    const int deals = 9000;
    std::array<std::array<int, 9>, 9> seen{};  // [piece][slot]
    for (int d = 0; d < deals; ++d) {
        std::vector<int> order{0, 1, 2, 3, 4, 5, 6, 7, 8};
        shuffle(order, random);
        std::vector<int> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        // Sorting shows that a deal neither loses nor doubles a piece, which the counts alone
        // would not pin to a single deal.
        ASSERT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8})) << "deal " << d;
        for (int slot = 0; slot < 9; ++slot) ++seen[order[slot]][slot];
    }
    // 1000 expected in each; a few standard deviations (about 30) either way
    for (int piece = 0; piece < 9; ++piece)
        for (int slot = 0; slot < 9; ++slot) {
            EXPECT_GT(seen[piece][slot], 880) << "piece " << piece << " in slot " << slot;
            EXPECT_LT(seen[piece][slot], 1120) << "piece " << piece << " in slot " << slot;
        }
}

TEST(Room6Picture, TheSeedDecidesTheDeal) {
    // The deal is made while the room is set up, so the names can be read without opening closeup
    // 1.
    auto dealt = [](uint64_t seed) {
        Room6Run run({.seed = seed});
        return run.namesBySlot();
    };
    EXPECT_EQ(dealt(5), dealt(5));
    std::set<std::vector<std::string>> deals;
    for (uint64_t seed = 1; seed <= 4; ++seed) deals.insert(dealt(seed));
    // Only asks that the four deals are not all the same; two seeds may share one.
    EXPECT_GT(deals.size(), 1u);
}

// Holder k holds the piece of column (k - 1) / 3, row (k - 1) % 3 of the picture,
// and the holder in slot i stands in column i / 3, row i % 3.
TEST(Room6Picture, PiecesAreCutColumnByColumnAndLaidOutBySlot) {
    Room6Run run;
    auto& lock = run.lock();
    auto picture = runtime::Library::get().create("Room6Picture");
    int w = int(picture->width()), hgt = int(picture->height());
    BitmapData whole(w, hgt, true, 0);
    whole.draw(*picture);
    int pw = lock.pieceWidth(), ph = lock.pieceHeight();
    // Whole-number division: up to two columns of pixels at the right edge, and rows at the
    // bottom, belong to no piece.
    ASSERT_EQ(pw, w / 3);
    ASSERT_EQ(ph, hgt / 3);
    ASSERT_EQ(lock.bitmaps.size(), 9u);
    for (int i = 0; i < 9; ++i) {
        auto& holder = *lock.bitmaps[i];
        // Slot 5 stands in column 1, row 2, one piece width from the left and two piece heights
        // from the top.
        EXPECT_EQ(holder.x(), PicturePuzzle::LEFT + (i / 3) * pw) << i;
        EXPECT_EQ(holder.y(), PicturePuzzle::TOP + (i % 3) * ph) << i;
        // Holder names are "Part" and a number from 1, so Part6 gives k = 5, the piece cut from
        // column 1, row 2.
        int k = std::stoi(holder.name().substr(4)) - 1;
        auto& piece = *PicturePuzzle::pieceOf(holder).bitmapData();
        ASSERT_EQ(piece.width(), pw);
        ASSERT_EQ(piece.height(), ph);
        int differing = 0;
        // Every seventh pixel each way is enough to catch a shifted or swapped piece at a fraction
        // of the cost.
        for (int y = 0; y < ph; y += 7)
            for (int x = 0; x < pw; x += 7)
                differing += piece.getPixel32(x, y) != whole.getPixel32((k / 3) * pw + x, (k % 3) * ph + y);
        EXPECT_EQ(differing, 0) << holder.name();
    }
    EXPECT_FALSE(lock.paint_zone->getChildAt(0)->visible());
}

TEST(Room6Picture, ClicksSelectExchangeAndDeselect) {
    struct Case {
        const char* what;
        std::vector<int> slots;                  // clicked in order
        // Applied in turn to the order of names, and each pair means slots, not pieces: after {0,
        // 5} and {5, 8} the piece that began in slot 0 lies in slot 8.
        std::vector<std::pair<int, int>> swaps;  // exchanges of slots they make
        int selected;                            // slot left selected, -1 none
    };
    const Case cases[] = {
        {"one click selects", {2}, {}, 2},
        {"the same piece twice", {2, 2}, {}, -1},
        {"two pieces exchange", {0, 5}, {{0, 5}}, -1},
        {"whichever is clicked first", {5, 0}, {{0, 5}}, -1},
        {"an exchange, then a new selection", {0, 5, 5}, {{0, 5}}, 5},
        {"two exchanges in a row", {0, 5, 5, 8}, {{0, 5}, {5, 8}}, -1},
    };
    for (const auto& c : cases) {
        Room6Run run;
        run.open(1);
        auto& lock = run.lock();
        // what each name carries, and where the holders stand
        std::map<std::string, const BitmapData*> pieceOfName;
        std::vector<std::pair<double, double>> places;
        for (auto& hd : lock.bitmaps) {
            // Kept as an address, so the check below asks for the very same bitmap and not just an
            // equal one.
            pieceOfName[hd->name()] = PicturePuzzle::pieceOf(*hd).bitmapData().get();
            places.push_back({hd->x(), hd->y()});
        }
        auto expected = run.namesBySlot();
        for (auto [a, b] : c.swaps) std::swap(expected[a], expected[b]);
        auto from = run.mark();
        for (int s : c.slots) run.clickSlot(s);

        EXPECT_EQ(run.namesBySlot(), expected) << c.what;
        // Each click sounds, whether it selects, exchanges or deselects.
        EXPECT_EQ(run.playedSince(from, "Click"), int(c.slots.size())) << c.what;
        for (int i = 0; i < 9; ++i) {
            auto& hd = *lock.bitmaps[i];
            // A holder moves together with its piece, so the link from name to bitmap outlasts an
            // exchange, while the nine places stay fixed and only change their holder.
            EXPECT_EQ(PicturePuzzle::pieceOf(hd).bitmapData().get(), pieceOfName[hd.name()]) << c.what << " slot " << i;
            EXPECT_EQ(std::make_pair(hd.x(), hd.y()), places[i]) << c.what << " slot " << i;
        }
        auto& frame = *lock.selectionFrame();
        if (c.selected < 0) {
            EXPECT_EQ(lock.selectedHolder(), nullptr) << c.what;
            EXPECT_EQ(frame.parent(), nullptr) << c.what;
        } else {
            auto* holder = lock.bitmaps[c.selected].get();
            EXPECT_EQ(lock.selectedHolder(), holder) << c.what;
            // the frame on top, the selected piece just below it
            ASSERT_EQ(frame.parent(), &lock) << c.what;
            // The order matters for the picture: a holder above the frame would hide it, and
            // neighbours above the selected piece could cover its edge.
            EXPECT_EQ(lock.getChildIndex(&frame), lock.numChildren() - 1) << c.what;
            EXPECT_EQ(lock.getChildIndex(holder), lock.numChildren() - 2) << c.what;
            EXPECT_EQ(std::make_pair(frame.x(), frame.y()), std::make_pair(holder->x(), holder->y())) << c.what;
        }
        EXPECT_FALSE(lock.complete) << c.what;
    }
}

TEST(Room6Picture, APressIsNoClick) {
    Room6Run run;
    run.open(1);
    auto from = run.mark();
    // Selection needs the release on the piece too; a press that slides off must leave nothing
    // selected and make no sound.
    run.pressAndSlideOff(*run.lock().bitmaps[4]);
    EXPECT_EQ(run.lock().selectedHolder(), nullptr);
    EXPECT_TRUE(run.soundsSince(from).empty());
}

// A shuffle that comes out whole stays up until a pair of clicks runs the test.
TEST(Room6Picture, AWholePictureWaitsForAClickPair) {
    Room6Run run;
    run.open(1);
    auto& lock = run.lock();
    // Puts the pieces in solved order behind the lock's back. layout() then moves the holders to
    // their new slots but runs no test, so complete stays false.
    std::sort(lock.bitmaps.begin(), lock.bitmaps.end(),
              [](auto& a, auto& b) { return std::stoi(a->name().substr(4)) < std::stoi(b->name().substr(4)); });
    lock.layout();
    run.h().seconds(1);
    EXPECT_TRUE(lock.visible());
    EXPECT_FALSE(lock.complete);
    auto from = run.mark();
    run.clickSlot(3);
    // The same piece twice selects and deselects it, so the order is unchanged, yet the pair still
    // runs the test and opens the lock.
    run.clickSlot(3);
    EXPECT_EQ(run.soundsSince(from), (std::vector<std::string>{"Click", "Click", "Buttons"}));
    EXPECT_TRUE(lock.complete);
}

TEST(Room6Picture, ASolvedLockHearsNoMoreClicksAndLiftsAfterAPause) {
    Room6Run run;
    run.open(1);
    auto& lock = run.lock();
    auto from = run.mark();
    // With eight pieces home the ninth is home as well, so the lock is solved by the eighth pair
    // at the latest. The clicks left over fall on a deaf lock, and Buttons still plays once.
    run.solvePicture();
    EXPECT_EQ(run.playedSince(from, "Buttons"), 1);
    EXPECT_TRUE(lock.complete);
    auto solved = run.namesBySlot();
    // The lock must still be up at 0.3 seconds and gone by 0.75; the fixture's unlockConsole waits
    // 0.8 and relies on this.
    run.h().seconds(0.3);
    from = run.mark();
    run.clickSlot(0);
    run.clickSlot(1);
    EXPECT_TRUE(run.soundsSince(from).empty());
    EXPECT_EQ(run.namesBySlot(), solved);
    EXPECT_EQ(lock.selectionFrame()->parent(), nullptr);
    EXPECT_TRUE(lock.visible());
    // The marker belongs to the room scene and not to the closeup, and it appears only once the
    // lock has gone.
    EXPECT_FALSE(run.scene().console_car_select->visible());
    run.h().seconds(0.45);
    EXPECT_FALSE(lock.visible());
    EXPECT_TRUE(run.scene().console_car_select->visible());
}

// Nothing gates the console's controls but the lock lying over them.
TEST(Room6Picture, TheLockTakesTheConsolesTapsUntilItLifts) {
    Room6Run run;
    run.open(1);
    auto& c = run.c1();
    std::vector<DisplayObject*> controls{c.carButtons[0].get(), c.carButtons[1].get(), c.carButtons[2].get(),
                                         c.upBtn.get(), c.downBtn.get(), c.viewBackBtn.get(), c.viewFrontBtn.get(),
                                         c.ignitionBtn.get()};
    auto from = run.mark();
    // tap() is false here because the lock lies on top and takes the tap; the same calls are true
    // after it lifts.
    for (auto* control : controls) EXPECT_FALSE(run.tap(*control)) << control->name();
    EXPECT_TRUE(run.soundsSince(from).empty());
    run.solvePicture();
    run.h().seconds(0.8);
    for (auto* control : controls) EXPECT_TRUE(run.tap(*control)) << control->name();
}

}  // namespace room6test
