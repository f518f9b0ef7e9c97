// The runner's view of the game, found by the names the game gives its parts.
#include <memory>
#include <regex>
#include <stdexcept>

#include "backend/Headless.h"
#include "playlib/GameBridge.h"
#include "runtime/Library.h"

namespace {

using runtime::Container;
using runtime::DisplayObject;

const char* const kSaveKey = "com.vardel.pelmora132";

// A null or childless object gives nullptr, because the cast of either yields null. Lookups can
// therefore be chained without checks in between.
DisplayObject* named(DisplayObject* in, const std::string& name) {
    auto* c = dynamic_cast<Container*>(in);
    return c ? c->getChildByName(name) : nullptr;
}

class NamedGameBridge : public play::GameBridge {
public:
    void start(backend::Headless& headless) override {
        auto main = runtime::Library::get().create("quorvel.Main");
        // the build flag has to be in place before the start-up runs on the stage
        if (amazon_ && !main->setNumber("IS_AMAZON_STORE", 1))
            throw std::runtime_error("the game takes no Amazon-store switch (IS_AMAZON_STORE)");
        // The local pointer keeps the new object alive until the stage holds it; `main_` alone
        // would not.
        main_ = main;
        headless.stage().addChild(main);
    }

    DisplayObject* root(const std::string& name) override {
        // Returns a plain pointer that stays valid only while the stage keeps the object. The
        // exact name `@closeup` must be tested before its prefix, which would match it too.
        DisplayObject* main = main_.lock().get();
        if (!main) return nullptr;
        if (name == "@root") return main;
        DisplayObject* game = named(main, "game");
        if (name == "@game") return game;
        if (name == "@inventory") return named(game, "inventory");
        if (name == "@intro") {
            // The intro is looked for inside the game first and directly under the main object
            // second.
            if (auto* i = named(game, "intro")) return i;
            return named(main, "intro");
        }
        if (name == "@back") return named(main, "backBtn");
        DisplayObject* room = named(game, "room");
        if (name == "@room") return room;
        if (name == "@closeup") return topCloseup(room);
        // The 8 characters of `@closeup` are replaced, so `@closeup2` looks for the child
        // `closeups2`.
        if (name.rfind("@closeup", 0) == 0) return named(room, "closeups" + name.substr(8));
        return named(main, name.substr(1));  // @menu, @options, @chapters, ...
    }

    // This bridge gives no view of the inventory: no item types, no item views, and `na` as the
    // selection.
    std::vector<std::string> itemTypes() override { return {}; }
    DisplayObject* itemView(const std::string&) override { return nullptr; }
    std::string selectedType() override { return "na"; }

    int currentRoom() override {
        DisplayObject* game = root("@game");
        return game ? static_cast<int>(game->number("currentRoom")) : 0;
    }

    // Reads the saved record instead of the screen; a missing or non-numeric `curChapter` counts
    // as 0.
    int chaptersCompleted() override {
        if (main_.expired()) return 0;
        auto& rec = runtime::Runtime::get().store().data(kSaveKey);
        auto it = rec.find("curChapter");
        return it != rec.end() && it->is_number() ? it->get<int>() : 0;
    }

    std::string saveKey() override { return kSaveKey; }
    // Only stores the choice; `start` applies it, so it has to be called first.
    void setAmazon(bool on) override { amazon_ = on; }

private:
    // Closeups are opened into the scene on top of it, so the last one added is in front.
    static DisplayObject* topCloseup(DisplayObject* room) {
        auto* c = dynamic_cast<Container*>(room);
        if (!c) return nullptr;
        static const std::regex closeupName("closeups[0-9]+");
        // Goes down from the topmost child. The whole name must match, so `closeups12` counts and
        // a longer name that merely contains it does not.
        for (int i = c->numChildren() - 1; i >= 0; --i)
            if (std::regex_match(c->getChildAt(i)->name(), closeupName)) return c->getChildAt(i);
        return nullptr;
    }

    std::weak_ptr<DisplayObject> main_;  // the stage owns it
    bool amazon_ = false;
};

}  // namespace

// tools/playgame/QuorvelBridge.cpp defines the same function, so a program can link only one of
// the two.
std::unique_ptr<play::GameBridge> makeGameBridge() { return std::make_unique<NamedGameBridge>(); }
