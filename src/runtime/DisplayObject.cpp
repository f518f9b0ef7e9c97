/*
 * Places, measures and re-parents the nodes of the display tree and carries events up through it.
 * Setters that change how a node looks end in markDirty, which stamps the node and its ancestors
 * from one shared counter. Geometry takes one of two ways: plain 2D matrices while nothing up to
 * the top has depth, otherwise a 3D chain through the root's perspective. Containers own their
 * children by shared pointer, while children point back with a raw parent pointer, so insert,
 * removal and the destructor must keep both in step. Stage events go out after the tree has
 * changed, and listeners may change it again.
 */
#include "runtime/DisplayObject.h"

#include <algorithm>
#include <cmath>

#include "runtime/Stage.h"

namespace runtime {

namespace {
// Shared by all display objects and raised before use, so each markDirty call gets a new, higher
// stamp.
uint64_t gStamp = 1;

// An angle in (-180, 180]; exactly -180 stays. False when it is no number.
bool turnAngle(double deg, double& out) {
    if (!std::isfinite(deg)) return false;
    // fmod keeps the sign of the input: 270 becomes -90, 540 becomes 180 and stays, -540 becomes
    // -180 and stays.
    double r = std::fmod(deg, 360.0);
    if (r > 180) r -= 360;
    else if (r < -180) r += 360;
    out = r;
    return true;
}

bool isStage(const DisplayObject* o) { return dynamic_cast<const Stage*>(o) != nullptr; }
}

uint64_t DisplayObject::currentStamp() { return gStamp; }

DisplayObject::DisplayObject() : graphics_(this) { exposeDisplayProperties(); markDirty(); }

DisplayObject::~DisplayObject() = default;

// The setters are used instead of the fields so that script writes get the same checks and stamps
// as direct calls. width and height are virtual and looked up when the lambda runs, so an override
// in a subclass takes effect here too.
void DisplayObject::exposeDisplayProperties() {
    exposeProperty("x", [this] { return x_; }, [this](double v) { setX(v); });
    exposeProperty("y", [this] { return y_; }, [this](double v) { setY(v); });
    exposeProperty("scaleX", [this] { return scaleX_; }, [this](double v) { setScaleX(v); });
    exposeProperty("scaleY", [this] { return scaleY_; }, [this](double v) { setScaleY(v); });
    exposeProperty("rotation", [this] { return rotation_; }, [this](double v) { setRotation(v); });
    exposeProperty("alpha", [this] { return alpha_; }, [this](double v) { setAlpha(v); });
    exposeProperty("visible", [this] { return visible_ ? 1.0 : 0.0; }, [this](double v) { setVisible(v != 0); });
    exposeProperty("z", [this] { return z_; }, [this](double v) { setZ(v); });
    exposeProperty("rotationX", [this] { return rotationX_; }, [this](double v) { setRotationX(v); });
    exposeProperty("rotationY", [this] { return rotationY_; }, [this](double v) { setRotationY(v); });
    exposeProperty("width", [this] { return width(); }, [this](double v) { setWidth(v); });
    exposeProperty("height", [this] { return height(); }, [this](double v) { setHeight(v); });
}

// The node's own stamp and the subtree stamps up to the top get the same number. An ancestor's own
// stamp_ stays as it was, which tells "something below changed" apart from "this node changed".
void DisplayObject::markDirty() {
    stamp_ = ++gStamp;
    for (DisplayObject* p = this; p; p = p->parent_) p->subtreeStamp_ = gStamp;
}

// Writing the value already held leaves the stamps alone, so setting a position every frame costs
// the renderer nothing while the object rests.
void DisplayObject::setX(double v) { if (x_ != v) { x_ = v; markDirty(); } }
void DisplayObject::setY(double v) { if (y_ != v) { y_ = v; markDirty(); } }
void DisplayObject::setPosition(double x, double y) { setX(x); setY(y); }
void DisplayObject::setScaleX(double v) { if (scaleX_ != v) { scaleX_ = v; markDirty(); } }
void DisplayObject::setScaleY(double v) { if (scaleY_ != v) { scaleY_ = v; markDirty(); } }
void DisplayObject::setScale(double s) { setScaleX(s); setScaleY(s); }
void DisplayObject::setAlpha(double v) { if (alpha_ != v) { alpha_ = v; markDirty(); } }
void DisplayObject::setVisible(bool v) { if (visible_ != v) { visible_ = v; markDirty(); } }

void DisplayObject::setRotation(double deg) {
    double r;
    // turnAngle fills r only when it returns true, so it must be tested first. The comparison uses
    // the folded angle: 360 on an unrotated object is no change.
    if (turnAngle(deg, r) && r != rotation_) { rotation_ = r; markDirty(); }
}

// `part` must be z_, rotationX_ or rotationY_ of this object. deep_ is worked out from all three
// after the store, so clearing rotationY while z is 50 leaves the object deep, and clearing z as
// well makes it flat again.
void DisplayObject::setDepthPart(double& part, double v) {
    if (part == v) return;
    part = v;
    deep_ = z_ != 0 || rotationX_ != 0 || rotationY_ != 0;
    markDirty();
}

void DisplayObject::setZ(double v) {
    if (std::isfinite(v)) setDepthPart(z_, v);
}

void DisplayObject::setRotationX(double deg) {
    double r;
    if (turnAngle(deg, r)) setDepthPart(rotationX_, r);
}

void DisplayObject::setRotationY(double deg) {
    double r;
    if (turnAngle(deg, r)) setDepthPart(rotationY_, r);
}

bool DisplayObject::inDepth() const {
    for (const DisplayObject* o = this; o; o = o->parent_)
        if (o->deep_) return true;
    return false;
}

void DisplayObject::setPerspectiveProjection(std::optional<PerspectiveProjection> p) {
    if (p == projection_) return;
    projection_ = p;
    markDirty();
}

// Reads the root's projection even when this object has one of its own. Off the stage, the default
// keeps the centre PerspectiveProjection starts with.
PerspectiveProjection DisplayObject::effectiveProjection() const {
    const DisplayObject* top = root();
    if (top->projection_) return *top->projection_;
    PerspectiveProjection def;
    if (Stage* s = stage()) def.projectionCenter = {s->stageWidth() / 2, s->stageHeight() / 2};
    return def;
}

void DisplayObject::setColorTransform(const ColorTransform& ct) {
    if (!(ct == colorTransform_)) { colorTransform_ = ct; markDirty(); }
}

void DisplayObject::setLabel(std::string text, uint32_t rgb, double size) {
    label_ = std::move(text);
    labelColor_ = rgb;
    labelSize_ = size;
    markDirty();
}

void DisplayObject::setImage(std::string path) {
    if (path != image_) { image_ = std::move(path); markDirty(); }
}

// Measured in the parent's space, so the object's own scale and rotation are part of the result.
double DisplayObject::width() const { return getBounds(parent_).width; }
double DisplayObject::height() const { return getBounds(parent_).height; }

// Measures in the object's own space, before its scale, and replaces scaleX instead of multiplying
// it: content 50 wide set to 100 gives scaleX 2, and a second call gives 2 again. With nothing to
// measure the scale stays, which also avoids dividing by zero.
void DisplayObject::setWidth(double w) {
    Rect b = getBounds(this);
    if (b.width > 0) setScaleX(w / b.width);
}
void DisplayObject::setHeight(double h) {
    Rect b = getBounds(this);
    if (b.height > 0) setScaleY(h / b.height);
}

// Climbs to the top of the tree; null when that top is not a Stage, as in a detached tree.
Stage* DisplayObject::stage() const {
    const DisplayObject* top = this;
    while (top->parent_) top = top->parent_;
    return dynamic_cast<Stage*>(const_cast<DisplayObject*>(top));
}

// The child of the stage that holds this object, or the topmost ancestor in a detached tree. The
// stage is its own root.
DisplayObject* DisplayObject::root() const {
    const DisplayObject* o = this;
    if (dynamic_cast<const Stage*>(o)) return const_cast<DisplayObject*>(o);
    while (o->parent_ && !dynamic_cast<const Stage*>(o->parent_)) o = o->parent_;
    return const_cast<DisplayObject*>(o);
}

// The pointer removeChild returns is dropped at once, so the object may be destroyed here if the
// parent held the last one. Don't use it afterwards without holding a Ptr.
void DisplayObject::removeFromParent() {
    if (parent_) parent_->removeChild(this);
}

void DisplayObject::bringToFront() {
    if (parent_) parent_->addChild(shared_from_this());
}

// The first pair is where the local x axis goes, the second pair the y axis: rotation 90 with
// scaleX 2 gives about (0, 2) for the first.
Matrix DisplayObject::matrix() const {
    double r = rotation_ * M_PI / 180.0, cs = std::cos(r), sn = std::sin(r);
    if (rotation_ == 0) { cs = 1; sn = 0; }
    return {scaleX_ * cs, scaleX_ * sn, -scaleY_ * sn, scaleY_ * cs, x_, y_};
}

// Columns 0 and 1 carry scaleX and scaleY; column 2, the local z axis, has no scale. Column 3 is
// the position. With rotationY 90 and scaleX 1, m[2][0] is -1, so a point one pixel to the right
// ends up one unit nearer.
Matrix3D DisplayObject::matrix3D() const {
    if (!deep_) return Matrix3D::from(matrix());
    auto turn = [](double deg, double& cs, double& sn) {
        double r = deg * M_PI / 180.0;
        cs = deg == 0 ? 1 : std::cos(r);
        sn = deg == 0 ? 0 : std::sin(r);
    };
    double cx, sx, cy, sy, cz, sz;
    turn(rotationX_, cx, sx);
    turn(rotationY_, cy, sy);
    turn(rotation_, cz, sz);
    // turned about x, then y, then z (the 2D rotation), after the scale
    Matrix3D r;
    r.m[0][0] = cz * cy * scaleX_;
    r.m[0][1] = (cz * sy * sx - sz * cx) * scaleY_;
    r.m[0][2] = cz * sy * cx + sz * sx;
    r.m[1][0] = sz * cy * scaleX_;
    r.m[1][1] = (sz * sy * sx + cz * cx) * scaleY_;
    r.m[1][2] = sz * sy * cx - cz * sx;
    r.m[2][0] = -sy * scaleX_;
    r.m[2][1] = cy * sx * scaleY_;
    r.m[2][2] = cy * cx;
    r.m[0][3] = x_;
    r.m[1][3] = y_;
    r.m[2][3] = z_;
    return r;
}

Matrix DisplayObject::concatenatedMatrix() const {
    Matrix m = matrix();
    // `a.after(b)` applies b first, so each ancestor's matrix is put on the outside while
    // climbing. The topmost object's own matrix is included.
    for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->matrix().after(m);
    return m;
}

DepthChain DisplayObject::depthChain() const {
    DepthChain c;
    c.toProjection = matrix3D();
    const DisplayObject* top = this;
    // Stops with `top` at the root, whose own matrix has then been multiplied in. The stage stays
    // out of the 3D part, since its transform belongs after the perspective, in `above`.
    for (; top->parent_ && !isStage(top->parent_) && !isStage(top); top = top->parent_)
        c.toProjection = top->parent_->matrix3D().after(c.toProjection);
    c.projection = effectiveProjection();
    if (Stage* s = stage()) c.stageWidth = s->stageWidth();
    if (top->parent_) c.above = top->parent_->concatenatedMatrix();
    return c;
}

Projective DisplayObject::concatenatedTransform() const {
    // One deep ancestor is enough to send a flat object through the perspective.
    if (!inDepth()) return Projective::from(concatenatedMatrix());
    return depthChain().plane();
}

Point DisplayObject::localToGlobal(Point p) const {
    if (!inDepth()) return concatenatedMatrix().apply(p);
    return concatenatedTransform().apply(p);
}

Point DisplayObject::globalToLocal(Point p) const {
    if (!inDepth()) return concatenatedMatrix().inverted().apply(p);
    return concatenatedTransform().inverted().apply(p);
}

// Goes by way of the top of the tree, so both objects should be in the same one. With a null
// `other` the point stays in that top space.
Point DisplayObject::localTo(const DisplayObject* other, Point p) const {
    Point g = localToGlobal(p);
    return other ? other->globalToLocal(g) : g;
}

Rect DisplayObject::ownBounds() const { return graphics_.bounds(); }

// Picks the cheapest exact way to `space`, then lets boundsThrough collect the drawing. Children
// call this again and choose for themselves, so a flat parent can hold a deep child.
Rect DisplayObject::getBounds(const DisplayObject* space) const {
    if (!inDepth() && !(space && space->inDepth())) {
        // transform from this object's space into `space`
        Matrix toSpace = concatenatedMatrix();
        if (space) toSpace = space->concatenatedMatrix().inverted().after(toSpace);
        return boundsThrough(toSpace, space);
    }
    // Within one flat stretch of the tree the depth above cancels out;
    // otherwise the way between the two spaces runs through the drawing.
    Matrix flat;
    const DisplayObject* o = this;
    // Reaching `space` is tested before deep_, so `space` may itself be deep: a flat child of a
    // tilted panel is measured in the panel with 2D matrices alone. A deep object on the way, this
    // one included, ends the climb early.
    for (; o && o != space && !o->deep_; o = o->parent_) flat = o->matrix().after(flat);
    // The null test matters: with no `space`, the climb can end at null as well, which would look
    // like a match.
    if (o == space && space) return boundsThrough(flat, space);
    Projective toSpace = concatenatedTransform();
    if (space) toSpace = space->concatenatedTransform().inverted().after(toSpace);
    return boundsThrough(toSpace, space);
}

// Both kinds of map, Matrix and Projective, are instantiated by the calls in getBounds above.
// Visibility is not looked at, so hidden children count towards the bounds.
template <class Map>
Rect DisplayObject::boundsThrough(const Map& toSpace, const DisplayObject* space) const {
    Rect r;
    Rect own = ownBounds();
    if (!own.empty()) r = toSpace.applyBounds(own);
    forEachChild([&](DisplayObject& c) {
        Rect cb = c.getBounds(space);
        if (!cb.empty()) r = r.united(cb);
    });
    // With nothing drawn the result is a zero-sized rectangle at the object's origin, so x and y
    // still tell where it is.
    if (r.empty() && r.width == 0 && r.height == 0) {
        Point o = toSpace.apply({0, 0});
        r = {o.x, o.y, 0, 0};
    }
    return r;
}

bool DisplayObject::hitOwn(double lx, double ly) const { return graphics_.contains(lx, ly); }

// Reads 0 off the stage, where there is no pointer to ask for.
double DisplayObject::mouseX() const {
    Stage* s = stage();
    return s ? globalToLocal(s->pointer()).x : 0;
}
double DisplayObject::mouseY() const {
    Stage* s = stage();
    return s ? globalToLocal(s->pointer()).y : 0;
}

bool DisplayObject::dispatchEvent(Event& e) {
    e.target = this;
    // The path is fixed before any listener runs; objects held by a shared_ptr
    // are kept alive for the dispatch (one being built is not held yet).
    std::vector<DisplayObject*> path{this};
    if (e.bubbles)
        for (Container* p = parent_; p; p = p->parent_) path.push_back(p);
    std::vector<Ptr<DisplayObject>> keep;
    for (auto* o : path)
        if (auto sp = o->weak_from_this().lock()) keep.push_back(std::move(sp));
    auto* me = dynamic_cast<MouseEvent*>(&e);
    for (auto* obj : path) {
        // The same event object travels the whole path, so the local point is worked out anew for
        // each listener's owner. After the dispatch it holds the values for the last object
        // reached.
        if (me) {
            Point l = obj->globalToLocal({me->stageX, me->stageY});
            me->localX = l.x;
            me->localY = l.y;
        }
        obj->invokeListeners(e);
        // Tested once this object's turn is over, so stopping keeps the event from the parents
        // further along the path.
        if (e.propagationStopped()) break;
    }
    return true;
}

void DisplayObject::startDrag(bool lockCenter, std::optional<Rect> bounds) {
    if (Stage* s = stage()) s->beginDrag(this, lockCenter, bounds);
}

void DisplayObject::stopDrag() {
    if (Stage* s = stage()) s->endDrag(this);
}

void DisplayObject::cancelSubtree() {
    cancelScheduled();
    forEachChild([](DisplayObject& c) { c.cancelSubtree(); });
}

// ---------------------------------------------------------------- Container

Container::~Container() {
    // Children can outlive the container through other pointers, and their raw parent pointer
    // would then dangle. No removal events are sent from here.
    for (auto& c : children_) c->setParent(nullptr);
}

void notifyStage(DisplayObject& obj, const std::string& type) {
    // Every object hears added and removed in turn, once each, even when a
    // listener moves it on or off the stage again in between.
    bool want = type == Event::ADDED_TO_STAGE;
    // A listener may already have undone the move; the nested call made by that change has then
    // sent the opposite event.
    if (obj.onStage() != want) return;
    if (obj.stageNotified_ != want) {
        // Set before the dispatch so that a nested call from a listener sees this event as heard.
        // If an ADDED listener removes the object, the nested call sends REMOVED, and the check
        // after the dispatch ends this walk.
        obj.stageNotified_ = want;
        Event e(type);
        obj.dispatchEvent(e);
        if (obj.onStage() != want) return;
    }
    // children may be changed by listeners: walk a snapshot
    if (auto* c = dynamic_cast<Container*>(&obj)) {
        // The copied pointers also keep the children alive during the walk; those that have since
        // left this container are skipped.
        auto kids = c->children();
        for (auto& k : kids)
            if (k->parent() == c) notifyStage(*k, type);
    }
}

// Shared by addChild and addChildAt. The checks come before any change, so a refused child leaves
// both trees as they were. A move that starts and ends on a stage sends neither stage event.
void Container::insert(const Ptr<DisplayObject>& child, int index) {
    if (!child) throw DisplayError("addChild: null child");
    if (child.get() == this || (dynamic_cast<Container*>(child.get()) &&
                                static_cast<Container*>(child.get())->contains(this)))
        throw DisplayError("addChild: a container cannot hold itself");
    // Has to be read before the child is detached, because stage() climbs through the parent
    // pointer.
    Stage* oldStage = child->stage();
    bool wasOnStage = oldStage != nullptr;
    Ptr<DisplayObject> keep = child;
    if (Container* old = child->parent()) {
        auto& v = old->children_;
        v.erase(std::remove(v.begin(), v.end(), child), v.end());
        child->setParent(nullptr);
        old->markDirty();
    }
    // Counts positions after the child has left its old slot: in [a, b, c], addChildAt(a, 2) gives
    // [b, c, a]. Out-of-range values go to the nearest end instead of throwing.
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, keep);
    keep->setParent(this);
    keep->markDirty();
    bool nowOnStage = keep->onStage();
    if (wasOnStage && !nowOnStage) {
        // The stage hears of the removal before the listeners do, as in removeChildAt.
        oldStage->childRemoved(keep.get());
        notifyStage(*keep, Event::REMOVED_FROM_STAGE);
    }
    if (!wasOnStage && nowOnStage) notifyStage(*keep, Event::ADDED_TO_STAGE);
}

DisplayObject* Container::addChild(const Ptr<DisplayObject>& child) {
    int n = numChildren();
    // A child already here frees its own slot first: with three children the top index is 2, not
    // 3. A null child passes through to insert, which throws.
    if (child && child->parent() == this) n -= 1;
    insert(child, n);
    return child.get();
}

DisplayObject* Container::addChildAt(const Ptr<DisplayObject>& child, int index) {
    insert(child, index);
    return child.get();
}

Ptr<DisplayObject> Container::removeChild(DisplayObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == child; });
    if (it == children_.end()) throw DisplayError("removeChild: not a child of '" + describe() + "'");
    return removeChildAt(static_cast<int>(it - children_.begin()));
}

// The local pointer keeps the child alive through the listeners and is handed to the caller.
// wasOnStage is taken before the parent is cleared, and the container is marked because the
// detached child no longer leads up to it.
Ptr<DisplayObject> Container::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) throw DisplayError("removeChildAt: index out of range");
    Ptr<DisplayObject> c = children_[index];
    bool wasOnStage = c->onStage();
    children_.erase(children_.begin() + index);
    c->setParent(nullptr);
    markDirty();
    if (Stage* s = stage()) s->childRemoved(c.get());
    if (wasOnStage) notifyStage(*c, Event::REMOVED_FROM_STAGE);
    return c;
}

// Goes from the top down and reads the count afresh each time, so children added by listeners
// meanwhile are removed too.
void Container::removeChildren() {
    while (numChildren() > 0) removeChildAt(numChildren() - 1);
}

// True for the container itself as well, which is what lets insert refuse cycles.
bool Container::contains(const DisplayObject* obj) const {
    for (const DisplayObject* o = obj; o; o = o->parent())
        if (o == this) return true;
    return false;
}

DisplayObject* Container::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) throw DisplayError("getChildAt: index out of range");
    return children_[index].get();
}

// Unlike getChildAt, gives null for a bad index and shares ownership of the result.
Ptr<DisplayObject> Container::childAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[index];
}

int Container::getChildIndex(const DisplayObject* child) const {
    for (int i = 0; i < numChildren(); ++i)
        if (children_[i].get() == child) return i;
    return -1;
}

// Only the drawing order changes, so no stage events are sent. The index counts without the child:
// moving a to 1 in [a, b, c] gives [b, a, c].
void Container::setChildIndex(const DisplayObject* child, int index) {
    int i = getChildIndex(child);
    if (i < 0) throw DisplayError("setChildIndex: not a child");
    Ptr<DisplayObject> c = children_[i];
    children_.erase(children_.begin() + i);
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, c);
    markDirty();
}

// Looks at direct children only; among equal names the bottom one wins.
DisplayObject* Container::getChildByName(const std::string& n) const {
    for (auto& c : children_)
        if (c->name() == n) return c.get();
    return nullptr;
}

// Takes one name per turn: "a.b" finds a among the direct children, then b among a's. Gives null
// when a name is missing or a part before the last is not a Container. With equal names the bottom
// child is followed, with no return to try another.
Ptr<DisplayObject> Container::findPath(const std::string& path) const {
    const Container* at = this;
    Ptr<DisplayObject> found;
    size_t start = 0;
    while (true) {
        size_t dot = path.find('.', start);
        std::string part = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        found = nullptr;
        for (auto& c : at->children_)
            if (c->name() == part) { found = c; break; }
        if (!found) return nullptr;
        if (dot == std::string::npos) return found;
        at = dynamic_cast<Container*>(found.get());
        if (!at) return nullptr;
        start = dot + 1;
    }
}

// Leaves the children out; boundsThrough adds them.
Rect Container::ownBounds() const { return DisplayObject::ownBounds(); }

// Walks the live list, bottom first, so `fn` must not add or remove children here; notifyStage
// walks a copy for that reason.
void Container::forEachChild(const std::function<void(DisplayObject&)>& fn) const {
    for (auto& c : children_) fn(*c);
}

}  // namespace runtime
