/*
 * Gives the room 20 tests a run that starts in room 20 and hands out the scene and its five
 * closeups. Each accessor goes through Room20::_instance at the moment of the call, so none may be
 * used once the room has been left and that pointer is null.
 */
#pragma once
#include "game/RoomFixture.h"
#include "quorvel/rooms/Room20.h"
#include "quorvel/rooms/room20/ChemicalPuzzle.h"
#include "quorvel/rooms/room20/CloseupRoom20_1.h"
#include "quorvel/rooms/room20/CloseupRoom20_2.h"
#include "quorvel/rooms/room20/CloseupRoom20_3.h"
#include "quorvel/rooms/room20/CloseupRoom20_4.h"
#include "quorvel/rooms/room20/CloseupRoom20_5.h"
#include "quorvel/rooms/room20/InjectorPuzzle.h"
#include "quorvel/rooms/room20/UnlockPuzzle.h"
#include "quorvel/ui/IntroScreen.h"
#include "quorvel/ui/InventoryItem.h"

namespace room20test {

using quorvel::rooms::Room20;
using quorvel::ui::Inventory;

// Room 20 entered from the chapter list, its brief dismissed.
struct Room20Run : fixture::RoomRun {
    // The playthrough tests pass 19 and 20 here, and both finish with curChapter at 20.
    explicit Room20Run(int chaptersDone = 0) : RoomRun(20, chaptersDone) {}
    Room20& scene() { return *Room20::_instance; }
    quorvel::rooms::room20::CloseupRoom20_1& c1() { return scene().closeup1(); }
    quorvel::rooms::room20::CloseupRoom20_2& c2() { return scene().closeup2(); }
    quorvel::rooms::room20::CloseupRoom20_3& c3() { return scene().closeup3(); }
    quorvel::rooms::room20::CloseupRoom20_4& c4() { return scene().closeup4(); }
    quorvel::rooms::room20::CloseupRoom20_5& c5() { return scene().closeup5(); }
};

}  // namespace room20test
