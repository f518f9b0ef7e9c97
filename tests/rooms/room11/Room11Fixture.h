#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/GameFixture.h"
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
struct Room11Run : fixture::GameRun {
    fixture::FixtureRooms next{3, {12}};

    // chaptersDone: the save record's chapter count before the room is entered
    explicit Room11Run(int chaptersDone = 10) {
        main->gameInfo()["curChapter"] = chaptersDone;
        enter(11);
        h().seconds(1.1);
        press(*main->game->intro->introText);
        h().frames(1);
    }

    quorvel::rooms::Room11& scene() { return *quorvel::rooms::Room11::_instance; }
    template <class T>
    T& closeup(int k) {
        return dynamic_cast<T&>(*scene().closeups.at(k - 1));
    }
    quorvel::rooms::room11::CloseupRoom11_1& c1() { return closeup<quorvel::rooms::room11::CloseupRoom11_1>(1); }
    quorvel::rooms::room11::CloseupRoom11_2& c2() { return closeup<quorvel::rooms::room11::CloseupRoom11_2>(2); }
    quorvel::rooms::room11::CloseupRoom11_3& c3() { return closeup<quorvel::rooms::room11::CloseupRoom11_3>(3); }
    quorvel::rooms::room11::CloseupRoom11_4& c4() { return closeup<quorvel::rooms::room11::CloseupRoom11_4>(4); }
    quorvel::rooms::room11::CloseupRoom11_5& c5() { return closeup<quorvel::rooms::room11::CloseupRoom11_5>(5); }

    // Presses the scene's hot spot of closeup k.
    void open(int k) { press(*scene().child("closeup_btn_" + std::to_string(k))); }
    void back() {
        ASSERT_TRUE(quorvel::Main::backBtn) << "no back button";
        press(*quorvel::Main::backBtn);
    }
    // A press on obj released somewhere else: no click.
    void pressAndSlideOff(runtime::DisplayObject& obj) {
        auto b = obj.getBounds(nullptr);
        h().down(b.x + b.width / 2, b.y + b.height / 2);
        h().up(b.x + b.width + 40, b.y + b.height + 40);
    }

    // Test set-up: an item put straight into the inventory, landed and tappable.
    void give(const std::string& type) {
        Inventory::addItem(type);
        h().seconds(0.7);
    }
    quorvel::ui::InventoryItem* item(const std::string& type) {
        for (auto& it : Inventory::items)
            if (it && it->type == type) return it.get();
        return nullptr;
    }
    bool has(const std::string& type) { return item(type) != nullptr; }
    std::vector<std::string> items() {
        std::vector<std::string> v;
        for (auto& it : Inventory::items)
            if (it) v.push_back(it->type);
        return v;
    }
    // Taps the item in its slot.
    void select(const std::string& type) {
        auto* it = item(type);
        ASSERT_NE(it, nullptr) << "no item " << type;
        press(*it);
    }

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

    size_t mark() { return h().sound().plays().size(); }
    std::vector<std::string> soundsSince(size_t from) {
        std::vector<std::string> v;
        auto& plays = h().sound().plays();
        for (size_t i = from; i < plays.size(); ++i) v.push_back(plays[i].name);
        return v;
    }
    bool playedSince(size_t from, const std::string& name) {
        auto v = soundsSince(from);
        return std::find(v.begin(), v.end(), name) != v.end();
    }
};

}  // namespace room11test
