/*
 * Leaves room 10 for room 11 at moments when a drag, a pause or an animation is still pending, and
 * checks that none of it goes on afterwards. Each row has upTo, which plays to that moment, and
 * watch, which returns a probe for the one value the pending work would change. The probe is made
 * before the room is left and read just after and again seconds later; the two readings must be
 * equal.
 */
#include <functional>

#include "Room10Fixture.h"
#include "quorvel/Game.h"

namespace room10test {

TEST(Room10, LeavingMidWayLeavesNothingRunning) {
    struct Case {
        const char* moment;
        std::function<void(Room10Run&)> upTo;
        // what would still change if the room's work outlived it
        std::function<std::function<double()>(Room10Run&)> watch;
    };
    // The probes capture the shared pointer by value, so the clip can still be read once its room
    // is gone. A reference or raw pointer could dangle.
    auto frameOf = [](const std::shared_ptr<runtime::MovieClip>& clip) {
        return std::function<double()>([clip] { return clip->currentFrame(); });
    };
    auto shownOf = [](const std::shared_ptr<runtime::MovieClip>& clip) {
        return std::function<double()>([clip] { return clip->visible() ? 1.0 : 0.0; });
    };
    const Case cases[] = {
        {"a block held mid-drag",
         [](Room10Run& r) {
             r.open(4);
             // The last argument, false, keeps the block held, so the drag is still going on when
             // the room changes.
             r.dragBlock(*r.blockAt(0, 0), 0, 60, 10, false);
         },
         [](Room10Run& r) {
             // The sum of both coordinates is one number that shows a move along either axis.
             auto key = r.c4().blocks[0];
             return std::function<double()>([key] { return key->x() + key->y(); });
         }},
        {"the pause after the blocks", [](Room10Run& r) { r.slideKey(); },
         [&](Room10Run& r) { return shownOf(r.c4().rotmc); }},
        {"the pause after the dials",
         [](Room10Run& r) {
             r.open(6);
             r.press(*r.c6().cover);
             // These are the turns that solve the dials, so the cover is now waiting to disappear.
             r.turnDials(7, 8, 17);
         },
         [&](Room10Run& r) { return shownOf(r.c6().cover); }},
        {"the pause after the slots", [](Room10Run& r) { r.fillSlots(); },
         [&](Room10Run& r) { return shownOf(r.c2().doorClosed); }},
        {"the handle on its way back",
         [](Room10Run& r) {
             r.open(8);
             // Mark 1 is a wrong first mark; the handle has turned and is due to swing back.
             r.pressMarks({1});
         },
         [](Room10Run& r) {
             auto handle = r.c8().safeHandle;
             return std::function<double()>([handle] { return handle->rotation(); });
         }},
        {"a mark's animation",
         [](Room10Run& r) {
             r.open(8);
             // Mark 6 is the right first one; its clip is at index 5.
             r.pressMarks({6});
         },
         [&](Room10Run& r) { return frameOf(r.c8().mark[5]); }},
        {"the pause after the handle",
         [](Room10Run& r) {
             r.open(8);
             r.pressMarks(Room10Run::ORDER);
         },
         [&](Room10Run& r) { return shownOf(r.c7().safeClosed); }},
        {"the reward animation",
         [](Room10Run& r) {
             r.solveHandle();
             r.c7().openSecretDoor();
             r.press(*r.c7().maskItem);
             r.h().frames(30);
         },
         [](Room10Run& r) {
             return r.rewardWatch(*r.c7().animation);
         }},
    };
    for (const auto& c : cases) {
        Room10Run run;
        c.upTo(run);
        // the closeups outlive their scene here, so only cancelling can stop their work
        auto keep = run.scene().closeups;
        auto value = c.watch(run);
        // Marked before the change of room, so sounds played while leaving count too.
        auto from = run.mark();
        run.enter(11);
        double before = value();
        // Longer than the waits tested here: pauses of about a second, and a reward that is over
        // within 4.2 seconds of its growth check.
        run.h().seconds(7);
        EXPECT_EQ(value(), before) << c.moment;
        // ("Whoosh" is the next brief's own)
        for (auto* s : {"Unlock", "ArrowHit", "SafeOpen", "Click", "DoorSciFi"})
            EXPECT_EQ(run.playedSince(from, s), 0) << c.moment << ": " << s;
        EXPECT_EQ(quorvel::Game::_instance->currentRoom, 11) << c.moment;
    }
}

}  // namespace room10test
