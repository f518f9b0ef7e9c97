/*
 * Translates between script paths and live display objects, and works out where on the stage an
 * object may be tapped. Resolving walks down from a root step by step and stops with a reason at
 * the first missing one; naming walks up through the parents until it meets a known root. Bounds
 * are gathered in stage units from what each object draws itself, leaving out hidden objects with
 * everything below them. Nothing is cached: each call looks at the tree as it is at that moment.
 */
#include "playlib/Tree.h"

#include <functional>

#include "playlib/Format.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"

namespace play {

using runtime::Container;
using runtime::DisplayObject;
using runtime::Point;
using runtime::Rect;

namespace {

// Innermost first, so a hit inside an open closeup is named from @closeup, not @room.
const char* const kNamingRoots[] = {"@back", "@intro",      "@closeup", "@inventory", "@room",
                                    "@game", "@menu",       "@options", "@chapters",  "@more",
                                    "@howToPlay", "@end",   "@walktrough", "@root"};

Rect intersect(const Rect& a, const Rect& b) {
    double l = std::max(a.x, b.x), t = std::max(a.y, b.y);
    double r = std::min(a.right(), b.right()), bt = std::min(a.bottom(), b.bottom());
    // Rects that only touch, such as x from 0 to 10 and from 10 to 20, do not overlap and give the
    // default Rect.
    if (r <= l || bt <= t) return {};
    return {l, t, r - l, bt - t};
}

Point middle(const Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

Rect ownStageBounds(const DisplayObject& o) {
    Rect own = o.ownBounds();
    if (own.empty()) return {};
    return o.concatenatedTransform().applyBounds(own);
}

// The step that reaches child `index` of `parent`: its name when that name finds it, else #index.
std::string stepLabel(const Container& parent, int index) {
    const DisplayObject* c = parent.getChildAt(index);
    // When siblings share a name, only the one that getChildByName returns is labelled by it; the
    // others get their index, which is 0-based here and 1-based in the label.
    if (!c->name().empty() && parent.getChildByName(c->name()) == c) return c->name();
    return "#" + std::to_string(index + 1);
}

// Descendants of `c` in the order they lie on screen, topmost first.
DisplayObject* findDescendant(const Container& c, const std::string& name) {
    for (int i = c.numChildren() - 1; i >= 0; --i) {
        DisplayObject* child = c.getChildAt(i);
        // The inside of a child is searched before the child itself, so with a "knob" inside a
        // "knob" the inner one is found. The container the search starts from is not tested.
        if (auto* cc = dynamic_cast<Container*>(child))
            if (auto* d = findDescendant(*cc, name)) return d;
        if (child->name() == name) return child;
    }
    return nullptr;
}

}  // namespace

DisplayObject* Tree::rootObject(const std::string& root) const {
    if (root == "@stage") return &stage_;
    return bridge_.root(root);
}

Tree::Found Tree::resolve(const Path& path) const {
    DisplayObject* at = rootObject(path.root);
    if (!at) return {nullptr, path.root + " is absent"};
    std::string where = path.root;
    for (const PathStep& st : path.steps) {
        // Null for an object that cannot hold children; each case below then ends in its error
        // message.
        auto* c = dynamic_cast<Container*>(at);
        DisplayObject* next = nullptr;
        switch (st.kind) {
        case PathStep::Kind::Name:
            if (c) next = c->getChildByName(st.name);
            if (!next) return {nullptr, "no child '" + st.name + "' in " + where};
            where += "." + st.name;
            break;
        case PathStep::Kind::Index:
            // parsePath lets no index below 1 through, so only the upper end needs a check here.
            if (c && st.index <= c->numChildren()) next = c->getChildAt(st.index - 1);
            if (!next)
                return {nullptr, where + " has " + std::to_string(c ? c->numChildren() : 0) + " children, no #" +
                                     std::to_string(st.index)};
            where += ".#" + std::to_string(st.index);
            break;
        case PathStep::Kind::Descendant:
            if (c) next = findDescendant(*c, st.name);
            if (!next) return {nullptr, "nothing named '" + st.name + "' inside " + where};
            where += ".**" + st.name;
            break;
        }
        at = next;
    }
    return {at, ""};
}

std::string Tree::pathOf(const DisplayObject* o) const {
    if (!o) return "nothing";
    std::vector<std::pair<const DisplayObject*, const char*>> roots;
    // Roots that are absent now are left out. If two names lead to the same object, the one
    // earlier in kNamingRoots wins.
    for (const char* r : kNamingRoots)
        if (DisplayObject* obj = bridge_.root(r)) roots.push_back({obj, r});
    std::string tail;
    // The path grows from its end: ".knob", then ".door.knob", until a root is met and gives
    // "@room.door.knob".
    for (const DisplayObject* at = o; at; at = at->parent()) {
        if (at == &stage_) return "@stage" + tail;
        for (auto& [obj, name] : roots)
            if (obj == at) return name + tail;
        const Container* p = at->parent();
        // The topmost object has no parent to give it a label, so only the steps below it are
        // shown.
        if (!p) return "(off the stage)" + tail;
        tail = "." + stepLabel(*p, p->getChildIndex(at)) + tail;
    }
    return tail;
}

const DisplayObject* hiddenBy(const DisplayObject& o) {
    for (const DisplayObject* at = &o; at; at = at->parent())
        if (!at->visible()) return at;
    return nullptr;
}

bool isShown(const DisplayObject& o) { return o.onStage() && !hiddenBy(o); }

Rect drawnBounds(const DisplayObject& o) {
    // Looks at this object and downwards only. A hidden parent does not empty the result; isShown
    // answers that question.
    if (!o.visible()) return {};
    Rect r = ownStageBounds(o);
    if (auto* c = dynamic_cast<const Container*>(&o))
        for (auto& child : c->children()) r = r.united(drawnBounds(*child));
    return r;
}

std::vector<Point> tapCandidates(const DisplayObject& o, const Rect& area) {
    std::vector<Point> out;
    Rect b = intersect(drawnBounds(o), area);
    if (b.empty()) return out;
    out.push_back(middle(b));

    std::vector<const DisplayObject*> parts;  // in drawing order
    std::function<void(const DisplayObject&)> collect = [&](const DisplayObject& d) {
        // Leaving here drops the whole subtree, as drawnBounds does, so both agree on what is
        // drawn.
        if (!d.visible()) return;
        if (!d.ownBounds().empty()) parts.push_back(&d);
        if (auto* c = dynamic_cast<const Container*>(&d))
            for (auto& child : c->children()) collect(*child);
    };
    collect(o);
    // The middle of the whole may fall in a gap between parts, so each part offers its own. Going
    // backwards puts the part drawn last first.
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
        Rect pb = intersect(ownStageBounds(**it), area);
        if (!pb.empty()) out.push_back(middle(pb));
    }

    // Adds 16 + 64 + 256 + 1024 = 1360 points at the middles of grid cells: with n = 4 and a width
    // of 100 they lie 12.5, 37.5, 62.5 and 87.5 from the left. They cover the bounds and may still
    // miss the drawing, and points can repeat, so a caller has to test them in turn.
    for (int n : {4, 8, 16, 32})
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i)
                out.push_back({b.x + (i + 0.5) * b.width / n, b.y + (j + 0.5) * b.height / n});
    return out;
}

void dumpTree(std::ostream& out, const DisplayObject& o, const std::string& label, int depth) {
    out << std::string(2 * depth, ' ') << label << ' ' << o.kind();
    if (!o.symbolName().empty()) out << " (" << o.symbolName() << ')';
    out << (o.visible() ? " visible" : " hidden");
    if (o.alpha() != 1) out << " alpha " << formatNumber(o.alpha());
    if (auto* clip = dynamic_cast<const runtime::MovieClip*>(&o))
        out << " frame " << clip->currentFrame() << '/' << clip->totalFrames();
    if (auto* tf = dynamic_cast<const runtime::TextField*>(&o)) out << ' ' << quoteText(tf->text());
    out << '\n';
    if (auto* c = dynamic_cast<const Container*>(&o))
        for (int i = 0; i < c->numChildren(); ++i) {
            std::string l = stepLabel(*c, i);
            const std::string& n = c->getChildAt(i)->name();
            // A child listed by index although it has a name shows both, as in "#3[knob]".
            if (l[0] == '#' && !n.empty()) l += "[" + n + "]";
            dumpTree(out, *c->getChildAt(i), l, depth + 1);
        }
}

}  // namespace play
