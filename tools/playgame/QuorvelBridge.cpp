// The runner's view of the game, through the game's own classes.
#include <memory>

#include "backend/Headless.h"
#include "playgame/QuorvelBridge.h"
#include "quorvel/Game.h"
#include "quorvel/Main.h"
#include "quorvel/Room.h"
#include "quorvel/ui/ChapterMenu.h"
#include "quorvel/ui/EndScreen.h"
#include "quorvel/ui/HowToPlay.h"
#include "quorvel/ui/IntroScreen.h"
#include "quorvel/ui/MainMenu.h"
#include "quorvel/ui/MoreMenu.h"
#include "quorvel/ui/OptionsMenu.h"
#include "quorvel/ui/WalktroughScreen.h"
#include "quorvel/ui/Inventory.h"
#include "quorvel/ui/InventoryItem.h"
#include "runtime/Library.h"
#include "runtime/Runtime.h"

namespace {

using quorvel::Game;
using quorvel::Main;
using runtime::DisplayObject;

// Keeps only a weak link to the `Main` of the last start and the Amazon switch; answers are read
// from the live objects at each call. Before `start`, or once the stage has let `Main` go, `root`
// gives nullptr and the numbers are 0.
class QuorvelBridge : public play::GameBridge {
public:
    void start(backend::Headless& headless) override {
        // Set before the object is created, so its construction already sees the flag. Assigning
        // false as well keeps an earlier start's value from carrying over.
        Main::IS_AMAZON_STORE = amazon_;
        auto main = runtime::Library::get().createAs<Main>("quorvel.Main");
        main_ = main;
        headless.stage().addChild(main);
    }

    DisplayObject* root(const std::string& name) override {
        // The temporary shared pointer ends with this statement, so the plain pointer relies on
        // the stage's ownership.
        Main* main = main_.lock().get();
        if (!main) return nullptr;
        if (name == "@root") return main;
        if (name == "@menu") return main->menu.get();
        if (name == "@options") return main->options.get();
        if (name == "@chapters") return main->chapters.get();
        if (name == "@more") return main->more.get();
        if (name == "@howToPlay") return main->howToPlay.get();
        if (name == "@end") return main->end.get();
        if (name == "@walktrough") return main->walktrough.get();
        if (name == "@back") return Main::backBtn.get();
        Game* game = main->game.get();
        if (name == "@game") return game;
        // The names below need a running game. `Game::room` is static, so without this check a
        // room could be returned although this `Main` has no game.
        if (!game) return nullptr;
        if (name == "@inventory") return game->inventory.get();
        if (name == "@intro") return game->intro.get();
        quorvel::Room* room = Game::room.get();
        if (name == "@room") return room;
        if (!room) return nullptr;
        // Walks the children from the top and accepts only those also listed in `closeups`, so
        // other objects lying above a closeup are passed over.
        if (name == "@closeup") {
            // closeups open inside the scene: the one added last lies on top
            for (int i = room->numChildren() - 1; i >= 0; --i)
                for (auto& c : room->closeups)
                    if (c.get() == room->getChildAt(i)) return c.get();
            return nullptr;
        }
        if (name.rfind("@closeup", 0) == 0) {
            // Numbers count from 1: `@closeup1` is `closeups[0]`. Text that is not a number
            // becomes 0 and, like a number past the end, falls through to nullptr.
            int k = std::atoi(name.c_str() + 8);
            if (k >= 1 && k <= int(room->closeups.size())) return room->closeups[k - 1].get();
        }
        return nullptr;
    }

    // Empty slots are skipped, so a position in the result need not be the slot number; a type
    // held twice is listed twice.
    std::vector<std::string> itemTypes() override {
        std::vector<std::string> v;
        for (auto& it : quorvel::ui::Inventory::items)
            if (it) v.push_back(it->type);
        return v;
    }

    // With several items of one type, the first slot wins.
    DisplayObject* itemView(const std::string& type) override {
        for (auto& it : quorvel::ui::Inventory::items)
            if (it && it->type == type) return it.get();
        return nullptr;
    }

    std::string selectedType() override {
        // The selection is static, so it is asked for only while a `Main` is alive.
        return main_.expired() ? "na" : quorvel::ui::Inventory::getSelectedType();
    }

    int currentRoom() override {
        auto main = main_.lock();
        return main && main->game ? main->game->currentRoom : 0;
    }

    int chaptersCompleted() override {
        auto main = main_.lock();
        if (!main) return 0;
        auto& rec = main->gameInfo();
        // `contains` guards the reads by key: a missing or non-numeric `curChapter` means 0
        // chapters completed.
        return rec.contains("curChapter") && rec["curChapter"].is_number() ? rec["curChapter"].get<int>() : 0;
    }

    // The same key stands in tools/play/GameBridge.cpp as `kSaveKey`; a change to one has to be
    // made in the other.
    std::string saveKey() override { return "com.vardel.pelmora132"; }
    void setAmazon(bool on) override { amazon_ = on; }

private:
    std::weak_ptr<Main> main_;  // the stage owns it
    bool amazon_ = false;
};

}  // namespace

// Each call gives a new bridge owned by the caller, not yet tied to a game until `start` is
// called.
std::unique_ptr<play::GameBridge> makeGameBridge() { return std::make_unique<QuorvelBridge>(); }
