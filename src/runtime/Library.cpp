/*
 * Reads art definitions from JSON, checks them and turns them into display objects, next to
 * factories registered by class name. Files pass through checkFile, which parses, expands repeats
 * and validates, and then through take, which stores the result in symbols_. Names that symbols
 * give to one another are resolved when an object is made, or ahead of that by checkReferences
 * once loading is done. Building runs from create through instantiate and apply, which calls back
 * into createPlaced and instantiate for children. The building_ stack follows that recursion and
 * stops loops, while bitmaps_ keeps the pictures already rendered.
 */
#include "runtime/Library.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <thread>

#include "runtime/Bitmap.h"
#include "runtime/Files.h"
#include "runtime/Raster.h"
#include "runtime/TextField.h"

#ifndef QUORVEL_ASSET_DIR
// The fallback when QUORVEL_ASSETS is not set in the environment; as a relative path it depends on
// the working directory.
#define QUORVEL_ASSET_DIR "assets"
#endif

namespace runtime {

using json = nlohmann::json;

namespace {

// A local static is made on first use, so a registration that runs during static initialisation in
// another source file finds the map ready whatever the order.
std::map<std::string, Library::Factory>& staticClasses() {
    static std::map<std::string, Library::Factory> m;
    return m;
}

const std::set<std::string> kKinds = {"clip", "button", "sprite", "shape", "text", "bitmap"};
// "repeat" is missing here and in kPlaceKeys on purpose of the flow: expandRepeats takes it out of
// children before checkDef runs, so one on the symbol itself is refused as an unknown key.
const std::set<std::string> kArtKeys = {
    "kind", "size", "origin", "color", "fillAlpha", "shape", "label", "labelColor", "labelSize", "image",
    "frames", "play", "text", "fontSize", "textColor", "bold", "align", "box", "wrap", "background",
    "mouse", "mouseChildren", "children", "border", "note"};
// Keys that place reads, besides "symbol" and "note". A symbol may carry them too, apart from
// "name" and "symbol"; a child's own values are set after the symbol's and so replace them key by
// key.
const std::set<std::string> kPlaceKeys = {"name", "symbol", "x", "y", "scale", "scaleX", "scaleY", "rotation",
                                          "alpha", "visible", "tint", "frame", "mouse", "mouseChildren", "note",
                                          "z", "rotationX", "rotationY"};
const std::set<std::string> kPrimKinds = {"rect", "roundrect", "circle", "ellipse", "ring", "frame", "poly", "line"};
const std::set<std::string> kFrameKeys = {"color", "shape", "label", "labelColor", "image", "show", "hide", "note"};
// Art keys that only some kinds use; any other art key serves every kind.
const std::map<std::string, std::set<std::string>> kKeyKinds = {
    {"frames", {"clip", "button"}},
    {"play", {"clip", "button"}},
    {"children", {"clip", "button", "sprite", "bitmap"}},
    {"mouseChildren", {"clip", "button", "sprite"}},
    {"origin", {"clip", "button", "sprite", "shape", "bitmap"}},
    {"color", {"clip", "button", "sprite", "shape", "bitmap"}},
    {"fillAlpha", {"clip", "button", "sprite", "shape", "bitmap"}},
    {"shape", {"clip", "button", "sprite", "shape", "bitmap"}},
    {"label", {"clip", "button", "sprite", "shape", "bitmap"}},
    {"labelColor", {"clip", "button", "sprite", "shape", "bitmap"}},
    {"labelSize", {"clip", "button", "sprite", "shape", "bitmap"}},
    {"border", {"clip", "button", "sprite", "shape", "bitmap"}},
    {"image", {"clip", "button", "sprite", "shape", "bitmap"}},
    {"text", {"text"}},
    {"fontSize", {"text"}},
    {"textColor", {"text"}},
    {"bold", {"text"}},
    {"align", {"text"}},
    {"box", {"text"}},
    {"wrap", {"text"}},
    {"background", {"text"}},
};
// Art keys that a child naming a plain symbol may give to replace the symbol's own.
const std::set<std::string> kOverrideKeys = {"size", "color", "fillAlpha", "label", "labelColor", "labelSize", "border"};
// "count" is required; the others have defaults that expandRepeats fills in.
const std::set<std::string> kRepeatKeys = {"count", "step", "columns", "rowStep", "from"};
constexpr int kMaxFrames = 10000;
constexpr int kMaxRepeat = 1000;
constexpr double kMaxBitmapSide = 4096;
// Bounds that keep damaged data from the drawing code: positions and sizes in
// layout units, scales, text sizes, and how deep children may stand.
constexpr double kMaxCoord = 100000;
constexpr double kMaxScale = 1000;
constexpr double kMaxTextSize = 1000;
constexpr int kMaxDepth = 32;    // levels of children written out in one symbol
constexpr int kMaxNesting = 64;  // levels of a symbol's drawing, through the symbols it names
// Each level of children takes two levels of data, the child's record and the list that holds it,
// so 32 levels need 64. The 8 more leave room for shapes, frames and their number lists, which
// makes 72.
constexpr int kMaxDataDepth = 2 * kMaxDepth + 8;  // lists and records in a definition, children and all
constexpr size_t kMaxFileBytes = 16u << 20;
constexpr size_t kMaxImageBytes = 64u << 20;

// std::to_string gives six decimals, so 0.5 comes as "0.500000" and is cut to "0.5". For 1000 the
// zeros after the point go first and then the point itself, which shields the zeros before it.
std::string numberText(double v) {
    std::string t = std::to_string(v);
    t.erase(t.find_last_not_of('0') + 1);
    if (!t.empty() && t.back() == '.') t.pop_back();
    return t;
}

// The place of an error in the data. With path "panel.#2" the text reads "file: symbol 'door' at
// panel.#2"; an empty path means the symbol itself.
struct Where {
    std::string file, symbol, path;
    std::string str() const {
        return file + ": symbol '" + symbol + "'" + (path.empty() ? "" : " at " + path);
    }
};

[[noreturn]] void fail(const Where& w, const std::string& what) { throw LibraryError(w.str() + ": " + what); }

// Compares as double, so a huge integer is judged at about its real size and not after being cut
// down to an int. The value must already be known to be a number, or get throws a JSON error
// instead of a LibraryError.
bool within(const json& v, double lo, double hi) {
    double d = v.get<double>();
    return d >= lo && d <= hi;  // false for NaN too
}
// Both bounds are allowed values. A key that must stay above its lower bound needs a test of its
// own, as "border" has in checkDef.
void needNumber(const json& v, const Where& w, const std::string& key, double lo, double hi) {
    if (!v.is_number()) fail(w, "'" + key + "' must be a number");
    if (!within(v, lo, hi)) fail(w, "'" + key + "' must be from " + numberText(lo) + " to " + numberText(hi));
}
// An `exact` of 0 means no fixed length, only the minimum. Types are tested before the length and
// the range, so `within` never meets an element that is not a number.
void needNumbers(const json& v, const Where& w, const std::string& key, size_t minCount, size_t exact = 0,
                 double lo = -kMaxCoord, double hi = kMaxCoord) {
    if (!v.is_array()) fail(w, "'" + key + "' must be a list of numbers");
    for (auto& e : v)
        if (!e.is_number()) fail(w, "'" + key + "' must be a list of numbers");
    if (v.size() < minCount || (exact && v.size() != exact))
        fail(w, "'" + key + "' has " + std::to_string(v.size()) + " numbers");
    for (auto& e : v)
        if (!within(e, lo, hi))
            fail(w, "'" + key + "' numbers must be from " + numberText(lo) + " to " + numberText(hi));
}

// parseColor knows nothing of where the colour stands, so its error is swapped for one that names
// the symbol and the key.
void checkColor(const json& v, const Where& w, const std::string& key) {
    try {
        art::parseColor(v);
    } catch (const LibraryError&) {
        fail(w, "'" + key + "' is not a colour like \"#12ab34\"");
    }
}

// Each figure holds one drawing key and optionally color, alpha and width. primitives later
// indexes the numbers without looking, so the lengths settled here are what keeps those reads in
// range.
void checkShape(const json& shape, const Where& w) {
    if (!shape.is_array()) fail(w, "'shape' must be a list of figures");
    for (auto& p : shape) {
        if (!p.is_object()) fail(w, "a figure of 'shape' must be an object");
        int kinds = 0;
        for (auto& [k, v] : p.items()) {
            if (kPrimKinds.count(k)) {
                ++kinds;
                // n is the fixed number count, and 0 marks poly and line, which take a variable
                // one. Those need at least 6 and 4 numbers, that is three points and two points.
                size_t n = k == "rect" || k == "ellipse" ? 4 : k == "circle" ? 3 : k == "ring" ? 4
                         : k == "roundrect" || k == "frame" ? 5 : 0;
                if (n) needNumbers(v, w, k, n, n);
                else needNumbers(v, w, k, k == "poly" ? 6 : 4);
                if (!n && v.size() % 2) fail(w, "'" + k + "' needs pairs of numbers");
                // The third number is the outer radius and the fourth the inner one: [0, 0, 20,
                // 12] passes, while [0, 0, 12, 20] and equal radii are refused.
                if (k == "ring" && !(v[2].get<double>() > v[3].get<double>() && v[3].get<double>() >= 0))
                    fail(w, "'ring' needs an outer radius above an inner one of 0 or more");
            } else if (k == "color") {
                checkColor(v, w, "color");
            } else if (k == "alpha") {
                needNumber(v, w, k, 0, 1);
            } else if (k == "width") {
                needNumber(v, w, k, 0, kMaxTextSize);
            } else {
                fail(w, "unknown key '" + k + "' in a figure");
            }
        }
        if (kinds != 1) fail(w, "a figure needs exactly one of rect, roundrect, circle, ellipse, ring, frame, poly, line");
    }
}

void checkDef(const json& def, const Where& w, bool isChild, int depth = 1);

// `childNames` holds the named direct children of the same definition, so checkDef must go through
// the children before it calls this.
void checkFrames(const json& frames, const Where& w, const std::set<std::string>& childNames) {
    if (frames.is_number_integer()) {
        // Compared as double because apply later reads the count as an int: 4294967297 would
        // shrink to 1 there and pass a test made on the int.
        if (frames.get<double>() < 1 || frames.get<double>() > kMaxFrames)
            fail(w, "'frames' must be from 1 to " + std::to_string(kMaxFrames));
        return;
    }
    if (!frames.is_array() || frames.empty()) fail(w, "'frames' must be a count or a list of frames");
    if (frames.size() > size_t(kMaxFrames)) fail(w, "more than " + std::to_string(kMaxFrames) + " frames");
    for (size_t i = 0; i < frames.size(); ++i) {
        auto& f = frames[i];
        // A copy, so the path grows for this frame alone. Frames are counted from 1 in messages,
        // as in "door.frame 2".
        Where fw = w;
        fw.path += (fw.path.empty() ? "" : ".") + std::string("frame ") + std::to_string(i + 1);
        if (!f.is_object()) fail(fw, "a frame must be an object");
        for (auto& [k, v] : f.items()) {
            if (!kFrameKeys.count(k)) fail(fw, "unknown key '" + k + "'");
            if (k == "color" || k == "labelColor") checkColor(v, fw, k);
            if (k == "shape") checkShape(v, fw);
            if ((k == "label" || k == "image" || k == "note") && !v.is_string()) fail(fw, "'" + k + "' must be text");
            if (k == "show" || k == "hide") {
                if (!v.is_array()) fail(fw, "'" + k + "' must be a list of child names");
                for (auto& n : v) {
                    if (!n.is_string()) fail(fw, "'" + k + "' must be a list of child names");
                    if (!childNames.count(n.get<std::string>()))
                        fail(fw, "'" + k + "' names '" + n.get<std::string>() + "', which is no child of the symbol");
                }
            }
        }
    }
}

// Checks one definition and, through recursion, the children written out in it; the symbol itself
// is depth 1. What it lets through is relied on by apply, place and primitives, which read values
// without testing their types again. It does not ask whether a named symbol exists, since that one
// may come from a later file.
void checkDef(const json& def, const Where& w, bool isChild, int depth) {
    if (!def.is_object()) fail(w, "must be an object");
    if (depth > kMaxDepth) fail(w, "children stand more than " + std::to_string(kMaxDepth) + " levels deep");
    bool ref = def.contains("symbol");
    if (ref && !isChild) fail(w, "'symbol' is only for children");
    for (auto& [k, v] : def.items()) {
        // Placement keys are tested first: they pass on a child, and on a symbol except for "name"
        // and "symbol". What remains must be an override key or "children" when the child names a
        // symbol, and an art key otherwise.
        bool ok = kPlaceKeys.count(k) ? (isChild || (k != "name" && k != "symbol"))
                                      : ref ? (kOverrideKeys.count(k) || k == "children") : kArtKeys.count(k) > 0;
        if (!ok)
            fail(w, "unknown key '" + k + "'" +
                        (ref ? " (a child that names a symbol takes placement keys, children and "
                               "size, color, fillAlpha, label, labelColor, labelSize, border)"
                             : ""));
    }
    if (ref && !def["symbol"].is_string()) fail(w, "'symbol' must be text");
    if (def.contains("name") && !def["name"].is_string()) fail(w, "'name' must be text");
    if (def.contains("kind") && (!def["kind"].is_string() || !kKinds.count(def["kind"].get<std::string>())))
        fail(w, "'kind' must be one of clip, button, sprite, shape, text, bitmap");
    const std::string kind = def.value("kind", "clip");
    // The kind of a named symbol is not known here, so a child that names one skips these tests.
    // createPlaced runs them on the merged definition when the child overrides something.
    if (!ref) {
        for (auto& [k, v] : def.items()) {
            auto it = kKeyKinds.find(k);
            if (it != kKeyKinds.end() && !it->second.count(kind)) fail(w, "'" + k + "' has no use in a " + kind);
        }
        if (def.contains("frame") && kind != "clip" && kind != "button") fail(w, "'frame' has no use in a " + kind);
    }
    struct Range {
        const char* key;
        double lo, hi;
    };
    for (auto [k, lo, hi] : {Range{"x", -kMaxCoord, kMaxCoord}, Range{"y", -kMaxCoord, kMaxCoord},
                             Range{"z", -kMaxCoord, kMaxCoord}, Range{"rotation", -kMaxCoord, kMaxCoord},
                             Range{"rotationX", -kMaxCoord, kMaxCoord}, Range{"rotationY", -kMaxCoord, kMaxCoord},
                             Range{"scale", -kMaxScale, kMaxScale}, Range{"scaleX", -kMaxScale, kMaxScale},
                             Range{"scaleY", -kMaxScale, kMaxScale}, Range{"alpha", 0, 1}, Range{"fillAlpha", 0, 1},
                             Range{"labelSize", 0, kMaxTextSize}, Range{"fontSize", 0, kMaxTextSize},
                             Range{"border", 0, kMaxCoord}})
        if (def.contains(k)) needNumber(def[k], w, k, lo, hi);
    // needNumber has let 0 through as the lower bound, but a border of no thickness is refused.
    if (def.contains("border") && !(def["border"].get<double>() > 0)) fail(w, "'border' must be above 0");
    for (auto k : {"visible", "play", "mouse", "mouseChildren", "bold", "wrap"})
        if (def.contains(k) && !def[k].is_boolean()) fail(w, std::string("'") + k + "' must be true or false");
    for (auto k : {"color", "labelColor", "textColor", "tint", "background"})
        if (def.contains(k)) checkColor(def[k], w, k);
    for (auto k : {"label", "image", "text", "origin", "align", "note"})
        if (def.contains(k) && !def[k].is_string()) fail(w, std::string("'") + k + "' must be text");
    if (def.contains("origin")) {
        auto o = def["origin"].get<std::string>();
        if (o != "center" && o != "topleft") fail(w, "'origin' must be \"center\" or \"topleft\"");
    }
    if (def.contains("align")) {
        auto a = def["align"].get<std::string>();
        if (a != "left" && a != "center" && a != "right") fail(w, "'align' must be left, center or right");
    }
    if (def.contains("size")) needNumbers(def["size"], w, "size", 2, 2);
    if (def.contains("box")) needNumbers(def["box"], w, "box", 2, 2);
    if (def.contains("frame") && (!def["frame"].is_number_integer() || def["frame"].get<double>() < 1))
        fail(w, "'frame' must be a whole number from 1");
    if (def.contains("shape")) checkShape(def["shape"], w);
    // A picture needs its measure from somewhere: either from "size" or from the image it names.
    if (kind == "bitmap" && !def.contains("size") && !def.contains("image")) fail(w, "a bitmap needs a 'size'");
    if (kind == "bitmap" && def.contains("size"))
        for (auto& n : def["size"])
            if (n.get<double>() < 1 || n.get<double>() > kMaxBitmapSide)
                fail(w, "a bitmap's 'size' must be from 1 to " + std::to_string(int(kMaxBitmapSide)));
    // Names must differ among brothers only; the same name may stand again at another level. A
    // repeated child whose name lacks "{n}" gives equal copies and is caught here.
    std::set<std::string> names;
    if (def.contains("children")) {
        if (!def["children"].is_array()) fail(w, "'children' must be a list");
        for (size_t i = 0; i < def["children"].size(); ++i) {
            auto& c = def["children"][i];
            Where cw = w;
            // An unnamed child is called by its place from 1, such as "#3". Repeats are already
            // expanded at this point, so the number counts the copies too.
            std::string n = c.is_object() && c.contains("name") && c["name"].is_string() ? c["name"].get<std::string>()
                                                                                        : "#" + std::to_string(i + 1);
            cw.path += (cw.path.empty() ? "" : ".") + n;
            checkDef(c, cw, true, depth + 1);
            if (c.contains("name") && !names.insert(n).second) fail(cw, "two children named '" + n + "'");
        }
    }
    if (def.contains("frames")) checkFrames(def["frames"], w, names);
}

// How deep a definition's data nests, counted without recursion and only up
// to just past `limit`: what is deeper is refused before anything walks or
// copies it, which would run out of stack.
int nesting(const json& def, int limit) {
    int deepest = 0;
    std::vector<std::pair<const json*, int>> open{{&def, 1}};
    while (!open.empty()) {
        auto [j, d] = open.back();
        open.pop_back();
        // Plain values add no level. For {"children": [{"size": [1, 2]}]} the count is 4: the
        // definition, the list, the child and its size.
        if (!j->is_structured()) continue;
        deepest = std::max(deepest, d);
        // One branch past the limit settles the question, so the result is then limit + 1 and not
        // the true depth.
        if (d > limit) break;
        for (auto& e : *j) open.push_back({&e, d + 1});
    }
    return deepest;
}

// The search goes on behind the inserted text, so a replacement that contains `from` is not
// replaced again. `from` must not be empty, or the search would match for ever.
void replaceAll(std::string& s, const std::string& from, const std::string& to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
}

// A child with "repeat" stands for `count` children: the i-th (from 0) moved on
// by i steps, or on a grid of `columns` whose rows move by `rowStep`; "{n}" in
// its name, label and text becomes its number (`from`, default 1, counting up).
void expandRepeats(json& def, const Where& w, int& made) {
    if (!def.is_object() || !def.contains("children") || !def["children"].is_array()) return;
    auto& children = def["children"];
    json kids;  // a list of its own only once a child repeats
    for (size_t i = 0; i < children.size(); ++i) {
        json& c = children[i];
        Where cw = w;
        cw.path += (cw.path.empty() ? "" : ".") +
                   (c.is_object() && c.contains("name") && c["name"].is_string() ? c["name"].get<std::string>()
                                                                                 : "#" + std::to_string(i + 1));
        // Inner repeats are expanded first, so the copies made below already hold their finished
        // children.
        expandRepeats(c, cw, made);
        if (!c.is_object() || !c.contains("repeat")) {
            if (!kids.is_null()) kids.push_back(std::move(c));
            continue;
        }
        // The first repeat found moves the earlier children over in their order. From then on the
        // old list holds emptied values up to i, and kids replaces it at the end.
        if (kids.is_null()) {
            kids = json::array();
            for (size_t k = 0; k < i; ++k) kids.push_back(std::move(children[k]));
        }
        // A reference into c: every read through `r`, including those in the two lambdas, has to
        // come before c is moved into `expanded`.
        const json& r = c["repeat"];
        if (!r.is_object()) fail(cw, "'repeat' must be an object with 'count'");
        for (auto& [k, v] : r.items())
            if (!kRepeatKeys.count(k)) fail(cw, "unknown key '" + k + "' in 'repeat'");
        auto whole = [&](const char* key, int lo, int hi, int otherwise) {
            if (!r.contains(key)) return otherwise;
            if (!r[key].is_number_integer() || r[key].get<double>() < lo || r[key].get<double>() > hi)
                fail(cw, std::string("'repeat' needs '") + key + "' a whole number from " + std::to_string(lo) +
                             " to " + std::to_string(hi));
            return r[key].get<int>();
        };
        auto pair = [&](const char* key) {
            if (!r.contains(key)) return std::pair<double, double>{0, 0};
            needNumbers(r[key], cw, std::string("repeat.") + key, 2, 2);
            return std::pair<double, double>{r[key][0].get<double>(), r[key][1].get<double>()};
        };
        if (!r.contains("count")) fail(cw, "'repeat' needs 'count'");
        int count = whole("count", 1, kMaxRepeat, 1);
        // Without "columns" the whole count stands in one row, so row stays 0 and "rowStep" has no
        // effect.
        int columns = whole("columns", 1, kMaxRepeat, count);
        int from = whole("from", -1000000, 1000000, 1);
        auto [sx, sy] = pair("step");
        auto [rx, ry] = pair("rowStep");
        // `count` is at most 1000 and `made` was at most 10000 before the addition, so the sum
        // cannot overflow an int.
        if ((made += count) > kMaxRepeat * 10) fail(cw, "repeats make too many children");
        double x0 = c.contains("x") && c["x"].is_number() ? c["x"].get<double>() : 0;
        double y0 = c.contains("y") && c["y"].is_number() ? c["y"].get<double>() : 0;
        bool hasX = c.contains("x"), hasY = c.contains("y");
        json expanded = std::move(c);
        expanded.erase("repeat");
        for (int j = 0; j < count; ++j) {
            json one = expanded;
            // With count 5, columns 2, step [10, 0] and rowStep [0, 20], j = 3 gives col 1 and row
            // 1: the copy moves by 10 across and 20 down, and its "{n}" becomes 4.
            int col = j % columns, row = j / columns;
            double x = x0 + col * sx + row * rx, y = y0 + col * sy + row * ry;
            // A position of 0 is left out unless the child gave one. If it did, 0 must be written:
            // x = -10 with a step of 10 comes to 0 at j = 1, and the copy would otherwise keep
            // -10.
            if (x != 0 || hasX) one["x"] = x;
            if (y != 0 || hasY) one["y"] = y;
            std::string n = std::to_string(from + j);
            for (auto key : {"name", "label", "text"})
                if (one.contains(key) && one[key].is_string()) {
                    auto text = one[key].get<std::string>();
                    replaceAll(text, "{n}", n);
                    one[key] = text;
                }
            kids.push_back(std::move(one));
        }
    }
    if (!kids.is_null()) children = std::move(kids);
}

// Picks dark or white text by the brightness of the fill, weighted for the eye. Yellow 0xffff00
// gives about 226 and dark text; the default grey 0x808080 gives 128 and white text, and pure
// green, at 149.7, just stays with white too.
uint32_t autoLabelColor(uint32_t fill) {
    double lum = 0.299 * ((fill >> 16) & 0xff) + 0.587 * ((fill >> 8) & 0xff) + 0.114 * (fill & 0xff);
    return lum > 150 ? 0x111111 : 0xffffff;
}

// Turns checked figures into Primitives in list order. `color` and `alpha` serve figures that give
// none of their own, and a line width defaults to 2. The numbers are taken as they stand, so
// `shape` must have passed checkShape.
std::vector<Primitive> primitives(const json& shape, uint32_t color, double alpha) {
    std::vector<Primitive> out;
    for (auto& p : shape) {
        Primitive pr;
        pr.color = p.contains("color") ? art::parseColor(p["color"]) : color;
        pr.alpha = p.value("alpha", alpha);
        pr.lineWidth = p.value("width", 2.0);
        for (auto& [k, v] : p.items()) {
            if (!kPrimKinds.count(k)) continue;
            std::vector<double> n = v.get<std::vector<double>>();
            if (k == "rect") { pr.kind = Primitive::Kind::Rect; pr.v = n; }
            else if (k == "roundrect") { pr.kind = Primitive::Kind::RoundRect; pr.v = n; }
            else if (k == "circle") { pr.kind = Primitive::Kind::Ellipse; pr.v = {n[0], n[1], n[2], n[2]}; }
            else if (k == "ellipse") { pr.kind = Primitive::Kind::Ellipse; pr.v = n; }
            else if (k == "ring") { pr.kind = Primitive::Kind::Ring; pr.v = n; }
            else if (k == "frame") { pr.kind = Primitive::Kind::Frame; pr.v = n; }
            else if (k == "poly") { pr.kind = Primitive::Kind::Polygon; pr.v = n; }
            else if (k == "line") { pr.kind = Primitive::Kind::Line; pr.v = n; }
        }
        out.push_back(pr);
    }
    return out;
}

}  // namespace

uint32_t art::parseColor(const json& v) {
    // A number keeps its low 24 bits, so higher bits, such as an alpha byte, are dropped without
    // an error.
    if (v.is_number_unsigned() || v.is_number_integer()) return v.get<uint32_t>() & 0xffffff;
    if (!v.is_string()) throw LibraryError("colour must be text");
    std::string s = v.get<std::string>();
    if (s.rfind("#", 0) == 0) s = s.substr(1);
    else if (s.rfind("0x", 0) == 0) s = s.substr(2);
    // The digits are tested before std::stoul, which would also take a sign or stop quietly at the
    // first bad character: "+12345" has six characters and would pass. Short forms such as "#abc"
    // are refused by the length.
    if (s.size() != 6 || s.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        throw LibraryError("bad colour '" + v.get<std::string>() + "'");
    return static_cast<uint32_t>(std::stoul(s, nullptr, 16));
}

Library& Library::get() {
    // never destroyed: taking the art apart at exit cost as much as a room's play
    static Library& lib = [] () -> Library& {
        auto* l = new Library;
        // Copies what was registered up to now; registerStatic brings later ones in itself.
        for (auto& [n, f] : staticClasses()) l->classes_[n] = f;
        l->assetDir_ = defaultAssetDir();
        return *l;
    }();
    return lib;
}

// The environment variable wins over the built-in folder. get reads this once, when it makes the
// library, so a later change of the variable does not reach it.
std::filesystem::path Library::defaultAssetDir() {
    if (const char* env = std::getenv("QUORVEL_ASSETS")) return env;
    return QUORVEL_ASSET_DIR;
}

// Writes to both maps: the first serves a library not yet made, the second one that already
// exists. A second registration under the same name replaces the first.
void Library::registerStatic(const std::string& name, Factory f) {
    staticClasses()[name] = f;
    // a registration after the library exists (late static init) reaches it too
    Library& lib = get();
    lib.classes_[name] = std::move(f);
}

void Library::registerClass(const std::string& name, Factory f) { classes_[name] = std::move(f); }
bool Library::hasClass(const std::string& name) const { return classes_.count(name) > 0; }

std::vector<std::string> Library::classNames() const {
    std::vector<std::string> v;
    for (auto& [n, f] : classes_) v.push_back(n);
    return v;
}

// Replaces a class in the shared library for as long as this object lives, and remembers whether
// there was one before. Without that flag the destructor could not tell a class to restore from a
// name to remove.
Library::Override::Override(std::string name, Factory f) : name_(std::move(name)) {
    auto& c = Library::get().classes_;
    had_ = c.count(name_) > 0;
    if (had_) old_ = c[name_];
    c[name_] = std::move(f);
}

// Puts back what the constructor found. Overrides of the same name must therefore end in the
// reverse order of their making, or an older one restores its state over a newer one.
Library::Override::~Override() {
    auto& c = Library::get().classes_;
    if (had_) c[name_] = old_;
    else c.erase(name_);
}

namespace {

// A file of art read, parsed, and each of its symbols expanded and checked: all
// that needs nothing of the symbols loaded before it, so that files can go
// through it side by side. What failed is kept to be told in the file's turn.
struct CheckedFile {
    std::string source;
    json doc;
    // Set when reading or parsing failed; doc is then of no use, and the callers rethrow this
    // before they look at it.
    std::exception_ptr unreadable;
    // An exception_ptr carries the error, type and all, from the helper thread to the thread that
    // calls take.
    std::map<std::string, std::exception_ptr> failed;  // by symbol
};

// Changes doc in place, so the expanded definitions are what take stores. A doc of the wrong form
// is passed over without an error, since take tests the same things and reports them. One bad
// symbol does not stop the check of the others.
void checkSymbols(CheckedFile& f) {
    if (!f.doc.is_object() || !f.doc.contains("symbols") || !f.doc["symbols"].is_object()) return;
    for (auto& [name, def] : f.doc["symbols"].items()) {
        try {
            Where w{f.source, name, ""};
            // Must come first: expandRepeats and checkDef both recurse through the data, and
            // checkDef's own depth limit would come too late for the former.
            if (nesting(def, kMaxDataDepth) > kMaxDataDepth)
                fail(w, "its data nests more than " + std::to_string(kMaxDataDepth) + " levels deep");
            int made = 0;
            expandRepeats(def, w, made);
            checkDef(def, w, false);
        } catch (...) {
            f.failed[name] = std::current_exception();
        }
    }
}

// Touches no member of Library, which is what lets several threads run it at once. Errors of
// reading and parsing come back inside the result and are not thrown.
CheckedFile checkFile(const std::filesystem::path& file) {
    CheckedFile f;
    f.source = file.string();
    try {
        auto read = FileRead::of(file, kMaxFileBytes);
        if (!read.ok()) throw LibraryError(file.string() + ": cannot be read (" + read.why + ")");
        try {
            f.doc = json::parse(read.bytes);
        } catch (const json::exception& e) {
            throw LibraryError(file.string() + ": not valid JSON: " + e.what());
        }
    } catch (...) {
        f.unreadable = std::current_exception();
        return f;
    }
    checkSymbols(f);
    return f;
}

}  // namespace

// Loads the .json files below `dir`, subfolders included. Checking runs in parallel, but take
// changes the library on the calling thread alone. An error ends the loading at that file, and the
// files before it in order stay loaded.
void Library::loadDirectory(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) throw LibraryError("art folder '" + dir.string() + "' not found");
    for (auto& e : std::filesystem::recursive_directory_iterator(dir))
        if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
    // Directory order is not specified; sorting makes it the same on each run, and so also which
    // of two clashing files is reported.
    std::sort(files.begin(), files.end());
    // most of the game's start: a few threads share the files, then they are taken in order
    std::vector<CheckedFile> checked(files.size());
    std::atomic<size_t> next{0};
    auto work = [&] {
        // The atomic counter hands out each index once. Threads write to different elements of a
        // vector that already has its full size, so no lock is needed.
        for (size_t i; (i = next++) < files.size();) checked[i] = checkFile(files[i]);
    };
    std::vector<std::thread> helpers;
    // hardware_concurrency may return 0, hence the floor of 1. This thread works too: 3 files on
    // 16 cores give threads = 3 and two helpers. With no files there are no helpers, and work
    // returns at once.
    size_t threads = std::min<size_t>({8, files.size(), std::max(1u, std::thread::hardware_concurrency())});
    for (size_t t = 1; t < threads; ++t) helpers.emplace_back(work);
    work();
    for (auto& t : helpers) t.join();
    for (auto& f : checked) {
        if (f.unreadable) std::rethrow_exception(f.unreadable);
        take(f.doc, f.source, f.failed);
    }
}

// References are tested after the whole folder is in, because a symbol may name one from a file
// that sorts later. Classes must be registered by then, or children that name them are reported.
// The problems are joined into one error, and the art stays loaded when it is thrown.
void Library::loadChecked(const std::filesystem::path& dir) {
    loadDirectory(dir);
    std::string all;
    for (auto& p : checkReferences()) all += (all.empty() ? "" : "\n") + p;
    if (!all.empty()) throw LibraryError(all);
}

void Library::loadFile(const std::filesystem::path& file) {
    CheckedFile f = checkFile(file);
    if (f.unreadable) std::rethrow_exception(f.unreadable);
    take(f.doc, f.source, f.failed);
}

// Works on a copy, because checking expands repeats inside the document and take moves the
// definitions out of it.
void Library::loadJson(const json& doc, const std::string& source) { loadJson(json(doc), source); }

void Library::loadJson(json&& doc, const std::string& source) {
    CheckedFile f{source, std::move(doc), nullptr, {}};
    checkSymbols(f);
    take(f.doc, f.source, f.failed);
}

// Moves the checked symbols of one document into the library and leaves doc emptied of their
// definitions. `failed` holds the errors found by checkSymbols, of which the first one met is
// rethrown.
void Library::take(json& doc, const std::string& source, const std::map<std::string, std::exception_ptr>& failed) {
    if (!doc.is_object()) throw LibraryError(source + ": must be an object with 'symbols'");
    for (auto& [k, v] : doc.items())
        if (k != "symbols" && k != "sounds" && k != "note")
            throw LibraryError(source + ": unknown key '" + k + "'");
    if (doc.contains("note") && !doc["note"].is_string()) throw LibraryError(source + ": 'note' must be text");
    std::map<std::string, ArtSymbol> fresh;
    if (doc.contains("symbols")) {
        if (!doc["symbols"].is_object()) throw LibraryError(source + ": 'symbols' must be an object");
        for (auto& [name, def] : doc["symbols"].items()) {
            Where w{source, name, ""};
            // A name may be defined once across the loaded files. This is also what keeps the
            // pictures in bitmaps_ in step with their symbols until clearArt.
            if (symbols_.count(name)) fail(w, "already defined in " + symbols_[name].file);
            if (auto f = failed.find(name); f != failed.end()) std::rethrow_exception(f->second);
            ArtSymbol s;
            s.name = name;
            s.file = source;
            s.kind = def.value("kind", "clip");
            s.def = std::move(def);
            fresh[name] = std::move(s);
        }
    }
    if (doc.contains("sounds")) {
        if (!doc["sounds"].is_array()) throw LibraryError(source + ": 'sounds' must be a list of names");
        for (auto& s : doc["sounds"]) {
            if (!s.is_string()) throw LibraryError(source + ": 'sounds' must be a list of names");
            sounds_.insert(s.get<std::string>());
        }
    }
    // Symbols enter the library last, when nothing in the document can be refused any more, so a
    // bad file adds none of its symbols.
    for (auto& [n, s] : fresh) symbols_[n] = std::move(s);
}

// Rendered pictures are kept by symbol name and must go together with the symbols, or a new symbol
// of the same name would show the old picture. Registered classes stay.
void Library::clearArt() {
    symbols_.clear();
    sounds_.clear();
    bitmaps_.clear();
}

// Finds what single files cannot show: names that lead nowhere, overrides on classes, symbols that
// contain themselves and drawings too deep. It returns one text for each problem and throws none
// of them, so a caller sees them together.
std::vector<std::string> Library::checkReferences() const {
    std::vector<std::string> out;
    // symbol -> the symbols its children name, at the level they stand (its
    // own drawing is level 1), for the search of loops and depths
    struct Use {
        std::string to;
        int level;
    };
    std::map<std::string, std::vector<Use>> uses;
    std::map<std::string, int> ownLevels;
    for (auto& entry : symbols_) {
        const std::string& name = entry.first;
        const ArtSymbol& sym = entry.second;
        int deepest = 1;
        // Collects the uses of one symbol and its own depth. The recursion is bounded, since
        // checkDef has limited written-out children to 32 levels. Children of a child that names a
        // symbol are walked as well.
        std::function<void(const json&, const std::string&, int)> walk = [&](const json& def, const std::string& path,
                                                                              int level) {
            deepest = std::max(deepest, level);
            if (!def.contains("children")) return;
            for (auto& c : def["children"]) {
                std::string at = path + (path.empty() ? "" : ".") + c.value("name", std::string("(unnamed)"));
                walk(c, at, level + 1);
                if (!c.contains("symbol")) continue;
                auto ref = c["symbol"].get<std::string>();
                if (symbols_.count(ref)) uses[name].push_back({ref, level + 1});
                else if (!classes_.count(ref))
                    out.push_back(sym.file + ": symbol '" + name + "' at " + at + ": names '" + ref +
                                  "', which is no symbol or class");
                else if (adapts(c))
                    out.push_back(sym.file + ": symbol '" + name + "' at " + at + ": '" + ref +
                                  "' is a class, which takes placement keys only");
            }
        };
        walk(sym.def, "", 1);
        ownLevels[name] = deepest;
    }
    // Depth first, without recursion: a chain of symbols may be as long as the
    // data. 0 unseen, 1 on the current path, 2 done.
    std::map<std::string, int> state, levels;
    struct Step {
        // Points at a key of symbols_, which does not change during this search.
        const std::string* name;
        int level;  // where the child that led here stands in its parent
        size_t next = 0;
        int deepest = 0;
    };
    std::vector<Step> path;
    for (auto& [root, sym] : symbols_) {
        if (state[root]) continue;
        state[root] = 1;
        // The depth starts from the symbol's own written-out children and grows as the symbols it
        // names are finished.
        path.push_back({&root, 1, 0, ownLevels[root]});
        while (!path.empty()) {
            Step& st = path.back();
            auto& list = uses[*st.name];
            if (st.next < list.size()) {
                const Use& u = list[st.next++];
                int& seen = state[u.to];
                // The target is still open on the path, so this use closes a loop. The chain is
                // told from that symbol on, as in "a > b > a", without the steps that merely led
                // to it.
                if (seen == 1) {
                    std::string chain;
                    auto it = std::find_if(path.begin(), path.end(), [&](const Step& p) { return *p.name == u.to; });
                    for (; it != path.end(); ++it) chain += *it->name + " > ";
                    out.push_back(symbols_.at(u.to).file + ": symbol '" + u.to + "' contains itself (" + chain + u.to + ")");
                } else if (seen == 0) {
                    seen = 1;
                    // The push may move the vector's storage, so `st` must not be used after it;
                    // the `continue` below sees to that.
                    path.push_back({&symbols_.find(u.to)->first, u.level, 0, ownLevels[u.to]});
                } else {
                    // The child's place counts for both, hence the minus 1: a child at level 2
                    // that names a symbol 3 levels deep reaches level 4.
                    st.deepest = std::max(st.deepest, u.level - 1 + levels[u.to]);
                }
                continue;
            }
            levels[*st.name] = st.deepest;
            state[*st.name] = 2;
            // Copied because pop_back ends the life of what `st` refers to, while the parent still
            // needs its depth.
            Step done = st;
            path.pop_back();
            if (!path.empty()) path.back().deepest = std::max(path.back().deepest, done.level - 1 + done.deepest);
        }
    }
    // of a chain too deep, the symbol at its top says it
    std::set<std::string> inDeep;
    // In a chain of 66 symbols the top one is 66 deep and the next 65, both over 64. The second is
    // named by the first and is left out, so one message stands for the chain.
    for (auto& [name, n] : levels)
        if (n > kMaxNesting)
            for (auto& u : uses[name]) inDeep.insert(u.to);
    for (auto& [name, n] : levels)
        if (n > kMaxNesting && !inDeep.count(name))
            out.push_back(symbols_.at(name).file + ": symbol '" + name + "' draws " + std::to_string(n) +
                          " levels deep through the symbols it names, more than " + std::to_string(kMaxNesting));
    return out;
}

// Returns null for an unknown name. The pointer leads into the library's own store and must not be
// used after clearArt.
const ArtSymbol* Library::symbol(const std::string& name) const {
    auto it = symbols_.find(name);
    return it == symbols_.end() ? nullptr : &it->second;
}

std::vector<std::string> Library::symbolNames() const {
    std::vector<std::string> v;
    for (auto& [n, s] : symbols_) v.push_back(n);
    return v;
}

// Classes come before symbols, so a class registered under a symbol's name stands in for it. The
// class may still fetch that symbol's art through build. An unknown name throws; the result is
// never null on the class path.
Ptr<DisplayObject> Library::create(const std::string& name) {
    auto c = classes_.find(name);
    if (c != classes_.end()) {
        auto f = c->second;  // the factory may register or override classes
        auto obj = f();
        if (!obj) throw LibraryError("library: class '" + name + "' made nothing");
        return obj;
    }
    auto s = symbols_.find(name);
    if (s == symbols_.end()) throw LibraryError("library: no symbol or class named '" + name + "'");
    // Lives until instantiate returns, so the name counts as open while its children are made.
    Building guard(building_, name);
    return instantiate(s->second.def, name);
}

// True when the child changes the symbol's art or adds children, so that the stored definition
// cannot be used as it stands. Placement keys do not count, since place sets them on the finished
// object.
bool Library::adapts(const json& placed) {
    if (placed.contains("children")) return true;
    for (auto& k : kOverrideKeys)
        if (placed.contains(k)) return true;
    return false;
}

// Makes a child that names a symbol. Without changes to the art this is create; with them the
// symbol's definition is copied, altered and built from the copy. Placing the result is left to
// the caller.
Ptr<DisplayObject> Library::createPlaced(const json& placed) {
    auto name = placed["symbol"].get<std::string>();
    if (!adapts(placed)) return create(name);
    if (classes_.count(name))
        throw LibraryError("library: '" + name + "' is a class: a child that names it takes placement keys only");
    auto s = symbols_.find(name);
    if (s == symbols_.end()) throw LibraryError("library: no symbol or class named '" + name + "'");
    // A copy, so what this child changes does not show in other uses of the symbol.
    json def = s->second.def;
    for (auto& k : kOverrideKeys)
        if (placed.contains(k)) def[k] = placed[k];
    // Added behind the symbol's own children, and therefore added to the container after them.
    if (placed.contains("children"))
        for (auto& c : placed["children"]) def["children"].push_back(c);
    // Both parts passed their checks alone, but together they may not: "color" has no use in a
    // text, an added child may bear a name already taken, and a size may be too large for a
    // bitmap.
    checkDef(def, Where{s->second.file, name, "(as placed)"}, false);
    Building guard(building_, name);
    // a bitmap drawn with other art keys is not the library's picture of that name
    auto obj = instantiate(def, def.value("kind", "clip") == "bitmap" ? "" : name);
    // Set here because a bitmap was built under an empty name just above, which kept apply from
    // setting it.
    obj->setSymbolName(name);
    return obj;
}

// An absent kind means a clip, here as in checkDef and apply; the three defaults have to agree.
// checkDef has limited the kinds, so what falls through to the end is "bitmap".
Ptr<DisplayObject> Library::instantiate(const json& def, const std::string& symbolName) {
    std::string kind = def.value("kind", "clip");
    Ptr<DisplayObject> obj;
    if (kind == "clip") obj = std::make_shared<MovieClip>();
    else if (kind == "button") obj = std::make_shared<Button>();
    else if (kind == "sprite") obj = std::make_shared<Container>();
    else if (kind == "shape") obj = std::make_shared<Shape>();
    else if (kind == "text") obj = std::make_shared<TextField>();
    else obj = std::make_shared<Bitmap>();
    apply(*obj, def, symbolName);
    return obj;
}

// Gives an object that already exists the art of a symbol. Classes are not looked at, so a class
// registered under the same name does not get in the way.
void Library::build(DisplayObject& into, const std::string& name) {
    auto s = symbols_.find(name);
    if (s == symbols_.end()) throw LibraryError("library: no art for '" + name + "'");
    Building guard(building_, name);
    apply(into, s->second.def, name);
}

// Throws before the push, and a constructor that throws has no destructor run, so the stack stays
// balanced. Without this guard a symbol that contains itself would recurse until the stack ran
// out.
Library::Building::Building(std::vector<std::string>& stack, const std::string& name) : stack_(stack) {
    if (std::find(stack.begin(), stack.end(), name) != stack.end()) {
        std::string chain;
        for (auto& n : stack) chain += n + " > ";
        throw LibraryError("library: symbol '" + name + "' contains itself (" + chain + name + ")");
    }
    // Counts symbols open at the same time: 64 may stand inside one another and the next is
    // refused.
    if (stack.size() >= size_t(kMaxNesting))
        throw LibraryError("library: symbol '" + stack.front() + "' holds symbols more than " +
                           std::to_string(kMaxNesting) + " levels deep");
    stack_.push_back(name);
}

Library::Building::~Building() { stack_.pop_back(); }

// Puts a definition onto an object: children first, then the art for its type, then its placement.
// `symbolName` is empty for children written out in place and for altered bitmaps; it then neither
// names the object nor picks a stored picture.
void Library::apply(DisplayObject& into, const json& def, const std::string& symbolName) {
    if (!symbolName.empty()) into.setSymbolName(symbolName);
    std::string kind = def.value("kind", "clip");
    uint32_t color = def.contains("color") ? art::parseColor(def["color"]) : 0x808080;
    double fillAlpha = def.value("fillAlpha", 1.0);

    std::vector<Primitive> shape;
    if (def.contains("shape")) {
        // A "shape" takes the place of the rectangle that "size" would give, and "border" is then
        // not drawn either.
        shape = primitives(def["shape"], color, fillAlpha);
    } else if (def.contains("size") && kind != "text" && kind != "bitmap") {
        double w = def["size"][0], h = def["size"][1];
        bool centre = def.value("origin", "topleft") == "center";
        Primitive p;
        p.kind = Primitive::Kind::Rect;
        // Size [100, 40] with a centred origin gives {-50, -20, 100, 40}; without it the corner
        // lies at 0, 0.
        p.v = {centre ? -w / 2 : 0, centre ? -h / 2 : 0, w, h};
        p.color = color;
        p.alpha = fillAlpha;
        shape.push_back(p);
        if (def.contains("border")) {
            Primitive edge;
            edge.kind = Primitive::Kind::Frame;
            // The frame follows the rectangle's box, with the border as its fifth number. It does
            // not take over fillAlpha, so a faint fill can have a clear edge.
            edge.v = {p.v[0], p.v[1], w, h, def["border"].get<double>()};
            edge.color = color;
            shape.push_back(edge);
        }
    }
    std::string label = def.value("label", "");
    uint32_t labelColor = def.contains("labelColor") ? art::parseColor(def["labelColor"]) : autoLabelColor(color);
    double labelSize = def.value("labelSize", 14.0);
    std::string image = def.value("image", "");
    // Image names are relative to the asset folder, not to the JSON file that gives them.
    if (!image.empty()) image = (assetDir_ / image).string();

    if (auto* c = dynamic_cast<Container*>(&into)) {
        if (def.contains("children"))
            for (auto& cd : def["children"]) {
                Ptr<DisplayObject> child;
                try {
                    if (cd.contains("symbol")) child = createPlaced(cd);
                    else child = instantiate(cd, "");
                } catch (const LibraryError& e) {
                    // say where the child stands, so the broken data can be found
                    std::string where;
                    // Each level of symbols adds its own text in front, so the message leads from
                    // the outermost symbol to the broken child. Children written out in place have
                    // no symbol name and add only their own part.
                    if (auto owner = symbols_.find(symbolName); owner != symbols_.end())
                        where = owner->second.file + ": symbol '" + symbolName + "', ";
                    throw LibraryError(where + "child '" + cd.value("name", std::string("(unnamed)")) + "': " + e.what());
                }
                // Comes after the child has been built with its own placement, so the values given
                // here win. Keys not given keep what the symbol set.
                place(*child, cd);
                c->addChild(child);
            }
        if (def.contains("mouseChildren")) c->setMouseChildren(def["mouseChildren"].get<bool>());
    }

    if (auto* clip = dynamic_cast<MovieClip*>(&into)) {
        clip->setBaseShape(shape);
        clip->setBaseLabel(label, labelColor, labelSize);
        if (!image.empty()) clip->setBaseImage(image);
        std::vector<FrameArt> frames;
        if (def.contains("frames") && def["frames"].is_number_integer()) {
            // A count gives that many frames with nothing of their own set; a definition without
            // "frames" gets a single one below.
            frames.resize(def["frames"].get<int>());
        } else if (def.contains("frames")) {
            for (auto& f : def["frames"]) {
                FrameArt fa;
                uint32_t fc = f.contains("color") ? art::parseColor(f["color"]) : color;
                if (f.contains("shape")) fa.shape = primitives(f["shape"], fc, fillAlpha);
                else if (f.contains("color")) {
                    // A frame with a colour but no shape redraws the base shape with each figure
                    // in that colour, even figures that had their own. In a frame's own "shape"
                    // the colour is only the default.
                    auto recoloured = shape;
                    for (auto& p : recoloured) p.color = fc;
                    fa.shape = recoloured;
                }
                if (f.contains("label")) fa.label = f["label"].get<std::string>();
                // An explicit label colour wins. Otherwise a frame with a new fill gets a label
                // colour to match it, so that the text stays readable.
                if (f.contains("labelColor")) fa.labelColor = art::parseColor(f["labelColor"]);
                else if (f.contains("color")) fa.labelColor = autoLabelColor(fc);
                if (f.contains("image")) fa.image = (assetDir_ / f["image"].get<std::string>()).string();
                if (f.contains("show")) fa.show = f["show"].get<std::vector<std::string>>();
                if (f.contains("hide")) fa.hide = f["hide"].get<std::vector<std::string>>();
                frames.push_back(std::move(fa));
            }
        } else {
            frames.resize(1);
        }
        // Children have been added by now, which matters because frames show and hide them by
        // name. Playing starts after the frames are in.
        clip->setFrames(std::move(frames));
        if (def.value("play", false)) clip->play();
    } else if (auto* tf = dynamic_cast<TextField*>(&into)) {
        // "size" and "box" set the same thing; "box" comes second and wins when both are given.
        if (def.contains("size")) tf->setBox(def["size"][0], def["size"][1]);
        if (def.contains("box")) tf->setBox(def["box"][0], def["box"][1]);
        if (def.contains("fontSize")) tf->setFontSize(def["fontSize"]);
        if (def.contains("textColor")) tf->setTextColor(art::parseColor(def["textColor"]));
        if (def.contains("bold")) tf->setBold(def["bold"]);
        if (def.contains("wrap")) tf->setWordWrap(def["wrap"]);
        if (def.contains("background")) tf->setBackground(true, art::parseColor(def["background"]));
        if (def.contains("align")) {
            auto a = def["align"].get<std::string>();
            tf->setAlign(a == "center" ? TextAlign::Center : a == "right" ? TextAlign::Right : TextAlign::Left);
        }
        if (def.contains("text")) tf->setText(def["text"].get<std::string>());
    } else if (auto* bm = dynamic_cast<Bitmap*>(&into)) {
        // A named symbol goes through the store of rendered pictures. Without a name there is no
        // key to keep it under, so the picture is rendered for this object alone.
        bm->setBitmapData(symbolName.empty() ? renderBitmap(def, "") : bitmapData(symbolName));
    } else {
        for (auto& p : shape) into.graphics().add(p);
        if (!label.empty()) into.setLabel(label, labelColor, labelSize);
        if (!image.empty()) into.setImage(image);
    }
    if (def.contains("mouse")) into.setMouseEnabled(def["mouse"].get<bool>());
    // Last, because "frame" can only pick a frame once the clip has its frames. It also comes
    // after "play", so a clip given both ends with gotoAndStop.
    place(into, def);
}

// Sets only the keys that are present, which is what lets apply use it for the symbol's placement
// and then again for the child's. Keys that need a container or a clip are passed over on other
// objects.
void Library::place(DisplayObject& obj, const json& def) {
    if (def.contains("name")) obj.setName(def["name"].get<std::string>());
    if (def.contains("x")) obj.setX(def["x"]);
    if (def.contains("y")) obj.setY(def["y"]);
    // "scale" goes before the single axes, so {"scale": 2, "scaleX": 3} ends with 3 across and 2
    // down.
    if (def.contains("scale")) obj.setScale(def["scale"]);
    if (def.contains("scaleX")) obj.setScaleX(def["scaleX"]);
    if (def.contains("scaleY")) obj.setScaleY(def["scaleY"]);
    if (def.contains("rotation")) obj.setRotation(def["rotation"]);
    if (def.contains("z")) obj.setZ(def["z"]);
    if (def.contains("rotationX")) obj.setRotationX(def["rotationX"]);
    if (def.contains("rotationY")) obj.setRotationY(def["rotationY"]);
    if (def.contains("alpha")) obj.setAlpha(def["alpha"]);
    if (def.contains("visible")) obj.setVisible(def["visible"].get<bool>());
    if (def.contains("tint")) obj.setTint(art::parseColor(def["tint"]));
    if (def.contains("mouse")) obj.setMouseEnabled(def["mouse"].get<bool>());
    if (def.contains("mouseChildren"))
        if (auto* c = dynamic_cast<Container*>(&obj)) c->setMouseChildren(def["mouseChildren"].get<bool>());
    if (def.contains("frame"))
        if (auto* clip = dynamic_cast<MovieClip*>(&obj)) clip->gotoAndStop(def["frame"].get<int>());
}

// Renders a symbol on first request and keeps the result. Nothing is stored when rendering throws,
// so a later call tries again.
std::shared_ptr<BitmapData> Library::bitmapData(const std::string& name) {
    auto cached = bitmaps_.find(name);
    if (cached == bitmaps_.end()) {
        auto s = symbols_.find(name);
        if (s == symbols_.end()) throw LibraryError("library: no bitmap named '" + name + "'");
        cached = bitmaps_.emplace(name, renderBitmap(s->second.def, name)).first;
    }
    // every caller gets pixels of its own: one may draw into or dispose of them
    return cached->second->clone();
}

// Finds the pixels for a definition in three ways: its image file, else its art drawn by the
// raster, else a plain fill when there is no raster. `name` serves only as a label for the
// drawing.
std::shared_ptr<BitmapData> Library::renderBitmap(const json& def, const std::string& name) {
    Raster* raster = Raster::current();
    // real art, when the symbol names a picture that can be read
    if (def.contains("image") && raster) {
        // A decoded image is returned at its own measure, whatever "size" says. When it cannot be
        // read or decoded, nothing is thrown and the symbol's drawing takes over.
        auto read = FileRead::of(assetDir_ / def["image"].get<std::string>(), kMaxImageBytes);
        if (read.ok())
            if (auto img = raster->decodeImage(read.bytes)) return img;
    }
    // the symbol's own art as a plain drawing
    json drawDef = def;
    // apply draws no rectangle from "size" for a bitmap, so the copy must pass as a sprite. The
    // image goes too, or apply would set it on the drawing again.
    drawDef["kind"] = "sprite";
    drawDef.erase("image");
    // The picture must show the art untransformed. The Bitmap object gets these placement keys
    // itself through apply, so leaving them in would move, scale or fade it twice.
    for (auto k : {"x", "y", "scale", "scaleX", "scaleY", "rotation", "alpha", "visible", "tint", "frame", "frames",
                   "play", "text", "fontSize", "textColor", "bold", "align", "box", "wrap", "background"})
        drawDef.erase(k);
    for (auto k : {"z", "rotationX", "rotationY"}) drawDef.erase(k);
    // A definition with only an unreadable image has nothing to draw; it gets a 64 by 64 square in
    // its colour, so the gap shows on screen.
    if (!drawDef.contains("shape") && !drawDef.contains("size") && !drawDef.contains("children"))
        drawDef["shape"] = json::array({json{{"rect", {0, 0, 64, 64}}}});
    auto drawing = std::make_shared<Container>();
    apply(*drawing, drawDef, "");
    if (!def.contains("label") && !name.empty())
        drawing->setLabel(name, autoLabelColor(def.contains("color") ? art::parseColor(def["color"]) : 0x808080), 11);
    // the picture's box: the symbol's size where it has one, else what it draws
    Rect box;
    if (def.contains("size")) {
        double w = def["size"][0], h = def["size"][1];
        bool centre = def.value("origin", "topleft") == "center";
        box = {centre ? -w / 2 : 0, centre ? -h / 2 : 0, w, h};
    } else {
        box = drawing->getBounds(drawing.get());
    }
    // Rounds up so that no edge is cut: 10.2 becomes 11 pixels. An empty drawing still gives 1
    // pixel, and the upper end holds for measured bounds, which checkDef has not limited.
    auto side = [](double v) { return int(std::clamp(std::ceil(v), 1.0, kMaxBitmapSide)); };
    auto data = std::make_shared<BitmapData>(side(box.width), side(box.height), true, 0);
    if (raster) {
        // Moves the box's top left corner to pixel 0, 0. For a centred size of [100, 40] the box
        // starts at -50, -20, so the drawing is shifted by 50 and 20.
        raster->draw(*data, *drawing, Matrix::translation(-box.x, -box.y), ColorTransform{}, true);
        data->touch();
    } else {
        uint32_t c = def.contains("color") ? art::parseColor(def["color"]) : 0x808080;
        // The colour has no alpha of its own, so the top byte is set to make the fill opaque:
        // 0x808080 becomes 0xff808080.
        data->fillRect(data->rect(), 0xff000000u | c);
    }
    return data;
}

}  // namespace runtime
