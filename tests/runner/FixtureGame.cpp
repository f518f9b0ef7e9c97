/*
 * Builds a small room game from plain boxes and answers questions about it by name, so a script
 * player can be run against something known. start makes the whole scene and hangs it on the
 * stage; handlers then change the Scene they hold by reference, and root, itemTypes and the others
 * read it. Before start those lookups give null, an empty list, "na" or 0. Saved progress lives in
 * the runtime's store and not in the Scene.
 */
#include "FixtureGame.h"

#include <stdexcept>

#include "backend/Headless.h"
#include "runtime/Runtime.h"

using namespace runtime;

namespace {

// The rectangle starts at the object's own origin, and the new child lies above those added to the
// parent earlier.
template <class T>
std::shared_ptr<T> box(Container& parent, const std::string& name, double x, double y, double w, double h,
                       uint32_t color) {
    auto o = std::make_shared<T>();
    o->setName(name);
    o->setPosition(x, y);
    o->graphics().beginFill(color);
    o->graphics().drawRect(0, 0, w, h);
    o->graphics().endFill();
    o->setLabel(name);
    parent.addChild(o);
    return o;
}

void onPress(DisplayObject& o, std::function<void()> fn) {
    o.addEventListener(MouseEvent::MOUSE_DOWN, [fn](Event*) { fn(); }, &o);
}
void onClick(DisplayObject& o, std::function<void()> fn) {
    o.addEventListener(MouseEvent::CLICK, [fn](Event*) { fn(); }, &o);
}

void sound(const std::string& name) { Runtime::get().sound().play(name, 0, 0, 1); }

std::shared_ptr<MovieClip> digitWheel(Container& parent, const std::string& name, double x, double y) {
    auto wheel = box<MovieClip>(parent, name, x, y, 60, 80, 0x335577);
    auto n = std::make_shared<TextField>();
    n->setName("n");
    n->setBox(40, 40);
    n->setPosition(10, 20);
    n->setText("0");
    wheel->addChild(n);
    TextField* field = n.get();
    // The shown text is the wheel's only state: it is read back, raised by one and wrapped, so 9
    // gives 10 % 10 = 0. The field pointer is raw and stays good while the wheel keeps its child.
    onPress(*wheel, [field] { field->setText(std::to_string((std::stoi(field->text()) + 1) % 10)); });
    return wheel;
}

}  // namespace

// Everything a running game holds. Listeners keep its address, so it sits behind scene_ and must
// not be moved.
struct FixtureGame::Scene {
    std::shared_ptr<Container> main, menu, options, game, inventory, back;
    std::shared_ptr<MovieClip> room;
    std::vector<std::shared_ptr<Container>> closeups;
    struct Item {
        std::string type;
        std::shared_ptr<Container> view;
    };
    std::vector<Item> items;
    std::string selected = "na";
    double presses = 0;
    bool paused = false;

    void addItem(const std::string& type) {
        // The slot is the count before adding: a third item is named items3 and stands at y = 20 +
        // 90 * 2 = 200. Its label is the type.
        int slot = static_cast<int>(items.size());
        auto view = box<Container>(*inventory, "items" + std::to_string(slot + 1), 880, 20 + 90 * slot, 60, 60, 0x996633);
        view->setLabel(type);
        // Pressing the selected item again clears the choice. Selection goes by type, so two items
        // of one type share it.
        onPress(*view, [this, type] { selected = selected == type ? "na" : type; sound("Click"); });
        items.push_back({type, view});
    }

    void openCloseup(int k) {
        room->addChild(closeups[k - 1]);
        // One back button serves while a closeup is open, so opening again adds no second one. Its
        // handler clears the pointer, which makes @back null until the next opening.
        if (!back) {
            back = box<Container>(*main, "backBtn", 20, 600, 80, 60, 0xaa2222);
            onPress(*back, [this] {
                for (auto& c : closeups) c->removeFromParent();
                back->removeFromParent();
                back = nullptr;
            });
        }
        sound("Click");
    }

    nlohmann::json& record() { return Runtime::get().store().data("fixture.save"); }
    void bumpChapter(bool save) {
        // stored as a floating number, the way a script engine keeps numbers
        record()["curChapter"] = record().value("curChapter", 0.0) + 1.0;
        record()["saved"] = true;
        if (save) Runtime::get().store().flush("fixture.save");
    }
};

// Defined here because destroying scene_ needs the full Scene type.
FixtureGame::FixtureGame() = default;
FixtureGame::~FixtureGame() = default;

void FixtureGame::start(backend::Headless& headless) {
    // Counted before the throw, so a failed start shows up in starts as well.
    ++starts;
    if (failStart) throw std::runtime_error("no class named fixture.Main");
    scene_ = std::make_unique<Scene>();
    Scene& s = *scene_;
    s.main = std::make_shared<Container>();
    s.main->setName("root1");
    s.main->exposeBool("paused", &s.paused);
    s.main->addEventListener(Event::DEACTIVATE, [&s](Event*) { s.paused = true; }, s.main.get());
    s.main->addEventListener(Event::ACTIVATE, [&s](Event*) { s.paused = false; }, s.main.get());

    s.menu = box<Container>(*s.main, "menu", 0, 0, 960, 720, 0x202020);
    auto playBtn = box<Button>(*s.menu, "playBtn", 400, 300, 160, 60, 0x22aa22);
    auto store = std::make_shared<TextField>();
    store->setName("store");
    store->setText(amazon ? "amazon" : "google");
    s.menu->addChild(store);
    s.options = box<Container>(*s.main, "options", 0, 0, 960, 720, 0x404040);
    s.options->setVisible(false);

    s.game = std::make_shared<Container>();
    s.game->setName("game");
    s.game->setVisible(false);
    s.main->addChild(s.game);
    onClick(*playBtn, [&s] {
        s.menu->setVisible(false);
        s.game->setVisible(true);
        sound("Click");
    });

    s.room = box<MovieClip>(*s.game, "room", 0, 0, 860, 720, 0x303850);
    s.room->exposeNumber("presses", &s.presses);
    Container& room = *s.room;

    auto door = box<MovieClip>(room, "door", 100, 100, 120, 200, 0x885522);
    door->setBaseShape(door->graphics().primitives());
    door->setFrames(std::vector<FrameArt>(2));
    MovieClip* doorClip = door.get();
    onPress(*door, [doorClip] {
        doorClip->gotoAndStop(2);
        sound("Door");
    });

    auto safe = box<Button>(room, "safe", 300, 100, 100, 100, 0x777777);
    onPress(*safe, [] { sound("Beep"); });
    // The curtain spans 290 to 410 across and lies over the whole safe, which spans 300 to 400, so
    // a pointer there meets the curtain first.
    box<Container>(room, "curtain", 290, 90, 120, 120, 0xaa3366);

    auto lamp = box<Button>(room, "lamp", 500, 100, 200, 100, 0xdddd44);
    onPress(*lamp, [&s] { s.presses += 1; });
    // The sticker covers x 560 to 640 and y 120 to 180, the lamp's middle at (600, 150) included,
    // but leaves its edges open. presses tells whether the lamp was reached.
    box<Container>(room, "sticker", 560, 120, 80, 60, 0x224422);

    digitWheel(room, "wheel", 100, 400);

    auto dial = std::make_shared<MovieClip>();
    dial->setName("dial");
    dial->setPosition(330, 440);
    dial->graphics().beginFill(0x5555cc);
    // Drawn around its own origin, so turning leaves the dial's centre in place.
    dial->graphics().drawRect(-30, -30, 60, 60);
    dial->graphics().endFill();
    room.addChild(dial);
    MovieClip* dialClip = dial.get();
    onPress(*dial, [dialClip] { dialClip->setRotation(dialClip->rotation() + 90); });

    auto slider = box<Container>(room, "slider", 500, 400, 40, 40, 0x22cccc);
    Container* sliderObj = slider.get();
    // A height of 0 holds the drag to a line, x from 500 to 700. The release is heard on the
    // stage, since the pointer may have left the slider by then.
    onPress(*slider, [sliderObj] { sliderObj->startDrag(false, Rect{500, 400, 200, 0}); });
    headless.stage().addEventListener(MouseEvent::MOUSE_UP, [sliderObj](Event*) { sliderObj->stopDrag(); }, sliderObj);

    auto key = box<Button>(room, "key", 800, 500, 60, 30, 0xcccc00);
    Button* keyBtn = key.get();
    onPress(*key, [&s, keyBtn] {
        keyBtn->setVisible(false);
        s.addItem("FixKey");
    });
    auto gem = box<Button>(room, "gem", 720, 500, 60, 30, 0x00cc66);
    // The gem stays visible after a press, unlike the key, so it can be taken again and give two
    // items of one type.
    onPress(*gem, [&s] { s.addItem("FixGem"); });

    auto link = box<Button>(room, "link", 100, 600, 100, 40, 0x3333aa);
    onClick(*link, [] { Runtime::get().urls().open("https://example.org/walk?c=3"); });
    auto saveBtn = box<Button>(room, "saveBtn", 250, 600, 100, 40, 0x33aa33);
    onClick(*saveBtn, [&s] { s.bumpChapter(true); });
    auto bumpBtn = box<Button>(room, "bumpBtn", 400, 600, 100, 40, 0xaa3333);
    onClick(*bumpBtn, [&s] { s.bumpChapter(false); });
    auto hot = box<Button>(room, "closeup_btn_1", 600, 600, 100, 40, 0xaaaaaa);
    onPress(*hot, [&s] { s.openCloseup(1); });

    // Targets that are hard to hit or to name: one hidden, one far right of the 860 wide room, and
    // two with the same name, the first half transparent.
    box<Button>(room, "ghost", 700, 300, 50, 50, 0xffffff)->setVisible(false);
    box<Button>(room, "faraway", 1500, 300, 50, 50, 0xffffff);
    box<Container>(room, "twin", 750, 200, 20, 20, 0x111111)->setAlpha(0.5);
    box<Container>(room, "twin", 780, 200, 20, 20, 0x111111);

    auto closeup = box<Container>(room, "closeups1", 100, 100, 600, 400, 0x505050);
    closeup->removeFromParent();  // built with the room, shown only when opened
    auto note = std::make_shared<TextField>();
    note->setName("note");
    note->setText("hello  world");
    closeup->addChild(note);
    digitWheel(*closeup, "wheel2", 300, 200);
    // closeups keeps it alive while it has no parent.
    s.closeups.push_back(closeup);

    s.inventory = std::make_shared<Container>();
    s.inventory->setName("inventory");
    s.game->addChild(s.inventory);

    headless.stage().addChild(s.main);
}

DisplayObject* FixtureGame::root(const std::string& name) {
    if (!scene_) return nullptr;
    Scene& s = *scene_;
    if (name == "@root") return s.main.get();
    if (name == "@menu") return s.menu.get();
    if (name == "@options") return s.options.get();
    if (name == "@game") return s.game.get();
    if (name == "@room") return s.room.get();
    if (name == "@inventory") return s.inventory.get();
    if (name == "@back") return s.back.get();
    if (name == "@closeup") {
        // Searched from the top child down, so the uppermost closeup wins; null when none is in
        // the room.
        for (int i = s.room->numChildren() - 1; i >= 0; --i)
            for (auto& c : s.closeups)
                if (s.room->getChildAt(i) == c.get()) return c.get();
        return nullptr;
    }
    // Tested after the exact name, which has the same beginning. "@closeup1" gives "1" and so
    // index 0, whether or not that closeup is open.
    if (name.rfind("@closeup", 0) == 0) {
        size_t k = std::stoul(name.substr(8));
        return k <= s.closeups.size() ? s.closeups[k - 1].get() : nullptr;
    }
    return nullptr;
}

std::vector<std::string> FixtureGame::itemTypes() {
    std::vector<std::string> v;
    if (scene_)
        for (auto& i : scene_->items) v.push_back(i.type);
    return v;
}

DisplayObject* FixtureGame::itemView(const std::string& type) {
    if (scene_)
        for (auto& i : scene_->items)
            if (i.type == type) return i.view.get();
    return nullptr;
}

std::string FixtureGame::selectedType() { return scene_ ? scene_->selected : "na"; }

int FixtureGame::currentRoom() { return scene_ && scene_->game->visible() ? 3 : 0; }

int FixtureGame::chaptersCompleted() {
    // Reads the live record, so an unflushed bump counts too.
    return scene_ ? static_cast<int>(scene_->record().value("curChapter", 0.0)) : 0;
}
