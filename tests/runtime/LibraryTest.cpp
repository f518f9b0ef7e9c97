/*
 * Loads symbol art written as JSON into the shared library and checks what comes out: the display
 * objects created, the bitmaps rendered and the wording of the errors. The usual path is loadJson
 * or loadDirectory, then create, createAs or bitmapData; names that lead nowhere, loops and
 * overlong chains pass the load and are found by checkReferences or at creation. The library and
 * the installed raster outlive a single test, so the fixture empties the one and withdraws the
 * other. A recording raster replaces real drawing, which lets the bitmap tests look at the matrix
 * it was handed and at flat, known colours.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "Fixture.h"
#include "runtime/Bitmap.h"
#include "runtime/Library.h"
#include "runtime/MovieClip.h"
#include "runtime/Raster.h"
#include "runtime/TextField.h"

using namespace runtime;
using json = nlohmann::json;

namespace {

// A class bound to its art: the constructor builds the art and takes hold of
// the named children.
class TestPanel : public MovieClip {
public:
    // The base constructor is given the symbol's name and has built the children by the time the
    // body runs, which is why child<>() can be used here. The art for "TestPanel" must be loaded
    // before an object of this class is made.
    TestPanel() : MovieClip("TestPanel") {
        okBtn = child<Button>("okBtn");
        title = child<TextField>("title");
    }
    Ptr<Button> okBtn;
    Ptr<TextField> title;
};

// Draws nothing, but remembers what it was asked; "PNG" bytes decode to 3 x 2.
class RecordingRaster : public Raster {
public:
    void draw(BitmapData& into, const DisplayObject& source, const Matrix& m, const ColorTransform&, bool) override {
        // The matrix is kept for the caller to read after bitmapData() returns; each draw
        // overwrites the one before, so it has to be checked before the next bitmap is asked for.
        matrix = m;
        sourceBounds = source.getBounds(&source);
        // Opaque green marks pixels that came through draw(). Decoded pictures are 0xff123456
        // instead, so a single pixel tells which way a bitmap was made.
        into.fillRect(into.rect(), 0xff00ff00);
    }
    std::shared_ptr<BitmapData> decodeImage(const std::string& bytes) override {
        // rfind with position 0 is a prefix test: it can match only at the start of the bytes. A
        // null result tells the library that the bytes are no picture.
        if (bytes.rfind("PNG", 0) != 0) return nullptr;
        return std::make_shared<BitmapData>(3, 2, true, 0xff123456);
    }
    Matrix matrix;
    Rect sourceBounds;
};

// The message of the LibraryError that `fn` throws; a failure when it throws none.
template <class F>
std::string errorOf(F fn) {
    // Only LibraryError is caught. An exception of another type passes through to the test
    // framework and fails the test, so the errors checked here are known to be of the library's
    // own type.
    try {
        fn();
    } catch (const LibraryError& e) {
        return e.what();
    }
    // ADD_FAILURE records the failure without ending the test, so a table-driven caller goes on to
    // its next case. The empty text returned then fails the caller's search for a message as well.
    ADD_FAILURE() << "no error";
    return "";
}

// Looks for a fragment, not the whole message, so the wording around it may change without
// touching the tables.
bool says(const std::string& msg, const std::string& part) { return msg.find(part) != std::string::npos; }

// Shared art for the tests that call loadPanel(). "TestPanel" names symbols that stand further
// down in the same document, so order within a file must not matter. The rotations 190 and 200 lie
// beyond half a turn on purpose of the checks on the normalised angle, and "Dial" overrides its
// colour, shape and children frame by frame.
const char* kPanelArt = R"({
  "symbols": {
    "TestPanel": {
      "kind": "clip", "size": [300, 200], "color": "#334455", "label": "Panel",
      "children": [
        {"name": "okBtn", "symbol": "OkButton", "x": 20, "y": 150},
        {"name": "title", "kind": "text", "box": [200, 30], "text": "Hello", "x": 50},
        {"name": "lid", "kind": "clip", "frames": [{"label": "closed"}, {"label": "open"}], "frame": 2, "y": 40},
        {"name": "lamp", "kind": "shape", "shape": [{"circle": [0, 0, 10]}], "tint": "#ff0000",
         "x": 250, "y": 20, "rotation": 190, "alpha": 0.5, "visible": false, "mouse": false},
        {"name": "flap", "symbol": "Centred", "x": 150, "y": 100, "z": 30, "rotationX": 10, "rotationY": 200}
      ]
    },
    "OkButton": {"kind": "button", "size": [80, 40], "color": "#00aa00", "label": "OK"},
    "Gauge": {"kind": "sprite", "shape": [{"ring": [0, 0, 40, 25]}], "color": "#ffaa00"},
    "Dial": {
      "size": [60, 60], "origin": "center", "color": "#808080", "play": true,
      "children": [{"name": "needle", "kind": "shape", "shape": [{"line": [0, 0, 0, -25], "width": 3}]}],
      "frames": [
        {"label": "one"},
        {"color": "#ff0000", "hide": ["needle"]},
        {"shape": [{"rect": [-5, -5, 10, 10]}], "show": ["needle"]}
      ]
    },
    "Pictures": {"frames": 21, "size": [100, 80]},
    "ItemKeyRoom1": {"kind": "bitmap", "size": [40, 20], "color": "#c0a000"},
    "Centred": {"kind": "sprite", "size": [40, 20], "origin": "center"},
    "Drawn": {"kind": "shape", "shape": [{"rect": [-10, 5, 30, 15]}]},
    "RealArt": {"kind": "bitmap", "size": [50, 50], "image": "real.png"}
  },
  "sounds": ["Click", "Melo"]
})";

}  // namespace

class LibraryTest : public rtest::RuntimeTest {
protected:
    // The library is one shared object, so symbols loaded by an earlier test would otherwise still
    // be defined here and make a second load of the same names fail as duplicates. Image names in
    // the art are looked up from the asset folder set here.
    void SetUp() override {
        lib().clearArt();
        lib().setAssetDir(TEST_DATA_DIR);
    }
    void TearDown() override {
        lib().clearArt();
        // Tests install a raster that lives on their own stack. The library must not be left
        // pointing at it, or the next bitmap drawn would go through a destroyed object.
        Raster::install(nullptr);
    }
    static Library& lib() { return Library::get(); }
    void loadPanel() { lib().loadJson(json::parse(kPanelArt), "panel.json"); }
};

TEST_F(LibraryTest, SymbolsOfEveryKind) {
    loadPanel();
    struct Case {
        const char* name;
        const char* kind;
    } cases[] = {{"TestPanel", "clip"},  {"OkButton", "button"}, {"Gauge", "sprite"},
                 {"Drawn", "shape"},     {"ItemKeyRoom1", "bitmap"}};
    for (auto& c : cases) {
        auto o = lib().create(c.name);
        // Both the kind and the name are checked, as an object must remember the symbol it was
        // made from whatever class it became.
        EXPECT_EQ(o->kind(), c.kind) << c.name;
        EXPECT_EQ(o->symbolName(), c.name);
    }
    EXPECT_THROW(lib().create("NoSuchThing"), LibraryError);
    // The symbol exists but is a button, so the typed form has to throw. It does not hand back a
    // null pointer that a caller could overlook.
    EXPECT_THROW(lib().createAs<TextField>("OkButton"), LibraryError);
    EXPECT_TRUE(lib().hasSound("Melo"));
    EXPECT_FALSE(lib().hasSound("Success"));
}

TEST_F(LibraryTest, ChildrenTakeTheirPlacesAndLooks) {
    loadPanel();
    auto panel = lib().createAs<MovieClip>("TestPanel");
    EXPECT_EQ(panel->label(), "Panel");
    // The children are placed inside the panel, for example the button spans x 20 to 100 and y 150
    // to 190, so the union with them is still the panel's own 300 by 200.
    EXPECT_EQ(panel->getBounds(panel.get()), (Rect{0, 0, 300, 200}));
    auto ok = panel->child<Button>("okBtn");
    EXPECT_EQ(ok->x(), 20);
    EXPECT_EQ(ok->y(), 150);
    EXPECT_EQ(ok->label(), "OK");
    EXPECT_EQ(panel->child<TextField>("title")->text(), "Hello");
    EXPECT_EQ(panel->child<TextField>("title")->boxWidth(), 200);
    auto lid = panel->child<MovieClip>("lid");
    // Frames count from 1, so "frame": 2 picks the second entry, and the clip's label is then the
    // one that entry gives.
    EXPECT_EQ(lid->currentFrame(), 2);
    EXPECT_EQ(lid->label(), "open");
    auto lamp = panel->child<Shape>("lamp");
    EXPECT_EQ(lamp->colorTransform().color(), 0xff0000u);
    // Angles are brought into the range of half a turn either way: 190 - 360 = -170. The same
    // happens to rotationY below, where 200 becomes -160.
    EXPECT_EQ(lamp->rotation(), -170);
    EXPECT_EQ(lamp->alpha(), 0.5);
    EXPECT_FALSE(lamp->visible());
    EXPECT_FALSE(lamp->mouseEnabled());
    auto flap = panel->child<Sprite>("flap");
    EXPECT_EQ(flap->z(), 30);
    EXPECT_EQ(flap->rotationX(), 10);
    EXPECT_EQ(flap->rotationY(), -160);
    EXPECT_TRUE(flap->is3D());
    EXPECT_FALSE(panel->isPlaying());  // stopped on frame 1 unless the data says "play"
}

TEST_F(LibraryTest, BoundClassesBuildTheirArtAndReachTheirChildren) {
    loadPanel();
    // The factory is registered under the qualified name, while the constructor it runs asks for
    // the art by the plain name "TestPanel". Creating the qualified name therefore yields the
    // class and its art together.
    Library::Override bound("quorvel.test.TestPanel", [] { return std::make_shared<TestPanel>(); });
    auto o = lib().create("quorvel.test.TestPanel");
    auto panel = std::dynamic_pointer_cast<TestPanel>(o);
    // ASSERT ends the test here, as the lines below would dereference a null pointer if the
    // factory had been passed over.
    ASSERT_NE(panel, nullptr);
    // The pointer taken in the constructor has to be the very child in the display list. Were the
    // art built a second time after construction, the member would refer to an object that is no
    // longer shown.
    EXPECT_EQ(panel->okBtn.get(), panel->getChildByName("okBtn"));
    EXPECT_EQ(panel->title->text(), "Hello");

    // art that places the class by its name gets the class
    lib().loadJson(json::parse(R"({"symbols": {"Screen": {"kind": "sprite",
        "children": [{"name": "panel", "symbol": "quorvel.test.TestPanel", "x": 5}]}}})"),
                   "screen.json");
    auto screen = lib().createAs<Container>("Screen");
    // The typed lookup asks for TestPanel itself, so a plain clip built from the art alone would
    // not do. The x of 5 shows that placement keys still apply to an object made by a factory.
    auto inner = screen->child<TestPanel>("panel");
    EXPECT_EQ(inner->x(), 5);
}

TEST_F(LibraryTest, FramesChangeColourLabelShapeAndChildren) {
    loadPanel();
    auto dial = lib().createAs<MovieClip>("Dial");
    EXPECT_TRUE(dial->isPlaying());
    EXPECT_EQ(dial->totalFrames(), 3);
    // The needle is fetched once and checked through all the jumps, so "hide" and "show" must
    // switch the visibility of the same child and not rebuild it.
    auto needle = dial->child("needle");
    EXPECT_EQ(dial->label(), "one");
    // Frame 1 gives only a label, so the colour still comes from the symbol's own "color".
    EXPECT_EQ(dial->graphics().primitives().at(0).color, 0x808080u);
    dial->gotoAndStop(2);
    EXPECT_EQ(dial->graphics().primitives().at(0).color, 0xff0000u);
    EXPECT_FALSE(needle->visible());
    dial->gotoAndStop(3);
    // The shape of frame 3 takes the place of the 60 by 60 box. If it were added to the box, the
    // bounds would still reach from -30 to 30.
    EXPECT_EQ(dial->graphics().bounds(), (Rect{-5, -5, 10, 10}));
    EXPECT_TRUE(needle->visible());
    // Jumping back has to undo what frame 3 set: a frame is worked out from the symbol's base
    // look, and its shape does not linger.
    dial->gotoAndStop(1);
    EXPECT_EQ(dial->graphics().bounds(), (Rect{-30, -30, 60, 60}));  // centred on its origin
    // "frames" may be a plain number instead of a list; the clip then has that many frames with
    // nothing of their own.
    EXPECT_EQ(lib().createAs<MovieClip>("Pictures")->totalFrames(), 21);
}

TEST_F(LibraryTest, RingShapedPressAreaLetsTapsThroughItsHole) {
    loadPanel();
    auto gauge = lib().create("Gauge");
    gauge->setName("gauge");
    gauge->setPosition(200, 200);
    stage().addChild(gauge);
    // The gauge is a ring of outer radius 40 and inner radius 25 around (200, 200). The point
    // (230, 200) is 30 from the centre and so on the ring; (210, 200) is 10 from it, in the hole,
    // and the hit falls to the stage behind.
    EXPECT_EQ(stage().hitTest(230, 200), gauge.get());
    EXPECT_EQ(stage().hitTest(210, 200), &stage());
}

TEST_F(LibraryTest, MalformedArtSaysWhichFileAndSymbol) {
    // Each document breaks one rule, and `says` is the fragment that names it. Some cases depend
    // on how the data unfolds: "h" repeated twice without {n} in its name gives two children
    // called 'h', and the ring of radii 10 and 20 is refused because the outer one comes first.
    // 2147483648 is one more than a 32-bit int can hold, so the range check must come before any
    // conversion.
    struct Case {
        const char* doc;
        const char* says;
    } cases[] = {
        {R"({"symbols": {"A": {"kind": "blob"}}})", "'kind' must be one of"},
        {R"({"symbols": {"A": {"colour": "#ffffff"}}})", "unknown key 'colour'"},
        {R"({"symbols": {"A": {"color": "red"}}})", "'color' is not a colour"},
        {R"({"symbols": {"A": {"x": "10"}}})", "'x' must be a number"},
        {R"({"symbols": {"A": {"children": [{"symbol": "B", "rotationY": "half"}]}}})", "'rotationY' must be a number"},
        {R"({"symbols": {"A": {"visible": 1}}})", "'visible' must be true or false"},
        {R"({"symbols": {"A": {"shape": [{"rect": [0, 0, 10]}]}}})", "'rect' has 3 numbers"},
        {R"({"symbols": {"A": {"shape": [{"rect": [0, 0, 9, 9], "circle": [0, 0, 5]}]}}})", "exactly one of"},
        {R"({"symbols": {"A": {"shape": [{"ring": [0, 0, 10, 20]}]}}})", "outer radius above an inner"},
        {R"({"symbols": {"A": {"shape": [{"poly": [0, 0, 10, 10, 5, 5, 3]}]}}})", "pairs of numbers"},
        {R"({"symbols": {"A": {"shape": [{"rect": [0, 0, 9, 9], "fill": 1}]}}})", "unknown key 'fill' in a figure"},
        {R"({"symbols": {"A": {"frames": 0}}})", "'frames' must be from 1"},
        {R"({"symbols": {"A": {"frames": 100000000000}}})", "'frames' must be from 1"},
        {R"({"symbols": {"A": {"frames": [{"label": 3}]}}})", "at frame 1: 'label' must be text"},
        {R"({"symbols": {"A": {"frames": [{}, {"show": ["lamp"]}]}}})", "at frame 2: 'show' names 'lamp'"},
        {R"({"symbols": {"A": {"children": [{"name": "a"}, {"name": "a"}]}}})", "two children named 'a'"},
        {R"({"symbols": {"A": {"children": [{"symbol": "B", "frames": 2}]}}})", "takes placement keys"},
        {R"({"symbols": {"A": {"symbol": "B"}}})", "'symbol' is only for children"},
        {R"({"symbols": {"A": {"children": [{"name": "h", "repeat": {"step": [1, 0]}}]}}})", "'repeat' needs 'count'"},
        {R"({"symbols": {"A": {"children": [{"name": "h", "repeat": {"count": 0}}]}}})", "'count' a whole number"},
        {R"({"symbols": {"A": {"children": [{"name": "h", "repeat": {"count": 2, "stride": 3}}]}}})",
         "unknown key 'stride' in 'repeat'"},
        {R"({"symbols": {"A": {"children": [{"name": "h", "repeat": {"count": 2}}]}}})", "two children named 'h'"},
        {R"({"symbols": {"A": {"repeat": {"count": 2}}}})", "unknown key 'repeat'"},
        {R"({"symbols": {"A": {"size": [5, 5], "border": 0}}})", "'border' must be above 0"},
        {R"({"symbols": {"A": {"kind": "shape", "children": []}}})", "'children' has no use in a shape"},
        {R"({"symbols": {"A": {"kind": "text", "label": "x"}}})", "'label' has no use in a text"},
        {R"({"symbols": {"A": {"kind": "sprite", "frames": 2}}})", "'frames' has no use in a sprite"},
        {R"({"symbols": {"A": {"kind": "bitmap"}}})", "a bitmap needs a 'size'"},
        {R"({"symbols": {"A": {"kind": "bitmap", "size": [100000, 10]}}})", "'size' must be from 1 to 4096"},
        {R"({"symbols": {"A": {"children": [{"name": "lid", "frame": 0}]}}})", "'frame' must be a whole number"},
        {R"({"symbols": {"A": {"children": [{"name": "lid", "kind": "sprite", "frame": 2}]}}})",
         "'frame' has no use in a sprite"},
        {R"({"symbols": {"A": {"children": [{"name": "panel", "kind": "sprite",
             "children": [{"name": "knob", "color": "blue"}]}]}}})",
         "symbol 'A' at panel.knob: 'color'"},
        // numbers the drawing code cannot take
        {R"({"symbols": {"A": {"x": 1e300}}})", "'x' must be from -100000 to 100000"},
        {R"({"symbols": {"A": {"shape": [{"rect": [0, 0, 50, 2147483648]}]}}})",
         "'rect' numbers must be from -100000 to 100000"},
        {R"({"symbols": {"A": {"size": [50, 2147483648]}}})", "'size' numbers must be from -100000 to 100000"},
        {R"({"symbols": {"A": {"children": [{"name": "big", "scale": 1e9}]}}})", "at big: 'scale' must be from -1000"},
        {R"({"symbols": {"A": {"kind": "text", "fontSize": 1e9}}})", "'fontSize' must be from 0 to 1000"},
        {R"({"symbols": {"A": {"shape": [{"line": [0, 0, 9, 9], "width": -4}]}}})", "'width' must be from 0"},
        {R"({"symbols": {"A": {"note": {"a": {"b": 1}}}}})", "'note' must be text"},
    };
    for (auto& c : cases) {
        // Every case defines a symbol 'A'. Starting from an empty library keeps a duplicate-name
        // error from hiding the one under test.
        lib().clearArt();
        auto msg = errorOf([&] { lib().loadJson(json::parse(c.doc), "bad.json"); });
        // Two things are required of the message: the file and symbol, so that the author of the
        // art can find the place, and the rule that was broken.
        EXPECT_TRUE(says(msg, "bad.json: symbol 'A'")) << c.doc << " -> " << msg;
        EXPECT_TRUE(says(msg, c.says)) << c.doc << " -> " << msg;
    }
    // Faults in the document itself, outside any symbol, can name only the file, so these are
    // checked without the "symbol 'A'" part.
    struct FileCase {
        const char* doc;
        const char* says;
    } fileCases[] = {
        {R"([])", "bad.json: must be an object"},
        {R"({"symbolz": {}})", "bad.json: unknown key 'symbolz'"},
        {R"({"symbols": []})", "bad.json: 'symbols' must be an object"},
        {R"({"sounds": ["Click", 3]})", "bad.json: 'sounds' must be a list of names"},
    };
    for (auto& c : fileCases) {
        auto msg = errorOf([&] { lib().loadJson(json::parse(c.doc), "bad.json"); });
        EXPECT_TRUE(says(msg, c.says)) << c.doc << " -> " << msg;
    }
}

TEST_F(LibraryTest, ABrokenFileLeavesNothingOfItselfBehind) {
    // The JSON object keeps its keys sorted, so "Good" is met before "Zbad". A loader that
    // registered symbols as it read them would leave "Good" behind; the whole file has to be
    // checked first.
    EXPECT_THROW(lib().loadJson(json::parse(R"({"symbols": {"Good": {}, "Zbad": {"kind": 1}}})"), "half.json"),
                 LibraryError);
    EXPECT_FALSE(lib().hasSymbol("Good"));
}

TEST_F(LibraryTest, FoldersOfFilesThatNameEachOther) {
    // Symbols may name others that stand in another file, so names cannot be resolved while the
    // files are still being read. checkReferences is the step to run once the whole folder is in.
    lib().loadDirectory(std::string(TEST_DATA_DIR) + "/art/good");
    auto menu = lib().createAs<Container>("MainMenu");
    EXPECT_EQ(menu->child<Button>("playBtn")->label(), "Play");
    EXPECT_TRUE(lib().hasSound("Whoosh"));
    EXPECT_TRUE(lib().hasSound("Click"));
    EXPECT_TRUE(lib().checkReferences().empty());

    struct Case {
        const char* dir;
        const char* says;
    } cases[] = {
        {"/art/broken", "cut.json: not valid JSON"},
        {"/art/twice", "two.json: symbol 'BackButton': already defined in"},
        {"/art/none", "not found"},
    };
    for (auto& c : cases) {
        // Without this the symbols of the previous folder would still be defined, and the
        // duplicate reported for "twice" might not come from its own files.
        lib().clearArt();
        auto msg = errorOf([&] { lib().loadDirectory(std::string(TEST_DATA_DIR) + c.dir); });
        EXPECT_TRUE(says(msg, c.says)) << c.dir << " -> " << msg;
    }
}

// The place of a repeated child is its own x and y plus whole steps. Numbering starts at 1 unless
// "from" says otherwise, and {n} is replaced in the label as well as in the name.
TEST_F(LibraryTest, RepeatedChildrenAreNumberedAndStepped) {
    lib().loadJson(json::parse(R"({"symbols": {"Rack": {"kind": "sprite", "children": [
        {"name": "lamp", "kind": "shape", "size": [4, 4], "x": 100},
        {"name": "h{n}", "kind": "clip", "size": [10, 10], "label": "hose {n}", "x": 10, "y": 5,
         "repeat": {"count": 3, "step": [20, 0]}},
        {"name": "key{n}", "kind": "clip", "size": [8, 8], "repeat": {"count": 5, "from": 0, "columns": 2,
         "step": [30, 0], "rowStep": [0, 40]}}
    ]}}})"),
                   "rack.json");
    auto rack = lib().createAs<Container>("Rack");
    // bottom first, in the order the data gives them
    ASSERT_EQ(rack->numChildren(), 9);
    EXPECT_EQ(rack->getChildAt(1)->name(), "h1");
    struct Case {
        const char* name;
        double x, y;
        const char* label;
    } cases[] = {{"h1", 10, 5, "hose 1"}, {"h2", 30, 5, "hose 2"}, {"h3", 50, 5, "hose 3"},
                 {"key0", 0, 0, ""},      {"key1", 30, 0, ""},     {"key2", 0, 40, ""},
                 {"key4", 0, 80, ""}};
    for (auto& c : cases) {
        auto o = rack->child(c.name);
        EXPECT_EQ(o->x(), c.x) << c.name;
        EXPECT_EQ(o->y(), c.y) << c.name;
        EXPECT_EQ(o->label(), c.label) << c.name;
    }
    // Five copies counted from 0 end at key4. findChild answers null for an unknown name, which
    // suits a check for absence.
    EXPECT_EQ(rack->findChild("key5"), nullptr);
}

TEST_F(LibraryTest, APlacedSymbolMayTakeItsOwnSizeLabelAndChildren) {
    lib().loadJson(json::parse(R"({"symbols": {
        "Spot": {"kind": "button", "size": [100, 100], "color": "#ffd23f", "fillAlpha": 0.2, "border": 3},
        "Burst": {"kind": "clip", "children": [{"name": "bg", "kind": "shape", "size": [5, 5]}]},
        "Scene": {"kind": "sprite", "children": [
            {"name": "door", "symbol": "Spot", "x": 10, "size": [40, 80], "label": "Door"},
            {"name": "plain", "symbol": "Spot"},
            {"name": "animation", "symbol": "Burst", "children": [{"name": "roomTarget", "kind": "clip"}]}
        ]}}})"),
                   "kit.json");
    auto scene = lib().createAs<Container>("Scene");
    auto door = scene->child<Button>("door");
    // Overriding the size and label does not make a new symbol: the object still reports the one
    // it was made from.
    EXPECT_EQ(door->symbolName(), "Spot");
    EXPECT_EQ(door->label(), "Door");
    EXPECT_EQ(door->getBounds(door.get()), (Rect{0, 0, 40, 80}));
    // the border is a frame around the size, at full alpha over the faint fill
    auto& prims = door->graphics().primitives();
    // The fill comes first and the border second, so the border is drawn over it. The size check
    // must hold before the elements are indexed.
    ASSERT_EQ(prims.size(), 2u);
    EXPECT_EQ(prims[1].kind, Primitive::Kind::Frame);
    // The numbers are x, y, width, height and border width. The frame follows the size given at
    // the placement, 40 by 80, and not the symbol's 100 by 100.
    EXPECT_EQ(prims[1].v, (std::vector<double>{0, 0, 40, 80, 3}));
    EXPECT_EQ(prims[1].alpha, 1);
    EXPECT_EQ(prims[0].alpha, 0.2);
    // The sibling placed without overrides keeps the full size, so the door's values were not
    // written into the shared definition.
    EXPECT_EQ(scene->child("plain")->getBounds(scene->child("plain").get()), (Rect{0, 0, 100, 100}));
    // children are added above the symbol's own
    auto burst = scene->child<MovieClip>("animation");
    ASSERT_EQ(burst->numChildren(), 2);
    EXPECT_EQ(burst->getChildAt(0)->name(), "bg");
    EXPECT_EQ(burst->getChildAt(1)->name(), "roomTarget");
    // the symbol itself is untouched
    EXPECT_EQ(lib().create("Burst")->getBounds(nullptr).width, 5);

    // a class keeps its own art: it takes placement keys only
    Library::Override bound("quorvel.test.Bound", [] { return std::make_shared<MovieClip>(); });
    lib().loadJson(json::parse(R"({"symbols": {"Holder": {"kind": "sprite",
        "children": [{"name": "b", "symbol": "quorvel.test.Bound", "label": "x"}]}}})"),
                   "holder.json");
    // The load accepts the extra "label", and the clash with the bound class is reported by
    // checkReferences. create() has to refuse it too, for callers that skipped the check.
    auto problems = lib().checkReferences();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_TRUE(says(problems[0], "holder.json: symbol 'Holder' at b: 'quorvel.test.Bound' is a class")) << problems[0];
    auto msg = errorOf([&] { lib().create("Holder"); });
    EXPECT_TRUE(says(msg, "takes placement keys only")) << msg;
}

TEST_F(LibraryTest, MissingAndSelfContainingSymbolsFailSoundly) {
    lib().loadJson(json::parse(R"({"symbols": {
        "Loop": {"kind": "sprite", "children": [{"name": "inner", "symbol": "Loop2"}]},
        "Loop2": {"kind": "sprite", "children": [{"name": "back", "symbol": "Loop"}]},
        "Holder": {"kind": "sprite", "children": [{"name": "gone", "symbol": "NotDrawnYet"}]}
    }})"),
                   "loops.json");
    auto problems = lib().checkReferences();
    // Two problems, not three: the loop is reported once, though both Loop and Loop2 are part of
    // it.
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_TRUE(says(problems[0], "loops.json: symbol 'Holder' at gone: names 'NotDrawnYet'")) << problems[0];
    EXPECT_TRUE(says(problems[1], "contains itself (Loop > Loop2 > Loop)")) << problems[1];
    // A bitmap that holds itself is the shortest loop. It is loaded after the count above so as
    // not to add a third problem there.
    lib().loadJson(json::parse(R"({"symbols": {
        "Pic": {"kind": "bitmap", "size": [8, 8], "children": [{"name": "me", "symbol": "Pic"}]}}})"),
                   "pic.json");
    for (auto* name : {"Loop", "Pic"}) {
        auto msg = errorOf([&] { lib().create(name); });
        EXPECT_TRUE(says(msg, "contains itself")) << msg;
    }
    // An unresolved name is an error at creation, and the message leads to the child that names
    // it, not just to the name.
    auto msg = errorOf([&] { lib().create("Holder"); });
    EXPECT_TRUE(says(msg, "loops.json: symbol 'Holder', child 'gone'")) << msg;
}

// Children nested in the data as deep as it likes: the loader says where it
// stops instead of running out of stack, at load and at creation.
TEST_F(LibraryTest, ArtNestedTooDeepIsRefusedWhereItStands) {
    // Wraps a sprite in the given number of "children" lists. Each wrap adds an object and a list,
    // so 33 wraps nest 33 * 2 + 1 = 67 levels of data. That stays below the limit of 72, and the
    // limit on children answers first; 10000 wraps go far past 72.
    auto nested = [](int levels) {
        std::string deep = R"({"kind": "sprite"})";
        for (int i = 0; i < levels; ++i) deep = R"({"kind": "sprite", "children": [)" + deep + "]}";
        return json::parse(R"({"symbols": {"Deep": )" + deep + "}}");
    };
    struct Depth {
        int levels;
        const char* says;
    } depths[] = {
        {33, "deep.json: symbol 'Deep' at #1.#1.#1"},
        {33, "children stand more than 32 levels deep"},
        {10000, "deep.json: symbol 'Deep': its data nests more than 72 levels deep"},
    };
    for (auto& d : depths) {
        lib().clearArt();
        auto msg = errorOf([&] { lib().loadJson(nested(d.levels), "deep.json"); });
        // The path in the message can grow with the depth, so only its beginning is printed.
        EXPECT_TRUE(says(msg, d.says)) << d.levels << ": " << msg.substr(0, 200);
    }
    lib().clearArt();
    EXPECT_NO_THROW(lib().loadJson(nested(31), "deep.json"));
    std::string msg;

    // a chain of symbols, each naming the next: as deep as its length
    struct Case {
        int length;
        bool fine;
    } cases[] = {{64, true}, {65, false}, {10000, false}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.length);
        lib().clearArt();
        json doc = {{"symbols", json::object()}};
        for (int i = 0; i < c.length; ++i) {
            json def = {{"kind", "sprite"}, {"size", {4, 4}}};
            // The last symbol names no other, so the chain ends without an unresolved name.
            // json::array spells out the list, since nlohmann decides from the content of bare
            // braces whether they mean an object or an array.
            if (i + 1 < c.length) def["children"] = json::array({{{"name", "next"}, {"symbol", "S" + std::to_string(i + 1)}}});
            doc["symbols"]["S" + std::to_string(i)] = def;
        }
        // Each definition is shallow by itself, so the load takes even the longest chain; the
        // depth shows only when the names are followed.
        lib().loadJson(doc, "chain.json");
        auto problems = lib().checkReferences();
        if (c.fine) {
            // The message operands are evaluated only when the check fails, so front() is not
            // called on an empty list.
            EXPECT_TRUE(problems.empty()) << problems.front();
            EXPECT_NO_THROW(lib().create("S0"));
            continue;
        }
        // In the chain of 10000 many later symbols are too deep as well, yet only S0, where the
        // chain begins, is reported.
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_TRUE(says(problems[0], "chain.json: symbol 'S0' draws " + std::to_string(c.length) +
                                          " levels deep through the symbols it names, more than 64"))
            << problems[0];
        msg = errorOf([&] { lib().create("S0"); });
        EXPECT_TRUE(says(msg, "more than 64 levels deep")) << msg.substr(0, 200);
    }
}

TEST_F(LibraryTest, BitmapsAreCopiesDrawnIntoTheirBox) {
    loadPanel();
    RecordingRaster raster;
    Raster::install(&raster);
    struct Case {
        const char* name;
        int w, h;
        double tx, ty;  // where the symbol's origin lands in the picture
    } cases[] = {
        {"ItemKeyRoom1", 40, 20, 0, 0},
        {"Centred", 40, 20, 20, 10},
        {"Drawn", 30, 15, 10, -5},  // no size: what it draws
    };
    for (auto& c : cases) {
        auto bd = lib().bitmapData(c.name);
        EXPECT_EQ(bd->width(), c.w) << c.name;
        EXPECT_EQ(bd->height(), c.h) << c.name;
        EXPECT_EQ(raster.matrix.tx, c.tx) << c.name;
        EXPECT_EQ(raster.matrix.ty, c.ty) << c.name;
    }
    auto first = lib().bitmapData("ItemKeyRoom1");
    // Disposing of the first bitmap must not touch what the library hands out next; callers own
    // their copy and may destroy it.
    first->dispose();
    auto second = lib().bitmapData("ItemKeyRoom1");
    EXPECT_FALSE(second->disposed());
    EXPECT_EQ(second->getPixel32(1, 1), 0xff00ff00u);
    // a picture file, when one can be read, is the bitmap
    auto real = lib().bitmapData("RealArt");
    // The size is that of the decoded picture, 3 by 2, and not the 50 by 50 in the data, which
    // serves when there is no picture to read.
    EXPECT_EQ(real->width(), 3);
    EXPECT_EQ(real->getPixel32(0, 0), 0xff123456u);
    auto bm = lib().createAs<Bitmap>("ItemKeyRoom1");
    ASSERT_NE(bm->bitmapData(), nullptr);
    EXPECT_EQ(bm->width(), 40);
}

// An image that is no file (a pipe with no writer, a link to an endless
// device) would hang the start or fill the memory; its drawing stands in.
TEST_F(LibraryTest, ImagesThatAreNoFilesGiveTheDrawing) {
    RecordingRaster raster;
    Raster::install(&raster);
    // The process number in the name keeps test runs going on at the same time out of each other's
    // folder.
    auto dir = std::filesystem::temp_directory_path() / ("quorvel-art-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // Opening a pipe for reading waits until somebody opens it for writing, so the kind of file
    // has to be looked at before an ordinary open.
    ASSERT_EQ(::mkfifo((dir / "pipe.png").c_str(), 0644), 0);
    // The link has an ordinary name, but reading through it never reaches an end, so what it
    // points to must be judged as well.
    std::filesystem::create_symlink("/dev/zero", dir / "zero.png");
    lib().setAssetDir(dir);
    lib().loadJson(json::parse(R"({"symbols": {
        "Piped": {"kind": "bitmap", "size": [20, 10], "image": "pipe.png"},
        "Endless": {"kind": "bitmap", "size": [20, 10], "image": "zero.png"}}})"),
                   "images.json");
    for (auto* name : {"Piped", "Endless"}) {
        auto bd = lib().bitmapData(name);
        EXPECT_EQ(bd->width(), 20) << name;
        EXPECT_EQ(bd->getPixel32(1, 1), 0xff00ff00u) << name << ": drawn, not decoded";
    }
    // remove_all deletes the link itself and does not follow it to the device.
    std::filesystem::remove_all(dir);
}

TEST_F(LibraryTest, WithoutARasterBitmapsAreFilledWithTheirColour) {
    loadPanel();
    auto bd = lib().bitmapData("ItemKeyRoom1");
    // No raster is installed in this test, so the bitmap is filled with the symbol's "color",
    // #c0a000, with full alpha put in front.
    EXPECT_EQ(bd->getPixel32(5, 5), 0xffc0a000u);
}
