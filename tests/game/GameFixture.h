#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/Headless.h"
#include "quorvel/Game.h"
#include "quorvel/Main.h"
#include "quorvel/Room.h"
#include "quorvel/ui/Inventory.h"
#include "runtime/Library.h"

namespace fixture {

// A scene with hot spots closeup_btn_1..3 and closeup_btn_10 and `closeups` fixture closeups.
class Scene : public quorvel::Room {
public:
    Scene(int id, int numClose) : quorvel::Room("test.FixtureRoom") {
        roomId = id;
        numCloseups = numClose;
        for (auto n : {"closeup_btn_1", "closeup_btn_2", "closeup_btn_3", "closeup_btn_10"}) clickables.push_back(child(n));
        init();
    }
    void init() override {
        quorvel::Room::init();
        setAlpha(0);
        showMe();
    }
    void itemClicked(runtime::Event* e) override {
        if (roomState == "over") return;
        quorvel::Room::itemClicked(e);
    }
};

class Closeup : public runtime::MovieClip {
public:
    Closeup() : runtime::MovieClip("test.FixtureCloseup") {}
};

// Puts fixture scenes and closeups under the real class names while alive.
class FixtureRooms {
public:
    explicit FixtureRooms(int numCloseups = 10, std::vector<int> rooms = {}) {
        if (rooms.empty())
            for (int n = 1; n <= 20; ++n) rooms.push_back(n);
        for (int n : rooms) {
            guards_.push_back(std::make_unique<runtime::Library::Override>(
                "quorvel.rooms.Room" + std::to_string(n),
                [n, numCloseups] { return std::make_shared<Scene>(n, numCloseups); }));
            for (int k = 1; k <= numCloseups; ++k)
                guards_.push_back(std::make_unique<runtime::Library::Override>(
                    "quorvel.rooms.room" + std::to_string(n) + "::CloseupRoom" + std::to_string(n) + "_" + std::to_string(k),
                    [] { return std::make_shared<Closeup>(); }));
        }
    }

private:
    std::vector<std::unique_ptr<runtime::Library::Override>> guards_;
};

inline void loadFixtureArt() {
    auto& lib = runtime::Library::get();
    if (lib.symbolNames().empty()) lib.loadDirectory(lib.assetDir());
    if (!lib.hasSymbol("test.FixtureRoom")) lib.loadFile(std::string(TEST_DATA_DIR) + "/fixture-art.json");
}

// A headless run with the game started on the stage.
struct GameRun {
    explicit GameRun(backend::HeadlessOptions opts = {}, bool start = true) {
        loadFixtureArt();
        quorvel::Main::resetStatics();
        quorvel::ui::Inventory::resetStatics();
        headless.emplace(opts);
        if (start) this->start();
    }
    ~GameRun() {
        main.reset();
        headless.reset();
        quorvel::Main::resetStatics();
        quorvel::ui::Inventory::resetStatics();
    }
    void start() {
        main = runtime::Library::get().createAs<quorvel::Main>("quorvel.Main");
        h().stage().addChild(main);
    }
    backend::Headless& h() { return *headless; }
    // Enters room n as a chapter choice does.
    void enter(int n) {
        main->gotoGame();
        main->game->gotoRoom(n);
    }
    quorvel::Room& room() { return *quorvel::Game::room; }
    // Press and release on an object through the stage's hit testing, at its centre.
    void press(runtime::DisplayObject& obj) {
        auto b = obj.getBounds(nullptr);
        double x = b.x + b.width / 2, y = b.y + b.height / 2;
        h().down(x, y);
        h().up(x, y);
    }
    std::optional<backend::Headless> headless;
    std::shared_ptr<quorvel::Main> main;
};

}  // namespace fixture

namespace fixture {

// The latest play of a sound name, or nullptr.
inline const runtime::TrackingSoundService::Play* lastPlay(backend::Headless& h, const std::string& name) {
    const runtime::TrackingSoundService::Play* found = nullptr;
    for (auto& p : h.sound().plays())
        if (p.name == name) found = &p;
    return found;
}

// The volume a sound is heard at now (-1 when it is not playing).
inline double heard(backend::Headless& h, const std::string& name) {
    auto* p = lastPlay(h, name);
    return p ? h.sound().volume(p->handle) : -1;
}

inline int plays(backend::Headless& h, const std::string& name) {
    int n = 0;
    for (auto& p : h.sound().plays()) n += p.name == name;
    return n;
}

}  // namespace fixture
