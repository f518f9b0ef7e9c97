/*
 * Plays room 16 through Room16Run, pressing the clips a player would and checking clip visibility,
 * inventory contents and the exact list of sounds. The main path runs in a fixed order: door
 * pattern, door code, computer code, copy, delete, drive taken back, then the exit in closeup 3.
 * Sounds are compared by taking mark() right before an action and soundsSince() right after it, so
 * a mark placed too early pulls setup sounds into the list. Each table case builds its own
 * Room16Run, since the inventory, the back button and the current room are reached through static
 * members that one case would otherwise pass on to the next.
 */
#include <functional>

#include "Room16Fixture.h"
#include "quorvel/Game.h"
#include "quorvel/Main.h"
#include "quorvel/rooms/RewardAnimation.h"

namespace room16test {

using quorvel::Game;
using quorvel::Main;
using runtime::DisplayObject;

TEST(Room16, ThePlugPowersTheCameraOnce) {
    Room16Run run;
    run.open(1);
    // The mark comes after open(), so the expected list holds just what the press itself plays.
    auto from = run.mark();
    run.press(*run.c1().plug_btn);
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Collect"});
    EXPECT_TRUE(run.c1().plug_on->visible());
    EXPECT_TRUE(run.scene().plug_on->visible());
    // Powering the camera from closeup 1 has to reach the scene and closeup 5 as well, so all
    // three are checked after one press.
    EXPECT_FALSE(run.scene().camera_off->visible());
    // the monitor was never opened
    EXPECT_TRUE(run.c5().picture->visible());
    from = run.mark();
    run.press(*run.c1().plug_btn);
    EXPECT_TRUE(run.soundsSince(from).empty());
    // The plug plays "Collect" like a pickup, yet nothing may land in the inventory.
    EXPECT_TRUE(run.items().empty());
}

TEST(Room16, TheDriveLeavesTheDeskAndTheScene) {
    Room16Run run;
    run.open(2);
    auto& clip = *run.c2().usb_drive;
    run.press(clip);
    EXPECT_FALSE(clip.visible());
    EXPECT_FALSE(run.scene().usb_drive->visible());
    auto* item = run.item("Room16USB");
    ASSERT_NE(item, nullptr);
    // The item's position is in the inventory's own space, so the clip's place less the
    // inventory's origin means the item starts exactly over the clip. This is read before
    // settle(), while the item is still at its starting place.
    EXPECT_EQ(item->x(), clip.x() - Inventory::_instance->x());
    EXPECT_EQ(item->y(), clip.y() - Inventory::_instance->y());
    run.settle();
    // Pressing where the drive used to be must not add a second one; the list below would then
    // hold two entries.
    run.press(clip);
    EXPECT_EQ(run.items(), std::vector<std::string>{"Room16USB"});
}

TEST(Room16, HotSpotsRefuseUntilTheirNeedIsMet) {
    // setUp brings the room to just short of one condition, spot picks the clip to press, and
    // untouched looks for the effects a wrongly accepted press would have. The clips are looked up
    // through the run passed in, because every case has its own.
    struct Case {
        const char* what;
        std::function<void(Room16Run&)> setUp;
        std::function<DisplayObject&(Room16Run&)> spot;
        std::function<bool(Room16Run&)> untouched;
    };
    const Case cases[] = {
        {"the port with nothing selected",
         [](Room16Run& r) {
             // The drive is held but not selected: owning it is not enough for the port to take
             // it.
             r.openComputer();
             r.give("Room16USB");
         },
         [](Room16Run& r) -> DisplayObject& { return *r.c4().usb_btn; },
         [](Room16Run& r) { return !r.c4().USB_drive->visible() && r.has("Room16USB"); }},
        {"the port with a knob selected",
         [](Room16Run& r) {
             // Here both items are held and the wrong one is selected. The knob must also stay
             // selected after the refused press.
             r.openComputer();
             r.give("Room16USB");
             r.give("Room16s1");
             r.select("Room16s1");
         },
         [](Room16Run& r) -> DisplayObject& { return *r.c4().usb_btn; },
         [](Room16Run& r) {
             return !r.c4().USB_drive->visible() && r.has("Room16USB") && Inventory::isSelected("Room16s1");
         }},
        {"copying with no drive in",
         [](Room16Run& r) {
             r.openComputer();
             r.enterComputerCode("39731");
             // The copy button shows only after the screen has changed. Without this wait the
             // press could fail because the button is hidden, and the missing drive would go
             // untested.
             r.h().seconds(0.6);
         },
         [](Room16Run& r) -> DisplayObject& { return *r.c4().copy_btn; },
         [](Room16Run& r) { return !r.c4().usb_light->visible() && r.c4().copy_btn->visible(); }},
        {"taking the drive back before the report is gone",
         [](Room16Run& r) {
             // Copied but not deleted is the last state in which the port must keep the drive. The
             // inventory is empty here because the drive is in the port, so an empty list
             // afterwards proves it was not handed back.
             r.openComputer();
             r.putDriveIn();
             r.enterComputerCode("39731");
             r.h().seconds(0.6);
             r.press(*r.c4().copy_btn);
         },
         [](Room16Run& r) -> DisplayObject& { return *r.c4().usb_btn; },
         [](Room16Run& r) {
             return r.c4().USB_drive->visible() && !r.c4().room16Complete && r.items().empty() &&
                    Inventory::enabled;
         }},
        {"the exit before the report is taken",
         [](Room16Run& r) { r.open(3); },
         [](Room16Run& r) -> DisplayObject& { return *r.c3().exit_btn; },
         [](Room16Run& r) { return r.scene().roomState == "play" && Main::backBtn && r.c3().parent(); }},
    };
    for (const auto& c : cases) {
        Room16Run run;
        c.setUp(run);
        // Taken after setUp, whose own presses make sounds that must not count against the
        // refusal.
        auto from = run.mark();
        run.press(c.spot(run));
        EXPECT_TRUE(c.untouched(run)) << c.what;
        EXPECT_TRUE(run.soundsSince(from).empty()) << c.what;
    }
}

TEST(Room16, TheComputerTakesItsCodeWithOrWithoutTheDrive) {
    // Both orders must end the same way: the drive put in before the code, or after the screen has
    // changed.
    for (bool driveFirst : {false, true}) {
        Room16Run run;
        run.openComputer();
        auto& c = run.c4();
        if (driveFirst) run.putDriveIn();
        // One tap short of the code: the last wheel shows 0, and a single press further down turns
        // it to 1, making 39731.
        run.enterComputerCode("39730");
        EXPECT_FALSE(c.codeAccepted());
        auto from = run.mark();
        run.press(*c.wheels[4]);
        // The code is checked on every wheel tap with no confirm button, so the completing tap
        // gives the wheel's click and then the acceptance sound.
        EXPECT_EQ(run.soundsSince(from), (std::vector<std::string>{"UICLICK", "Blip"})) << driveFirst;
        ASSERT_TRUE(c.codeAccepted());
        // the wheels are dead and still show the code until the screen changes
        from = run.mark();
        // A live wheel would go from 3 to 4 here and break the code that was just accepted.
        run.press(*c.wheels[0]);
        EXPECT_TRUE(run.soundsSince(from).empty());
        EXPECT_EQ(c.digits[0]->text(), "3");
        EXPECT_FALSE(c.copy_btn->visible());
        run.h().seconds(0.6);
        for (auto& w : c.wheels) EXPECT_FALSE(w->visible());
        EXPECT_FALSE(c.code_screen->visible());
        EXPECT_TRUE(c.screen2->visible());
        EXPECT_TRUE(c.reports_screen->visible());
        EXPECT_TRUE(c.gangster_video->visible());
        ASSERT_TRUE(c.copy_btn->visible());
        if (!driveFirst) {
            // With the port still empty, this copy must do nothing; the button has to stay usable
            // so that the same press works once the drive is in.
            run.press(*c.copy_btn);
            EXPECT_FALSE(c.usb_light->visible());
            run.putDriveIn();
        }
        from = run.mark();
        run.press(*c.copy_btn);
        EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Blip"}) << driveFirst;
        EXPECT_TRUE(c.usb_light->visible());
        EXPECT_FALSE(c.copy_btn->visible());
        EXPECT_TRUE(c.delete_btn->visible());
        from = run.mark();
        run.press(*c.delete_btn);
        EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Blip"});
        EXPECT_TRUE(c.reportDeleted);
        EXPECT_TRUE(c.file_missing->visible());
        EXPECT_FALSE(c.gangster_video->visible());
        EXPECT_FALSE(c.delete_btn->visible());
        EXPECT_TRUE(c.no_file->visible());
    }
}

TEST(Room16, TheReportsComeUpEvenWithTheComputerClosed) {
    Room16Run run;
    run.openComputer();
    run.enterComputerCode("39731");
    // The first back hides the computer layer and the second takes the closeup off the scene, both
    // while the screen change is still pending.
    run.back();
    run.back();
    // The pending change has to run to its end although its closeup is no longer on show, or the
    // player would come back to a dead code screen.
    run.h().seconds(0.6);
    EXPECT_TRUE(run.c4().screen2->visible());
    EXPECT_TRUE(run.c4().copy_btn->visible());
}

TEST(Room16, TheUnlockedDoorLeadsToTheComputer) {
    Room16Run run;
    run.unlockDoor();
    auto& c = run.c4();
    EXPECT_FALSE(c.codePzl->visible());
    EXPECT_TRUE(c.door_open->visible());
    EXPECT_FALSE(c.panel_bg1->visible());
    EXPECT_FALSE(c.panel_bg2->visible());
    EXPECT_TRUE(c.screen1->visible());
    EXPECT_TRUE(run.scene().door1_open->visible());
    auto from = run.mark();
    // The button that brought up the code panel now leads to the computer; the panel must stay
    // hidden.
    run.press(*c.unlock_btn);
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Click"});
    EXPECT_TRUE(c.computer_closeup->visible());
    EXPECT_FALSE(c.codePzl->visible());
    // the wheels answer as soon as the computer shows
    from = run.mark();
    run.press(*c.wheels[2]);
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"UICLICK"});
    // The wheel started at 0, so one tap shows 1, which proves that the tap was counted and not
    // just heard.
    EXPECT_EQ(c.digits[2]->text(), "1");
}

TEST(Room16, TheReportGoesToTheFirstFreeSlot) {
    struct Case {
        std::vector<std::string> held;
        // slot is the index of the first free place, which equals the number of items held.
        // specialY goes up by 90 or 91 a slot: 49, 139, 230, 320.
        int slot, specialY;
    };
    const Case cases[] = {
        {{}, 0, 49},
        {{"Room16s1"}, 1, 139},
        {{"Room16s1", "Room16s2"}, 2, 230},
        {{"Room16s1", "Room16s2", "Room16USB"}, 3, 320},
    };
    for (const auto& c : cases) {
        Room16Run run;
        run.deleteReport();
        // The items are given after deleteReport(), which leaves the inventory empty with the
        // drive in the port. The "Room16USB" in the last case is therefore just a filler for the
        // third slot.
        for (auto& t : c.held) run.give(t);
        ASSERT_TRUE(Inventory::enabled);
        auto& c4 = run.c4();
        auto from = run.mark();
        run.press(*c4.usb_btn);
        EXPECT_EQ(run.soundsSince(from), (std::vector<std::string>{"succ", "Collect"}));
        ASSERT_TRUE(Inventory::items[c.slot]);
        EXPECT_EQ(Inventory::items[c.slot]->type, "objRoom16");
        // The report starts at x 520 on the stage, turned into the inventory's space by taking off
        // its origin.
        EXPECT_EQ(Inventory::items[c.slot]->x(), 520 - Inventory::_instance->x());
        run.expectFrozenAt(c.specialY);
        EXPECT_TRUE(c4.room16Complete);
        EXPECT_FALSE(c4.USB_drive->visible());
        EXPECT_FALSE(c4.usb_light->visible());
        // Taking the report also changes the scene and closeup 3, though closeup 4 is the one
        // open; the open door there is what the exit later relies on.
        EXPECT_TRUE(run.scene().file_not_found->visible());
        EXPECT_TRUE(run.scene().door2_open->visible());
        EXPECT_TRUE(run.c3().door_open->visible());
        EXPECT_TRUE(run.c3().no_file->visible());
        // the port is done
        from = run.mark();
        run.press(*c4.usb_btn);
        EXPECT_TRUE(run.soundsSince(from).empty());

        auto& anim = *c4.animation;
        run.expectRewardGrows(anim, *c4.room16Target);
        // Long enough for the reward to finish by itself: it must both hide its clip and stop
        // running.
        run.h().seconds(4.2);
        EXPECT_FALSE(anim.visible());
        EXPECT_FALSE(c4.reward()->running());
    }
}

TEST(Room16, BackHidesTheOpenLayerFirst) {
    struct Case {
        const char* what;
        int closeup;
        std::function<std::vector<DisplayObject*>(Room16Run&)> layers;  // in the order back hides them
    };
    const Case cases[] = {
        {"the dial lock", 3, [](Room16Run& r) { return std::vector<DisplayObject*>{r.c3().circPzl.get()}; }},
        {"the door panel over the computer", 4,
         [](Room16Run& r) {
             return std::vector<DisplayObject*>{r.c4().codePzl.get(), r.c4().computer_closeup.get()};
         }},
    };
    for (const auto& c : cases) {
        Room16Run run;
        run.open(c.closeup);
        auto layers = c.layers(run);
        // Layers are switched on directly instead of being reached by play, so the panel and the
        // computer are up together and the order in which back removes them can be seen.
        for (auto* l : layers) l->setVisible(true);
        auto& view = *run.room().closeups[c.closeup - 1];
        for (auto* l : layers) {
            auto from = run.mark();
            run.back();
            EXPECT_FALSE(l->visible()) << c.what << ": " << l->name();
            // Hiding a layer must not close the view under it, so the closeup still has the scene
            // as its parent.
            EXPECT_EQ(view.parent(), &run.scene()) << c.what << ": " << l->name();
            EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Click"}) << c.what;
        }
        // With no layer left, one more back takes the closeup off the scene. For closeup 4 that is
        // the third press, for closeup 3 the second.
        run.back();
        EXPECT_EQ(view.parent(), nullptr) << c.what;
        EXPECT_FALSE(Main::backBtn) << c.what;
    }
}

TEST(Room16, TheExitOpensOnceTheReportIsTaken) {
    Room16Run run;
    run.deleteReport();
    run.press(*run.c4().usb_btn);
    // Lets the reward animation run out before going back.
    run.h().seconds(6);
    run.back();
    run.back();
    run.open(3);
    auto from = run.mark();
    run.press(*run.c3().exit_btn);
    EXPECT_EQ(run.scene().roomState, "over");
    EXPECT_TRUE(Inventory::enabled);
    EXPECT_FALSE(Main::backBtn);
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Success"});
    EXPECT_EQ(run.main->gameInfo()["curChapter"], 16);
    // The room state turns to "over" at once, but the room itself changes after a delay that 0.9 s
    // covers.
    run.h().seconds(0.9);
    EXPECT_EQ(Game::_instance->currentRoom, 17);
    // The report belongs to room 16 and must not be carried into room 17.
    EXPECT_TRUE(run.items().empty());
}

TEST(Room16, LeavingMidWayLeavesNothingRunning) {
    struct Case {
        const char* moment;
        // watch is called while room 16 is still there and returns a reading that holds its own
        // handles to the clips, so it can be taken again after the room has been left.
        std::function<void(Room16Run&)> upTo;
        // what would still change if the room's work outlived it
        std::function<std::function<double()>(Room16Run&)> watch;
    };
    auto value = [](std::function<double()> f) { return f; };
    const Case cases[] = {
        {"a dial held, its lamp lighting",
         [](Room16Run& r) {
             r.openDials();
             // Placing the dial by hand saves a long drag, but setting the rotation does not test
             // the window; the nudge below is the pointer move that does.
             r.dial(1).setRotation(-134);
             r.pressDial(1);
             r.nudge(1);
         },
         [&](Room16Run& r) {
             auto d = r.c3().circPzl->dials[0];
             auto l = r.c3().circPzl->lamps[0];
             return value([d, l] { return d->rotation() + l->alpha(); });
         }},
        {"the pause after the pattern",
         [](Room16Run& r) {
             r.open(4);
             r.press(*r.c4().unlock_btn);
             // The squares are tapped here without solvePattern(), whose 0.6 s wait would let the
             // pause run out before the room is left.
             r.tapSquares({2, 3, 4, 6, 7, 8, 10, 11, 13, 14, 15});
         },
         [&](Room16Run& r) {
             auto grid = r.c4().codePzl->grid;
             return value([grid] { return grid->visible() ? 1.0 : 0.0; });
         }},
        {"a wrong door code on show",
         [](Room16Run& r) {
             r.solvePattern();
             r.tryDoorCode("1111");
         },
         [&](Room16Run& r) {
             auto t = r.c4().codePzl->digits[0];
             return value([t] { return double(t->text()[0]); });
         }},
        {"the computer's code just taken",
         [](Room16Run& r) {
             r.openComputer();
             // No wait follows, so the copy button is still hidden; if it showed up later, the
             // reading would go from 0 to 1.
             r.enterComputerCode("39731");
         },
         [&](Room16Run& r) {
             auto copy = r.c4().copy_btn;
             return value([copy] { return copy->visible() ? 1.0 : 0.0; });
         }},
        {"the reward animation",
         [](Room16Run& r) {
             r.deleteReport();
             r.press(*r.c4().usb_btn);
             r.h().frames(30);
         },
         [&](Room16Run& r) {
             auto star = r.c4().animation->child("star");
             return value([star] { return star->rotation() + star->alpha(); });
         }},
        {"the zoom dial held",
         [](Room16Run& r) {
             r.readyMonitor();
             // Pressed and never let go, so the dial would follow later pointer moves if its
             // listener outlived the room.
             r.downOn(*r.c5().zoomer);
         },
         [&](Room16Run& r) {
             auto z = r.c5().zoomer;
             auto pic = r.c5().picture;
             return value([z, pic] { return z->rotation() + pic->scaleX(); });
         }},
        {"a focus knob held half way down",
         [](Room16Run& r) {
             r.readyMonitor();
             auto b = r.c5().knob2->getBounds(nullptr);
             r.h().down(b.x + 20, b.y + 20);
             r.h().move(b.x + 20, b.y + 120);
         },
         [&](Room16Run& r) {
             auto k = r.c5().knob2;
             return value([k] { return k->y(); });
         }},
    };
    for (const auto& c : cases) {
        Room16Run run;
        c.upTo(run);
        // the closeups outlive their scene here, so only cancelling can stop their work
        auto keep = run.scene().closeups;
        auto watched = c.watch(run);
        auto zoomer = run.c5().zoomer;
        run.enter(17);
        // Read after room 17 is entered, so whatever leaving itself changes does not count, just
        // what moves afterwards.
        double before = watched();
        auto p = zoomer->localToGlobal({0, 0});
        // The pointer passes near the zoom dial at about -45, -63 and -72 degrees from its centre,
        // so a dial still listening would turn. The moves also drag at anything else left held.
        for (double dy : {30.0, 60.0, 90.0}) run.h().move(p.x + 30, p.y - dy);
        // Longer than the 6 s given to the reward above, so any timer or tween left behind has
        // time to show itself.
        run.h().seconds(7);
        EXPECT_EQ(watched(), before) << c.moment;
        EXPECT_EQ(Game::_instance->currentRoom, 17) << c.moment;
    }
}

}  // namespace room16test
