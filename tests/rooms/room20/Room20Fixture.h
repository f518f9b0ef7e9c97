#pragma once
#include <cmath>
#include <string>

#include "game/GameFixture.h"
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
struct Room20Run : fixture::GameRun {
    explicit Room20Run(int chaptersDone = 0) {
        main->gameInfo()["curChapter"] = chaptersDone;
        enter(20);
        h().seconds(1.1);
        press(*main->game->intro->introText);
        h().frames(1);
    }
    Room20& scene() { return *Room20::_instance; }
    quorvel::rooms::room20::CloseupRoom20_1& c1() { return scene().closeup1(); }
    quorvel::rooms::room20::CloseupRoom20_2& c2() { return scene().closeup2(); }
    quorvel::rooms::room20::CloseupRoom20_3& c3() { return scene().closeup3(); }
    quorvel::rooms::room20::CloseupRoom20_4& c4() { return scene().closeup4(); }
    quorvel::rooms::room20::CloseupRoom20_5& c5() { return scene().closeup5(); }

    void open(int k) { press(*scene().child("closeup_btn_" + std::to_string(k))); }
    void back() { press(*quorvel::Main::backBtn); }
    // Items fly 0.6 s before they take taps.
    void settle() { h().frames(40); }

    quorvel::ui::InventoryItem* item(const std::string& type) {
        for (auto& it : Inventory::items)
            if (it && it->type == type) return it.get();
        return nullptr;
    }
    bool has(const std::string& type) { return item(type) != nullptr; }
    void select(const std::string& type) {
        auto* it = item(type);
        ASSERT_TRUE(it) << type;
        press(*it);
        ASSERT_EQ(Inventory::getSelectedType(), type);
    }

    // Pointer input at points of the scene's space (which closeups and overlays share).
    runtime::Point stageAt(double x, double y) { return scene().localToGlobal({x, y}); }
    void downAt(double x, double y) { auto p = stageAt(x, y); h().down(p.x, p.y); }
    void moveAt(double x, double y) { auto p = stageAt(x, y); h().move(p.x, p.y); }
    void upAt(double x, double y) { auto p = stageAt(x, y); h().up(p.x, p.y); }
    void downOn(runtime::DisplayObject& o) {
        auto b = o.getBounds(nullptr);
        h().down(b.x + b.width / 2, b.y + b.height / 2);
    }
    // Drags a piece by (dx, dy) scene units, released where the pointer ends.
    void dragBy(runtime::DisplayObject& piece, double dx, double dy) {
        auto p = piece.parent()->localTo(&scene(), {piece.x(), piece.y()});
        downAt(p.x, p.y);
        moveAt(p.x + dx, p.y + dy);
        upAt(p.x + dx, p.y + dy);
    }
    // A point at `deg` degrees and radius r about a centre, all in scene space.
    void moveAround(double cx, double cy, double r, double deg) {
        double a = deg * M_PI / 180;
        moveAt(cx + r * std::cos(a), cy + r * std::sin(a));
    }

    size_t mark() { return h().sound().plays().size(); }
    int playedSince(size_t from, const std::string& name) {
        int n = 0;
        auto& plays = h().sound().plays();
        for (size_t i = from; i < plays.size(); ++i)
            if (plays[i].name == name) ++n;
        return n;
    }
};

}  // namespace room20test
