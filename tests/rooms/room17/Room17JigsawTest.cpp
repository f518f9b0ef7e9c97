/*
 * Plays the picture puzzle with pointer presses and checks how the loose pieces are scattered,
 * when a piece locks onto its home, how far it can be dragged and what completion shows. Piece
 * numbers count from 1 in the helpers and case tables, while pieces and puzzlePos count from 0,
 * hence the k - 1. A piece is put down by dropAt or by the run's own helpers, then read back
 * through its position, its child index, curPiece and donePieces. Cases that move pieces open the
 * jigsaw first and build a fresh Room17Run, so no placement carries over.
 */
#include <cmath>

#include "Room17Fixture.h"
#include "runtime/MovieClip.h"

namespace room17test {

using Puzzle = r17::PicturePuzzle;

namespace {

// Copies the coordinates out by value, so the result can still be compared after the run that
// produced it is gone.
std::vector<runtime::Point> scatter(Room17Run& run) {
    std::vector<runtime::Point> v;
    for (auto& p : run.jigsaw().pieces) v.push_back({p->x(), p->y()});
    return v;
}

bool same(const std::vector<runtime::Point>& a, const std::vector<runtime::Point>& b) {
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].x != b[i].x || a[i].y != b[i].y) return false;
    return a.size() == b.size();
}

// Piece k put at (x, y) above the other loose pieces, then pressed and let go
// by its middle without a move.
void dropAt(Room17Run& run, int k, double x, double y) {
    auto& piece = *run.jigsaw().pieces[k - 1];
    piece.setPosition(x, y);
    // The press lands on whatever lies on top at that point, so without this an overlapping piece
    // could take it instead.
    piece.bringToFront();
    run.downAt(x + piece.width() / 2, y + piece.height() / 2);
    run.upAt(x + piece.width() / 2, y + piece.height() / 2);
}

}  // namespace

TEST(Room17Jigsaw, TheScatterIsFreshAtEveryEntryAndRepeatsUnderOneSeed) {
    auto scatterWith = [](uint64_t seed) {
        Room17Run run({.seed = seed});
        return scatter(run);
    };
    auto first = scatterWith(5);
    EXPECT_TRUE(same(first, scatterWith(5)));
    EXPECT_FALSE(same(first, scatterWith(6)));
    for (auto& p : first) {
        EXPECT_GE(p.x, 350);
        EXPECT_LT(p.x, 600);
        EXPECT_GE(p.y, 40);
        EXPECT_LT(p.y, 320);
    }
    // One run entering the room twice: the second entry has to differ from the first one under
    // seed 5, so a scatter can't depend on the seed alone.
    Room17Run again({.seed = 5});
    again.enter(17);
    EXPECT_FALSE(same(first, scatter(again)));
}

// The art decides the homes and the layers the puzzle relies on.
TEST(Room17Jigsaw, TheArtKeepsHomesInsideTheAreaAndTheLayersInOrder) {
    Room17Run run;
    runtime::MovieClip art(Puzzle::libraryName);
    auto& jigsaw = run.jigsaw();
    int bg = art.getChildIndex(art.child("bg").get()), hint = art.getChildIndex(art.child("hint").get());
    // Fixed pieces go in at FIXED_INDEX, so the background has to sit below that index or it would
    // cover them.
    EXPECT_LT(bg, Puzzle::FIXED_INDEX);
    for (int k = 1; k <= Puzzle::PIECES; ++k) {
        auto piece = art.child("s" + std::to_string(k));
        auto home = jigsaw.puzzlePos[k - 1];
        EXPECT_EQ(home.x, piece->x()) << k;
        EXPECT_EQ(home.y, piece->y()) << k;
        auto r = Puzzle::dragBounds(piece->width(), piece->height());
        // The bounds limit the piece's top left corner and count both edges as inside. A home
        // beyond them could not be reached exactly by dragging.
        EXPECT_TRUE(home.x >= r.x && home.x <= r.right() && home.y >= r.y && home.y <= r.bottom()) << k;
        EXPECT_GE(art.getChildIndex(piece.get()), Puzzle::FIXED_INDEX) << k;
        EXPECT_LT(art.getChildIndex(piece.get()), hint) << k;
    }
    EXPECT_FALSE(jigsaw.hint->visible());
}

TEST(Room17Jigsaw, APieceIsFixedOnlyNearItsOwnHome) {
    struct Case {
        const char* what;
        int piece;
        int home;  // whose home it is dropped near
        double dx, dy;
        bool fixed;
    };
    // The catch is a circle with a radius of 40, its edge excluded. 28 and 28 is about 39.6 away
    // and fixes; 29 and 29 is about 41.0 and doesn't, though each offset alone would be near
    // enough.
    const Case cases[] = {
        {"on its home", 7, 7, 0, 0, true},
        {"39 across", 7, 7, -39, 0, true},
        {"39 down", 7, 7, 0, 39, true},
        {"28 and 28 away", 7, 7, 28, 28, true},
        {"40 across", 7, 7, 40, 0, false},
        {"40 up", 7, 7, 0, -40, false},
        {"29 and 29 away", 7, 7, 29, 29, false},
        {"on another piece's home", 7, 8, 0, 0, false},
    };
    for (const auto& c : cases) {
        Room17Run run;
        run.openJigsaw();
        auto& jigsaw = run.jigsaw();
        auto& piece = *jigsaw.pieces[c.piece - 1];
        auto home = jigsaw.puzzlePos[c.home - 1];
        auto from = run.mark();
        dropAt(run, c.piece, home.x + c.dx, home.y + c.dy);
        EXPECT_EQ(jigsaw.isFixed(c.piece), c.fixed) << c.what;
        if (c.fixed) {
            EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Click"}) << c.what;
            EXPECT_EQ(piece.x(), home.x) << c.what;
            EXPECT_EQ(piece.y(), home.y) << c.what;
            // Fixing moves the piece down to the lowest piece layer, so loose pieces stay above it
            // and can still be pressed.
            EXPECT_EQ(jigsaw.getChildIndex(&piece), Puzzle::FIXED_INDEX) << c.what;
            EXPECT_EQ(jigsaw.curPiece, -1) << c.what;
            EXPECT_EQ(jigsaw.donePieces, 1) << c.what;
            // fixed for good: a press and a drag leave it where it is
            run.dragPieceTo(c.piece, home.x + 200, home.y);
            EXPECT_EQ(piece.x(), home.x) << c.what;
            EXPECT_EQ(jigsaw.curPiece, -1) << c.what;
        } else {
            EXPECT_TRUE(run.soundsSince(from).empty()) << c.what;
            EXPECT_EQ(piece.x(), home.x + c.dx) << c.what;
            EXPECT_EQ(piece.y(), home.y + c.dy) << c.what;
            // the piece pressed last lies on top
            EXPECT_EQ(jigsaw.getChildIndex(&piece), jigsaw.numChildren() - 1) << c.what;
            // A miss leaves curPiece on the piece last pressed, even after the release; fixing is
            // what sets it back to -1.
            EXPECT_EQ(jigsaw.curPiece, c.piece) << c.what;
            EXPECT_EQ(jigsaw.donePieces, 0) << c.what;
        }
    }
}

TEST(Room17Jigsaw, APieceStaysInsideTheAreaWhateverItsSize) {
    struct Case {
        double scale, toX, toY;
    };
    const Case cases[] = {
        {1, -2000, -2000}, {1, 3000, 3000}, {1, -2000, 3000}, {2.5, 3000, -2000}, {2.5, -2000, 3000}, {2.5, 3000, 3000},
    };
    for (const auto& c : cases) {
        Room17Run run;
        run.openJigsaw();
        auto& jigsaw = run.jigsaw();
        auto& piece = *jigsaw.pieces[23];
        // Scaled before the drag, so the limits have to follow the piece's present size and not
        // the size it had in the art.
        piece.setScale(c.scale);
        run.dragPieceTo(24, c.toX, c.toY);
        auto b = piece.getBounds(&jigsaw);
        auto area = Puzzle::AREA;
        // The slack of 1e-9 absorbs rounding in the scaled bounds; a real overrun would be far
        // larger.
        EXPECT_GE(b.x, area.x - 1e-9) << c.scale << " " << c.toX << " " << c.toY;
        EXPECT_GE(b.y, area.y - 1e-9) << c.scale << " " << c.toX << " " << c.toY;
        EXPECT_LE(b.right(), area.right() + 1e-9) << c.scale << " " << c.toX << " " << c.toY;
        EXPECT_LE(b.bottom(), area.bottom() + 1e-9) << c.scale << " " << c.toX << " " << c.toY;
    }
}

TEST(Room17Jigsaw, TheLastPieceShowsTheHintHalfASecondLater) {
    Room17Run run;
    run.openJigsaw();
    auto& jigsaw = run.jigsaw();
    auto from = run.mark();
    // Fixes every piece but number 1, so the next call supplies the last one and the pause can be
    // timed from it.
    run.fixPieces(24, 2);
    EXPECT_EQ(jigsaw.donePieces, 23);
    EXPECT_EQ(run.playedSince(from, "Click"), 23);
    run.fixPieces(1);
    EXPECT_EQ(jigsaw.donePieces, 24);
    // 0.45 and then 0.1 more straddle the half second: nothing may show at 0.45, and everything
    // has to be done by 0.55.
    run.h().seconds(0.45);
    EXPECT_FALSE(jigsaw.hint->visible());
    EXPECT_EQ(fixture::plays(run.h(), "Paper"), 0);
    run.h().seconds(0.1);
    EXPECT_EQ(fixture::plays(run.h(), "Paper"), 1);
    EXPECT_TRUE(jigsaw.hint->visible());
    EXPECT_FALSE(run.bedroom1().start_state->visible());
    EXPECT_FALSE(run.c1().jig_saw_start->visible());
    // every fixed piece lies between the background and the hint
    int hint = jigsaw.getChildIndex(jigsaw.hint.get());
    for (auto& p : jigsaw.pieces) {
        EXPECT_GT(jigsaw.getChildIndex(p.get()), jigsaw.getChildIndex(jigsaw.bg.get()));
        EXPECT_LT(jigsaw.getChildIndex(p.get()), hint);
    }

    // completion leaves the jigsaw open; closed and opened again it shows the hint
    EXPECT_TRUE(jigsaw.visible());
    run.back();
    run.press(*run.bedroom1().jigsaw_btn);
    EXPECT_TRUE(jigsaw.hint->visible());
    run.h().seconds(2);
    // Counted from the start of the run, so the 1 proves that reopening a finished puzzle doesn't
    // start the pause and its sound again.
    EXPECT_EQ(fixture::plays(run.h(), "Paper"), 1);
}

}  // namespace room17test
