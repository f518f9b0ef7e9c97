#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/RoomFixture.h"
#include "quorvel/Main.h"
#include "quorvel/rooms/Room11.h"
#include "quorvel/rooms/room11/CloseupRoom11_1.h"
#include "quorvel/rooms/room11/CloseupRoom11_2.h"
#include "quorvel/rooms/room11/CloseupRoom11_3.h"
#include "quorvel/rooms/room11/CloseupRoom11_4.h"
#include "quorvel/rooms/room11/CloseupRoom11_5.h"
#include "quorvel/rooms/room11/ElectricPuzzle.h"
#include "quorvel/rooms/room11/PowerPuzzle.h"
#include "quorvel/ui/IntroScreen.h"
#include "quorvel/ui/Inventory.h"
#include "quorvel/ui/InventoryItem.h"

namespace room11test {

using quorvel::ui::Inventory;

// Room 11 entered from a fresh start with its brief dismissed; room 12 is a fixture scene.
struct Room11Run : fixture::RoomRun {
    fixture::FixtureRooms next{3, {12}};

    explicit Room11Run(int chaptersDone = 10) : RoomRun(11, chaptersDone) {}

    quorvel::rooms::Room11& scene() { return *quorvel::rooms::Room11::_instance; }
    quorvel::rooms::room11::CloseupRoom11_1& c1() { return closeup<quorvel::rooms::room11::CloseupRoom11_1>(1); }
    quorvel::rooms::room11::CloseupRoom11_2& c2() { return closeup<quorvel::rooms::room11::CloseupRoom11_2>(2); }
    quorvel::rooms::room11::CloseupRoom11_3& c3() { return closeup<quorvel::rooms::room11::CloseupRoom11_3>(3); }
    quorvel::rooms::room11::CloseupRoom11_4& c4() { return closeup<quorvel::rooms::room11::CloseupRoom11_4>(4); }
    quorvel::rooms::room11::CloseupRoom11_5& c5() { return closeup<quorvel::rooms::room11::CloseupRoom11_5>(5); }

    // The panel view with its cover gone (a yellow bucket put straight into the
    // inventory) and the lamps all lit through the stage, just before the door opens.
    void lightLamps() {
        open(1);
        press(*c1().panel_btn);
        give("Room8BcktYellow");
        select("Room8BcktYellow");
        press(*c1().wire_puzzle_btn);
        press(*c1().wire_puzzle_btn);
        for (int k : {1, 2, 4, 5, 6, 7}) press(*c1().electricPuzzle->buttons[k - 1]);
    }
    // On to the open cage view.
    void reachCage() {
        lightLamps();
        h().seconds(0.9);
        press(*c1().cage_closeup_btn);
    }
    // From the cage view: the valve puzzle opened and solved (the last valve still turning).
    void solveValves() {
        press(*c1().unlock_cage_btn);
        for (int k : {2, 3, 1, 1}) press(*c1().powerPuzzle->valves[k - 1]);
    }
};

}  // namespace room11test
