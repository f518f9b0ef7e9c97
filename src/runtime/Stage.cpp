/*
 * Turns pointer input in stage coordinates into mouse events, and fits the layout into the
 * viewport. Each pointer call stores the position, moves the dragged object, then hit tests and
 * sends, so the test sees the object where the drag has put it. A press is remembered until the
 * release, which decides between a click and a release outside. Pressed and dragged objects are
 * held as raw pointers, each paired with a life token that must be checked before use.
 */
#include "runtime/Stage.h"

#include <algorithm>
#include <cmath>

namespace runtime {

namespace {

// Result of hit testing one object: `target` takes the tap; `claim` means a
// drawing that takes no taps of its own was hit, so the nearest ancestor that
// takes taps gets it.
struct Hit {
    DisplayObject* target = nullptr;
    bool claim = false;
};

// Where a stage point lies on an object's plane. Flat objects take it from
// their parent's point; below anything in depth it comes from the stage point
// through the drawing, and a point the eye sees behind itself is no hit.
bool localPoint(const DisplayObject& o, Point parentPt, Point stagePt, bool deep, Point& out) {
    if (!deep) {
        Matrix m = o.matrix();
        if (m.determinant() == 0) return false;
        out = m.inverted().apply(parentPt);
        return true;
    }
    Projective t = o.concatenatedTransform();
    out = t.inverted().apply(stagePt);
    if (!t.inFront(out)) return false;
    // a plane seen (all but) edge on shows no area to tap
    double w = t.depth(out);
    // Determinant over depth cubed is the factor by which a projective map scales area at this
    // point; near zero, the plane has shrunk to a line.
    return std::fabs(t.determinant() / (w * w * w)) > 1e-9;
}

bool anyDrawnHit(const DisplayObject& o, Point parentPt, Point stagePt, bool deep) {
    if (!o.visible()) return false;
    // Once an object or one of its ancestors is in depth, everything below it is resolved from the
    // stage point, flat children included.
    deep = deep || o.is3D();
    Point p;
    if (!deep) p = o.matrix().inverted().apply(parentPt);
    else if (!localPoint(o, parentPt, stagePt, true, p)) return false;
    if (auto* c = dynamic_cast<const Container*>(&o)) {
        for (int i = c->numChildren() - 1; i >= 0; --i)
            if (anyDrawnHit(*c->getChildAt(i), p, stagePt, deep)) return true;
    }
    return o.hitOwn(p.x, p.y);
}

Hit hitObject(DisplayObject& o, Point parentPt, Point stagePt, bool deep) {
    if (!o.visible()) return {};
    deep = deep || o.is3D();
    Point p;
    if (!localPoint(o, parentPt, stagePt, deep, p)) return {};
    bool takes = o.interactive() && o.mouseEnabled();
    if (auto* c = dynamic_cast<Container*>(&o)) {
        if (!c->mouseChildren()) {
            // The parent's point is passed, not p, because anyDrawnHit applies this object's own
            // transform again.
            if (!anyDrawnHit(o, parentPt, stagePt, deep)) return {};
            return takes ? Hit{&o, false} : Hit{};
        }
        // Children are tried from the last to the first, so where two overlap the later one wins.
        for (int i = c->numChildren() - 1; i >= 0; --i) {
            Hit h = hitObject(*c->getChildAt(i), p, stagePt, deep);
            if (h.target) return h;
            // A claim is settled by the direct parent: it becomes the target or the claim is
            // dropped, and the search goes on with the siblings below.
            if (h.claim) {
                if (takes) return {&o, false};
                // this container takes no taps: the tap goes on to what lies below
            }
        }
    }
    if (o.hitOwn(p.x, p.y)) {
        if (takes) return {&o, false};
        // An interactive object with its mouse input disabled makes no claim, so the tap passes
        // through it.
        if (!o.interactive()) return {nullptr, true};
    }
    return {};
}

}  // namespace

Stage::Stage(double w, double h) : layoutW_(w), layoutH_(h), viewW_(static_cast<int>(w)), viewH_(static_cast<int>(h)) {}

void Stage::setViewport(int pw, int ph) {
    // At least one pixel each way keeps the scale above zero, which screenToStage and visibleArea
    // need to invert the matrix.
    viewW_ = std::max(1, pw);
    viewH_ = std::max(1, ph);
    markDirty();
}

Matrix Stage::viewMatrix() const {
    // The smaller ratio makes the whole layout fit; spare width is split evenly, spare height
    // stays at the bottom. A 960x720 layout in 1920x1080 gets scale 1.5 and offset 240, so
    // visibleArea starts at x = -160 and is 1280 wide.
    double s = std::min(viewW_ / layoutW_, viewH_ / layoutH_);
    double ox = (viewW_ - layoutW_ * s) / 2;
    return {s, 0, 0, s, ox, 0};
}

Point Stage::screenToStage(double px, double py) const { return viewMatrix().inverted().apply({px, py}); }

Rect Stage::visibleArea() const {
    Matrix inv = viewMatrix().inverted();
    Point a = inv.apply({0, 0}), b = inv.apply({double(viewW_), double(viewH_)});
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

DisplayObject* Stage::hitTest(double x, double y) {
    Point p{x, y};
    for (int i = numChildren() - 1; i >= 0; --i) {
        Hit h = hitObject(*getChildAt(i), p, p, false);
        if (h.target) return h.target;
    }
    // Never null: a point that hits nothing belongs to the stage itself.
    return this;
}

void Stage::send(DisplayObject* target, const std::string& type, double x, double y) {
    MouseEvent e(type, x, y);
    target->dispatchEvent(e);
}

void Stage::pointerDown(double x, double y) {
    pointer_ = {x, y};
    applyDrag();
    DisplayObject* t = hitTest(x, y);
    down_ = t == this ? nullptr : t;
    downOnStage_ = t == this;
    downToken_ = t->token();
    // Holds the target while its listeners run, since one of them may drop the last other
    // reference.
    Ptr<DisplayObject> keep = t->weak_from_this().lock();
    send(t, MouseEvent::MOUSE_DOWN, x, y);
}

void Stage::pointerMove(double x, double y) {
    pointer_ = {x, y};
    applyDrag();
    DisplayObject* t = hitTest(x, y);
    Ptr<DisplayObject> keep = t->weak_from_this().lock();
    send(t, MouseEvent::MOUSE_MOVE, x, y);
}

void Stage::pointerUp(double x, double y) {
    pointer_ = {x, y};
    applyDrag();
    DisplayObject* t = hitTest(x, y);
    Ptr<DisplayObject> keep = t->weak_from_this().lock();
    DisplayObject* pressed = (down_ && alive(downToken_)) ? down_ : nullptr;
    Ptr<DisplayObject> keepPressed = pressed ? pressed->weak_from_this().lock() : nullptr;
    bool pressedStage = downOnStage_;
    // The press is copied to locals and cleared before sending, so a listener that starts a new
    // press does not have it wiped afterwards.
    down_ = nullptr;
    downOnStage_ = false;
    send(t, MouseEvent::MOUSE_UP, x, y);
    // Pressed and released on the same object, it gets a click; released elsewhere, it gets
    // RELEASE_OUTSIDE after the object under the pointer has had MOUSE_UP. A press on the stage
    // released over an object gives MOUSE_UP alone.
    if (pressed && pressed == t) {
        if (t->isAlive()) send(t, MouseEvent::CLICK, x, y);
    } else if (pressedStage && t == this) {
        send(this, MouseEvent::CLICK, x, y);
    } else if (pressed && pressed->isAlive()) {
        send(pressed, MouseEvent::RELEASE_OUTSIDE, x, y);
    }
}

void Stage::pointerLeave() {
    Event e(Event::MOUSE_LEAVE);
    dispatchEvent(e);
}

void Stage::beginDrag(DisplayObject* obj, bool lockCenter, std::optional<Rect> bounds) {
    drag_ = obj;
    dragToken_ = obj->token();
    dragLock_ = lockCenter;
    if (bounds) {
        Rect b = *bounds;
        // std::clamp needs its low bound first, so negative sizes are turned round: x 100 with
        // width -40 becomes x 60 with width 40.
        if (b.width < 0) { b.x += b.width; b.width = -b.width; }
        if (b.height < 0) { b.y += b.height; b.height = -b.height; }
        dragBounds_ = b;
    } else {
        dragBounds_.reset();
    }
    Point inParent = obj->parent() ? obj->parent()->globalToLocal(pointer_) : pointer_;
    // The grab point, in the parent's coordinates: pointer at 50 and object at 30 give 20, so
    // moving the pointer to 60 puts the object at 40.
    dragOffset_ = {inParent.x - obj->x(), inParent.y - obj->y()};
    if (lockCenter) applyDrag();
}

void Stage::endDrag(DisplayObject* obj) {
    // Null ends whatever drag is running; an object that is not being dragged leaves the current
    // drag alone.
    if (obj == drag_ || !obj) {
        drag_ = nullptr;
        dragBounds_.reset();
    }
}

void Stage::applyDrag() {
    if (!drag_) return;
    // The token is checked before drag_ is touched, as the object may already be destroyed.
    if (!alive(dragToken_)) { drag_ = nullptr; return; }
    Point inParent = drag_->parent() ? drag_->parent()->globalToLocal(pointer_) : pointer_;
    double nx = dragLock_ ? inParent.x : inParent.x - dragOffset_.x;
    double ny = dragLock_ ? inParent.y : inParent.y - dragOffset_.y;
    if (dragBounds_) {
        nx = std::clamp(nx, dragBounds_->x, dragBounds_->x + dragBounds_->width);
        ny = std::clamp(ny, dragBounds_->y, dragBounds_->y + dragBounds_->height);
    }
    drag_->setPosition(nx, ny);
}

void Stage::childRemoved(DisplayObject* child) {
    auto* c = dynamic_cast<Container*>(child);
    // Covers the whole removed subtree. A pressed object taken out this way gets neither a click
    // nor RELEASE_OUTSIDE from a later release.
    auto inside = [&](DisplayObject* o) { return o && (o == child || (c && c->contains(o))); };
    if (inside(drag_)) drag_ = nullptr;
    if (inside(down_)) { down_ = nullptr; }
}

}  // namespace runtime
