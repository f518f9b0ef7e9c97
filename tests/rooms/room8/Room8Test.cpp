/*
 * Checks the rules that hold across the four closeups of room 8: what can be picked up, which item
 * each spot accepts, how parts combine into the key, how taps and back steps behave, and where
 * things lie on the screen. Most tests run a table of cases whose small functions bring a fresh
 * Room8Run to the wanted state and return the object to tap. Objects are looked up only after that
 * state is reached, because they belong to the run of the case.
 */
#include <functional>
#include <utility>
#include <vector>

#include "Room8Fixture.h"
#include "quorvel/Game.h"
#include "quorvel/rooms/RewardAnimation.h"

namespace room8test {

using quorvel::Main;
using runtime::DisplayObject;

TEST(Room8, PickUpsLeaveTheirPlaceOnce) {
    struct Case {
        const char* type;
        int closeup;
        std::function<void(Room8Run&)> reach;  // after the closeup is open
        std::function<DisplayObject&(Room8Run&)> clip;
        // Some pick-ups have a second object that shows the same thing elsewhere and must vanish
        // with them: the ladder in the scene, or the item clip beside key part 2. The others
        // return a null pointer and skip that check.
        std::function<DisplayObject*(Room8Run&)> sceneMirror;
        // the fly-in's start; (-1, -1): the clip's own place in its parent
        int x, y;
    };
    auto none = [](Room8Run&) -> DisplayObject* { return nullptr; };
    const Case cases[] = {
        {"ItemKnifeRoom8", 3, [](Room8Run&) {}, [](Room8Run& r) -> DisplayObject& { return *r.c3().knife; }, none, -1,
         -1},
        {"ItemGlueRoom8", 4, [](Room8Run&) {}, [](Room8Run& r) -> DisplayObject& { return *r.c4().glue; }, none, -1, -1},
        {"ItemLadderRoom8", 4, [](Room8Run&) {}, [](Room8Run& r) -> DisplayObject& { return *r.c4().ladder; },
         [](Room8Run& r) -> DisplayObject* { return r.scene().ladder1.get(); }, 600, 400},
        // the knife cuts it from the chandelier, and is kept
        {"ItemPart1Room8", 2,
         [](Room8Run& r) {
             // The ladder is used up on its spot and makes the chandelier reachable; the knife is
             // selected last because the key part comes off only with the knife selected.
             r.hold("ItemLadderRoom8");
             r.press(*r.c2().ladder_btn);
             r.press(*r.c2().chandelier_btn);
             r.hold("ItemKnifeRoom8");
         },
         [](Room8Run& r) -> DisplayObject& { return *r.c2().key_part1; }, none, -1, -1},
        {"ItemPart2Room8", 1,
         [](Room8Run& r) {
             // Closeup 1 is already open at this point, so the board is opened by its button and
             // not through openBoard, which opens the closeup as well.
             r.press(*r.c1().btn_activate_puzzle);
             r.solveBoard();
         },
         [](Room8Run& r) -> DisplayObject& { return *r.c1().key_part2; },
         [](Room8Run& r) -> DisplayObject* { return r.c1().item.get(); }, 413, 223},
    };
    for (const auto& c : cases) {
        Room8Run run;
        run.open(c.closeup);
        c.reach(run);
        auto& clip = c.clip(run);
        // The list is taken after the preparation, so it holds the knife in the chandelier case.
        // Comparing it plus the new item with the final list shows both that the tool is kept and
        // that nothing is given twice.
        auto before = run.items();
        ASSERT_TRUE(run.tap(clip)) << c.type;
        EXPECT_FALSE(clip.visible()) << c.type;
        if (auto* mirror = c.sceneMirror(run)) {
            EXPECT_FALSE(mirror->visible()) << c.type;
        }
        // A start of -1 is replaced by the clip's own coordinates; the ladder and key part 2 give
        // fixed points, 600, 400 and 413, 223.
        run.expectFlewFrom(c.type, c.x < 0 ? clip.x() : c.x, c.y < 0 ? clip.y() : c.y);
        // The first item's flight is left to finish before the clip is shown and tapped again.
        run.settle();
        // taken once: shown again, it gives nothing more
        clip.setVisible(true);
        run.tap(clip);
        auto after = before;
        after.push_back(c.type);
        EXPECT_EQ(run.items(), after) << c.type;
    }
}

TEST(Room8, ItemUsesTakeOnlyTheirItem) {
    struct Case {
        const char* what;
        int closeup;
        std::function<void(Room8Run&)> reach;  // after the closeup is open
        std::function<DisplayObject&(Room8Run&)> spot;
        // The wrong item is one the room really has but this spot must refuse; usedUp tells
        // whether the right one leaves the inventory or stays selected after its use.
        std::string needed, wrong;
        bool usedUp;
        std::function<bool(Room8Run&)> used;
        std::vector<std::string> sounds;
    };
    const Case cases[] = {
        {"ladder spot", 2, [](Room8Run&) {}, [](Room8Run& r) -> DisplayObject& { return *r.c2().ladder_btn; },
         "ItemLadderRoom8", "ItemKnifeRoom8", true,
         [](Room8Run& r) {
             return r.c2().ladder->visible() && r.scene().ladder2->visible() && !r.c2().ladder_btn->visible();
         },
         {"Whoosh"}},
        {"key part on the chandelier", 2,
         [](Room8Run& r) {
             // The ladder is shown by hand, so the chandelier opens without an item passing
             // through the inventory and the checks with a wrong item start from an empty one.
             r.c2().ladder->setVisible(true);
             r.press(*r.c2().chandelier_btn);
         },
         [](Room8Run& r) -> DisplayObject& { return *r.c2().key_part1; }, "ItemKnifeRoom8", "ItemGlueRoom8", false,
         [](Room8Run& r) { return r.has("ItemPart1Room8") && !r.c2().key_part1->visible(); }, {"Collect"}},
        {"piano cover", 1, [](Room8Run& r) { r.press(*r.c1().piano_btn); },
         [](Room8Run& r) -> DisplayObject& { return *r.c1().view_piano_btn; }, "ItemKey_gluedRoom8", "ItemKnifeRoom8",
         true,
         [](Room8Run& r) {
             return r.c1().pianoUnlocked && !r.c1().door_closed->visible() && r.c1().notes_uncut->visible();
         },
         {"Unlock"}},
        {"paper over the works", 1,
         [](Room8Run& r) {
             r.press(*r.c1().piano_btn);
             // The key is used up here, so nothing is selected when the paper is tried with a
             // wrong item or with none.
             r.unlockCover();
         },
         [](Room8Run& r) -> DisplayObject& { return *r.c1().view_piano_btn; }, "ItemKnifeRoom8", "ItemPart2Room8",
         false,
         [](Room8Run& r) {
             return r.c1().paperCut && !r.c1().notes_uncut->visible() && !r.c1().view_piano_btn->visible() &&
                    r.stopBtn(1).visible() && r.stopBtn(4).visible();
         },
         {"Paper"}},
        {"curtain", 4, [](Room8Run&) {}, [](Room8Run& r) -> DisplayObject& { return *r.c4().curtain_btn; },
         "ItemKnifeRoom8", "ItemLadderRoom8", false,
         [](Room8Run& r) { return r.c4().curtain_cut->visible() && r.scene().curtain_cut->visible(); }, {"Scissors"}},
    };
    for (const auto& c : cases) {
        // The wrong item is held in both rounds but selected only in the second, which separates
        // owning an item from using it. Either way the spot must stay silent, take nothing and
        // leave the selection alone.
        for (bool selectWrong : {false, true}) {
            Room8Run run;
            run.open(c.closeup);
            c.reach(run);
            run.give(c.wrong);
            if (selectWrong) run.select(c.wrong);
            std::string label = std::string(c.what) + (selectWrong ? " with " + c.wrong : " with nothing");
            auto from = run.mark();
            ASSERT_TRUE(run.tap(c.spot(run))) << label;
            // This also proves that the condition is false before the right item is used, so its
            // success below means something.
            EXPECT_FALSE(c.used(run)) << label;
            EXPECT_TRUE(run.has(c.wrong)) << label;
            EXPECT_EQ(Inventory::getSelectedType(), selectWrong ? c.wrong : "na") << label;
            EXPECT_TRUE(run.soundsSince(from).empty()) << label;
        }
        Room8Run run;
        run.open(c.closeup);
        c.reach(run);
        // The right item gets a new run, and the mark comes after it is given and selected, so
        // only the sounds of its use are compared.
        run.hold(c.needed);
        auto from = run.mark();
        ASSERT_TRUE(run.tap(c.spot(run))) << c.what;
        EXPECT_TRUE(c.used(run)) << c.what;
        // A used-up item, such as the ladder, leaves the inventory and the selection falls back to
        // "na"; a kept one, such as the knife, is still there and still selected.
        EXPECT_EQ(run.has(c.needed), !c.usedUp) << c.what;
        EXPECT_EQ(Inventory::getSelectedType(), c.usedUp ? "na" : c.needed) << c.what;
        EXPECT_EQ(run.soundsSince(from), c.sounds) << c.what;
    }
}

TEST(Room8, TheChandelierIsOutOfReachUntilTheLadderStands) {
    Room8Run run;
    run.open(2);
    auto from = run.mark();
    ASSERT_TRUE(run.tap(*run.c2().chandelier_btn));
    EXPECT_FALSE(run.c2().chandelier_closeup->visible());
    EXPECT_TRUE(run.soundsSince(from).empty());

    // Here the ladder is really placed from the inventory, and the same chandelier spot that was
    // dead before now opens its view with a click.
    run.hold("ItemLadderRoom8");
    ASSERT_TRUE(run.tap(*run.c2().ladder_btn));
    from = run.mark();
    ASSERT_TRUE(run.tap(*run.c2().chandelier_btn));
    EXPECT_TRUE(run.c2().chandelier_closeup->visible());
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Click"});
}

TEST(Room8, OnlyTheGlueOnPartOneThenPartTwoMakeTheKey) {
    struct Case {
        // The item in held is given first, and the other of the two is worked out below, so the
        // rows can vary the order of tapping apart from the order in the inventory.
        const char *held, *selected, *tapped;
        const char* result;  // nullptr: no combination, the tapped item is the selection
    };
    const Case cases[] = {
        {"ItemGlueRoom8", "ItemGlueRoom8", "ItemPart1Room8", "ItemPart1_glueRoom8"},
        {"ItemGlueRoom8", "ItemPart1Room8", "ItemGlueRoom8", "ItemPart1_glueRoom8"},
        {"ItemPart1_glueRoom8", "ItemPart1_glueRoom8", "ItemPart2Room8", "ItemKey_gluedRoom8"},
        {"ItemPart1_glueRoom8", "ItemPart2Room8", "ItemPart1_glueRoom8", "ItemKey_gluedRoom8"},
        {"ItemGlueRoom8", "ItemGlueRoom8", "ItemPart2Room8", nullptr},
        {"ItemPart1Room8", "ItemPart1Room8", "ItemPart2Room8", nullptr},
        {"ItemPart1Room8", "ItemPart2Room8", "ItemPart1Room8", nullptr},
        {"ItemKnifeRoom8", "ItemKnifeRoom8", "ItemPart1Room8", nullptr},
    };
    for (const auto& c : cases) {
        // In the second row the glue is held, part 1 is selected and the glue is tapped: held
        // differs from selected, so the other item is part 1. Where held equals selected, the
        // other is the tapped one.
        std::string other = std::string(c.held) == c.selected ? c.tapped : c.selected;
        std::string label = std::string(c.selected) + " then " + c.tapped;
        Room8Run run;
        run.give(c.held);
        run.give(other);
        run.select(c.selected);
        // A tap on a second item while one is selected either combines the two or, if they do not
        // fit, just moves the selection.
        run.select(c.tapped);
        run.settle();
        if (c.result) {
            // Both ingredients are gone and only the result is left, not selected, so the player
            // has to select it before using it.
            EXPECT_EQ(run.items(), std::vector<std::string>{c.result}) << label;
            EXPECT_EQ(Inventory::getSelectedType(), "na") << label;
        } else {
            EXPECT_EQ(run.items().size(), 2u) << label;
            EXPECT_EQ(Inventory::getSelectedType(), c.tapped) << label;
        }
    }
}

TEST(Room8, CloseupClipsActOnTheTapNotThePress) {
    struct Case {
        const char* what;
        std::function<void(Room8Run&)> reach;
        std::function<DisplayObject&(Room8Run&)> clip;
        std::function<bool(Room8Run&)> acted;
    };
    // The stop is judged by its sound, not by being solved, because its clip runs freely here and
    // a hit and a miss both play ButtonPlastic.
    const Case cases[] = {
        {"knife", [](Room8Run& r) { r.open(3); }, [](Room8Run& r) -> DisplayObject& { return *r.c3().knife; },
         [](Room8Run& r) { return r.has("ItemKnifeRoom8"); }},
        {"notes board", [](Room8Run& r) { r.open(1); },
         [](Room8Run& r) -> DisplayObject& { return *r.c1().btn_activate_puzzle; },
         [](Room8Run& r) { return r.c1().notes_puzzle->visible(); }},
        {"a card", [](Room8Run& r) { r.openBoard(); }, [](Room8Run& r) -> DisplayObject& { return r.card(10); },
         [](Room8Run& r) { return r.c1().firstOpen == 10; }},
        {"a stop", [](Room8Run& r) { r.reachStops(); }, [](Room8Run& r) -> DisplayObject& { return r.stopBtn(2); },
         [](Room8Run& r) { return fixture::plays(r.h(), "ButtonPlastic") > 0; }},
    };
    for (const auto& c : cases) {
        Room8Run run;
        c.reach(run);
        // A press that slides off must do nothing, and the full tap after it must still work, so
        // an abandoned press leaves the clip usable.
        run.pressAndSlideOff(c.clip(run));
        EXPECT_FALSE(c.acted(run)) << c.what;
        ASSERT_TRUE(run.tap(c.clip(run))) << c.what;
        EXPECT_TRUE(c.acted(run)) << c.what;
    }
}

TEST(Room8, BackClosesTheInnerViewsInOrder) {
    Room8Run run;
    // The stops are brought up first, so that finding them hidden at the end shows that the cover
    // has closed over them.
    run.reachStops();
    auto& c1 = run.c1();
    auto& c2 = run.c2();
    // The array gives the closing order: the chandelier view, then the notes board, then the
    // piano. All three are shown by hand, as they belong to two different closeups.
    DisplayObject* layers[] = {c2.chandelier_closeup.get(), c1.notes_puzzle.get(), c1.piano_puzzle.get()};
    for (auto* l : layers) l->setVisible(true);
    run.expectBacksHideInOrder(layers, c1);
    // leaving the piano closed its cover over the stops again
    EXPECT_TRUE(c1.door_closed->visible());
    EXPECT_TRUE(c1.view_piano_btn->visible());
    for (int k = 1; k <= 4; ++k) EXPECT_FALSE(run.stopBtn(k).visible()) << k;
    // With no inner view left, one more back step has to close the closeup itself.
    run.expectBackCloses(c1);
}

// Everything the road taps lies whole on the screen, left of the inventory
// column and clear of the back and more-games buttons, however wide the screen.
TEST(Room8, WhatTheRoadTapsIsOnScreenOnEveryWidth) {
    using Things = std::function<std::vector<DisplayObject*>(Room8Run&)>;
    // Each function shows the hidden parts of its closeup by hand instead of playing up to them,
    // then returns all that has to be tapped there. The pointers are borrowed from the closeup and
    // serve only while the run lives.
    const std::pair<int, Things> views[] = {
        {1, [](Room8Run& r) -> std::vector<DisplayObject*> {
             auto& c = r.c1();
             std::vector<DisplayObject*> v{c.btn_activate_puzzle.get(), c.piano_btn.get()};
             c.notes_puzzle->setVisible(true);
             for (auto& card : c.cards) v.push_back(card.get());
             c.key_part2->setVisible(true);
             v.push_back(c.key_part2.get());
             c.piano_puzzle->setVisible(true);
             v.push_back(c.view_piano_btn.get());
             for (auto& b : c.stopBtns) {
                 b->setVisible(true);
                 v.push_back(b.get());
             }
             c.obj_btn->setVisible(true);
             v.push_back(c.obj_btn.get());
             return v;
         }},
        {2, [](Room8Run& r) -> std::vector<DisplayObject*> {
             auto& c = r.c2();
             // The key part lies inside this inner view, so the view is shown before the part's
             // place is checked.
             c.chandelier_closeup->setVisible(true);
             return {c.ladder_btn.get(), c.chandelier_btn.get(), c.key_part1.get()};
         }},
        {3, [](Room8Run& r) -> std::vector<DisplayObject*> { return {r.c3().knife.get()}; }},
        {4, [](Room8Run& r) -> std::vector<DisplayObject*> {
             auto& c = r.c4();
             return {c.glue.get(), c.ladder.get(), c.curtain_btn.get()};
         }},
    };
    // The sizes go from 4:3 through 16:9 to 20:9; 1024 by 768 has the shape of 960 by 720 at a
    // larger scale.
    const std::pair<int, int> screens[] = {{960, 720}, {1024, 768}, {1280, 720}, {1600, 720}};
    for (auto [w, hgt] : screens) {
        Room8Run run(7, {.screenWidth = w, .screenHeight = hgt});
        run.h().seconds(1);  // the entry zoom is over
        auto check = [&](DisplayObject& o) { EXPECT_EQ(run.outOfView(o), "") << w << "x" << hgt << " " << o.name(); };
        // The scene's hot spots are checked first, while no closeup is open.
        for (int k = 1; k <= 4; ++k) check(run.hotSpot(k));
        for (const auto& [k, things] : views) {
            run.open(k);
            // The checks run while the closeup is open; afterwards back is repeated until its
            // button is gone, because inner views shown by hand take a step of their own before
            // the next closeup can open.
            for (auto* o : things(run)) check(*o);
            while (Main::backBtn) run.back();
        }
    }
}

}  // namespace room8test
