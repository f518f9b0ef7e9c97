#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "game/GameFixture.h"
#include "quorvel/Main.h"
#include "quorvel/ui/IntroScreen.h"
#include "quorvel/ui/Inventory.h"
#include "quorvel/ui/InventoryItem.h"

namespace fixture {

// What every room's tests do: enter the room as a chapter choice does (its
// brief dismissed, for rooms from 2 on), open closeups, give, select and find
// items, press and drag through the stage's hit testing, and read the sounds.
struct RoomRun : GameRun {
    // chaptersDone: the save record's chapter count before the room is entered
    explicit RoomRun(int n, int chaptersDone = 0, backend::HeadlessOptions opts = {}) : GameRun(opts) {
        main->gameInfo()["curChapter"] = chaptersDone;
        enter(n);
        if (n > 1) {
            h().seconds(1.1);
            press(*main->game->intro->introText);
            h().frames(1);
        }
    }

    template <class T>
    T& closeup(int k) {
        return room().closeup<T>(k);
    }
    runtime::DisplayObject& hotSpot(int k) { return *room().child("closeup_btn_" + std::to_string(k)); }
    // Presses the scene's hot spot of closeup k.
    void open(int k) { press(hotSpot(k)); }
    void back() {
        ASSERT_TRUE(quorvel::Main::backBtn) << "no back button";
        press(*quorvel::Main::backBtn);
    }
    // Items fly 0.6 s before they take taps.
    void settle() { h().seconds(0.7); }

    // ---- pointer
    void pressAt(double x, double y) {
        h().down(x, y);
        h().up(x, y);
    }
    // Presses obj at a point the stage's hit testing gives to it (or to one of its
    // children); false when every point of it is covered.
    bool tap(runtime::DisplayObject& obj) {
        auto* stage = &h().stage();
        auto b = obj.getBounds(nullptr);
        auto reaches = [&](double x, double y) {
            for (auto* o = stage->hitTest(x, y); o; o = o->parent())
                if (o == &obj) return true;
            return false;
        };
        double cx = b.x + b.width / 2, cy = b.y + b.height / 2;
        if (reaches(cx, cy)) return pressAt(cx, cy), true;
        for (int i = 1; i < 12; ++i)
            for (int j = 1; j < 12; ++j) {
                double x = b.x + b.width * i / 12, y = b.y + b.height * j / 12;
                if (reaches(x, y)) return pressAt(x, y), true;
            }
        return false;
    }
    // What keeps obj from being seen whole: "" when it lies on the screen, left
    // of the inventory column and clear of the back and more-games buttons.
    std::string outOfView(runtime::DisplayObject& o) {
        auto b = o.getBounds(nullptr);
        auto area = h().stage().visibleArea();
        double column = quorvel::ui::Inventory::_instance->shadow->getBounds(nullptr).x;
        auto apart = [&](const runtime::Rect& r) {
            return b.x >= r.x + r.width || b.x + b.width <= r.x || b.y + b.height <= r.y || b.y >= r.y + r.height;
        };
        if (b.x < area.x || b.y < area.y || b.y + b.height > area.y + area.height) return "off the screen";
        if (b.x + b.width > column) return "under the inventory column";
        if (quorvel::Main::backBtn && !apart(quorvel::Main::backBtn->getBounds(nullptr))) return "under the back button";
        if (!apart(quorvel::ui::Inventory::_instance->moreGames->getBounds(nullptr))) return "under the more-games button";
        return "";
    }
    // Some point of obj that the screen shows, left of the inventory column and
    // off the back button, takes the stage's press.
    bool reachable(runtime::DisplayObject& o) {
        auto& stage = h().stage();
        auto area = stage.visibleArea();
        double column = quorvel::ui::Inventory::_instance->shadow->getBounds(nullptr).x;
        auto back = quorvel::Main::backBtn ? quorvel::Main::backBtn->getBounds(nullptr) : runtime::Rect{};
        auto b = o.getBounds(nullptr);
        for (int i = 1; i < 16; ++i)
            for (int j = 1; j < 16; ++j) {
                double x = b.x + b.width * i / 16, y = b.y + b.height * j / 16;
                bool onScreen = x > area.x && x < column && y > area.y && y < area.y + area.height;
                bool underBack = x >= back.x && x <= back.x + back.width && y >= back.y && y <= back.y + back.height;
                if (!onScreen || underBack) continue;
                for (auto* hit = stage.hitTest(x, y); hit; hit = hit->parent())
                    if (hit == &o) return true;
            }
        return false;
    }
    // The special slot stands at y and the inventory is frozen: the target hand-over's mark.
    template <class Label = const char*>
    void expectFrozenAt(int y, const Label& label = "") {
        EXPECT_EQ(quorvel::ui::Inventory::_instance->bgSpecial->y(), y) << label;
        EXPECT_TRUE(quorvel::ui::Inventory::_instance->bgSpecial->visible()) << label;
        EXPECT_FALSE(quorvel::ui::Inventory::enabled) << label;
    }
    // The item of that type flew in from (x, y) of the play area.
    void expectFlewFrom(const std::string& type, double x, double y) {
        auto* it = item(type);
        ASSERT_NE(it, nullptr) << "no item " << type;
        EXPECT_EQ(it->x(), int(x) - quorvel::ui::Inventory::_instance->x()) << type;
        EXPECT_EQ(it->y(), int(y) - quorvel::ui::Inventory::_instance->y()) << type;
    }

    // The reward animation runs and, 1.8 s on, has grown the target to its resting scale.
    void expectRewardGrows(const runtime::DisplayObject& animation, const runtime::DisplayObject& target) {
        EXPECT_TRUE(animation.visible());
        h().seconds(1.8);
        EXPECT_DOUBLE_EQ(target.scaleX(), 0.8);
    }

    // What moves while the reward animation runs, for expectLeavingStopsEverything.
    static std::function<double()> rewardWatch(runtime::Container& animation) {
        auto star = animation.child("star");
        return [star] { return star->rotation() + star->alpha(); };
    }

    // Leaves for room `next` as a chapter choice does and lets 7 s pass: what
    // `watch` reads of the room left behind must not change. (Keep its closeups
    // alive meanwhile: then only the cancelling can stop their work.)
    void expectLeavingStopsEverything(const std::function<double()>& watch, int next, const std::string& moment) {
        enter(next);
        // nor does anything of it listen on the stage for a pointer still held
        for (auto* type : {&runtime::MouseEvent::MOUSE_MOVE, &runtime::MouseEvent::MOUSE_UP})
            EXPECT_FALSE(h().stage().hasEventListener(*type)) << moment << ": " << *type;
        double before = watch();
        h().seconds(7);
        EXPECT_EQ(watch(), before) << moment;
        h().up(600, 400);
        EXPECT_EQ(watch(), before) << moment << ", after a release";
        EXPECT_EQ(quorvel::Game::_instance->currentRoom, next) << moment;
    }

    // The layered back: each back hides the next of `layers`, in order, with a
    // click, while `closeup` stays open; one back more closes the closeup too.
    template <class Layers>
    void expectBacksHideInOrder(const Layers& layers, runtime::DisplayObject& closeup) {
        for (auto* l : layers) {
            auto from = mark();
            back();
            EXPECT_FALSE(l->visible()) << l->name();
            EXPECT_EQ(closeup.parent(), &room()) << l->name();
            EXPECT_EQ(soundsSince(from), std::vector<std::string>{"Click"}) << l->name();
        }
    }
    void expectBackCloses(runtime::DisplayObject& closeup) {
        back();
        EXPECT_EQ(closeup.parent(), nullptr);
        EXPECT_FALSE(quorvel::Main::backBtn);
    }

    // A press on obj released somewhere else: no click.
    void pressAndSlideOff(runtime::DisplayObject& obj) {
        auto b = obj.getBounds(nullptr);
        h().down(b.x + b.width / 2, b.y + b.height / 2);
        h().up(b.x + b.width + 40, b.y + b.height + 40);
    }
    // Pointer input at points of the scene's space (which closeups and overlays share).
    runtime::Point stageAt(double x, double y) { return room().localToGlobal({x, y}); }
    void downAt(double x, double y) { auto p = stageAt(x, y); h().down(p.x, p.y); }
    void moveAt(double x, double y) { auto p = stageAt(x, y); h().move(p.x, p.y); }
    void upAt(double x, double y) { auto p = stageAt(x, y); h().up(p.x, p.y); }
    void downOn(runtime::DisplayObject& o) {
        auto b = o.getBounds(nullptr);
        h().down(b.x + b.width / 2, b.y + b.height / 2);
    }
    // Drags a piece by (dx, dy) scene units, released where the pointer ends.
    void dragBy(runtime::DisplayObject& piece, double dx, double dy) {
        auto p = piece.parent()->localTo(&room(), {piece.x(), piece.y()});
        downAt(p.x, p.y);
        moveAt(p.x + dx, p.y + dy);
        upAt(p.x + dx, p.y + dy);
    }
    // A point at `deg` degrees and radius r about a centre, all in scene space.
    void moveAround(double cx, double cy, double r, double deg) {
        double a = deg * M_PI / 180;
        moveAt(cx + r * std::cos(a), cy + r * std::sin(a));
    }

    // ---- inventory
    // Test set-up: an item put straight into the inventory, landed and tappable.
    void give(const std::string& type) {
        quorvel::ui::Inventory::addItem(type);
        settle();
    }
    quorvel::ui::InventoryItem* item(const std::string& type) {
        for (auto& it : quorvel::ui::Inventory::items)
            if (it && it->type == type) return it.get();
        return nullptr;
    }
    bool has(const std::string& type) { return item(type) != nullptr; }
    std::vector<std::string> items() {
        std::vector<std::string> v;
        for (auto& it : quorvel::ui::Inventory::items)
            if (it) v.push_back(it->type);
        return v;
    }
    // Taps the item in its slot (with another selected, the two may combine).
    void select(const std::string& type) {
        auto* it = item(type);
        ASSERT_NE(it, nullptr) << "no item " << type;
        press(*it);
    }

    // ---- sounds
    size_t mark() { return h().sound().plays().size(); }
    std::vector<std::string> soundsSince(size_t from) {
        std::vector<std::string> v;
        auto& plays = h().sound().plays();
        for (size_t i = from; i < plays.size(); ++i) v.push_back(plays[i].name);
        return v;
    }
    // How often the sound started since the mark.
    int playedSince(size_t from, const std::string& name) {
        int n = 0;
        for (auto& s : soundsSince(from)) n += s == name;
        return n;
    }
};

}  // namespace fixture
