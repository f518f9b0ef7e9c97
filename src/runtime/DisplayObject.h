#pragma once
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/ColorTransform.h"
#include "runtime/Geometry.h"
#include "runtime/Graphics.h"
#include "runtime/Object.h"

namespace runtime {

template <class T>
using Ptr = std::shared_ptr<T>;

class Container;
class Stage;

struct DisplayError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// How a plane below the root reaches the stage when something on the way is
// turned in 3D: through the root's parent's space in 3D, then the root's
// perspective, then the flat transform above the root.
struct DepthChain {
    Matrix3D toProjection;  // local to the root's parent's space, the root's own transform included
    PerspectiveProjection projection;
    double stageWidth = 960;
    Matrix above;           // the root's parent's space to the stage
    Projective plane() const { return Projective::from(above).after(projection.project(toProjection, stageWidth)); }
};

// A node of the display tree. Transform properties are accessors so that every
// change reaches the renderer's change tracking.
class DisplayObject : public Object, public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject();
    ~DisplayObject() override;

    virtual std::string kind() const { return "object"; }

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    // The library symbol this object was built from, if any.
    const std::string& symbolName() const { return symbol_; }
    void setSymbolName(std::string s) { symbol_ = std::move(s); }

    double x() const { return x_; }
    double y() const { return y_; }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    double rotation() const { return rotation_; }
    double alpha() const { return alpha_; }
    bool visible() const { return visible_; }
    void setX(double v);
    void setY(double v);
    void setPosition(double x, double y);
    void setScaleX(double v);
    void setScaleY(double v);
    void setScale(double s);
    // Kept in (-180, 180], except that exactly -180 reads back as set.
    void setRotation(double deg);
    void setAlpha(double v);  // negative values are kept
    void setVisible(bool v);

    // Depth (positive: away from the viewer) and turns about the x and y axes,
    // applied after the scale and before the 2D rotation: a positive rotationY
    // brings the right edge nearer, a positive rotationX the top edge. An object
    // with all three 0 is flat: it is drawn, hit and measured by its 2D
    // transform alone.
    double z() const { return z_; }
    double rotationX() const { return rotationX_; }
    double rotationY() const { return rotationY_; }
    void setZ(double v);
    void setRotationX(double deg);  // kept in (-180, 180] as rotation is
    void setRotationY(double deg);
    bool is3D() const { return deep_; }
    // This object or one of its ancestors is turned in 3D or has depth.
    bool inDepth() const;

    // Projects every object in depth below the root; only the root's counts. Without
    // one, the field of view is 55 degrees and the centre the middle of the stage.
    const std::optional<PerspectiveProjection>& perspectiveProjection() const { return projection_; }
    void setPerspectiveProjection(std::optional<PerspectiveProjection> p);
    // The projection objects below this one's root are seen through.
    PerspectiveProjection effectiveProjection() const;

    virtual double width() const;
    virtual double height() const;
    virtual void setWidth(double w);
    virtual void setHeight(double h);

    // "takes taps itself"
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool v) { mouseEnabled_ = v; }
    // Shapes and bitmaps never are tap targets: their hits belong to the parent.
    virtual bool interactive() const { return true; }

    const ColorTransform& colorTransform() const { return colorTransform_; }
    void setColorTransform(const ColorTransform& ct);
    void setTint(uint32_t rgb) { setColorTransform(ColorTransform::tint(rgb)); }

    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }

    // Placeholder label drawn centred over the object's own drawing.
    const std::string& label() const { return label_; }
    void setLabel(std::string text, uint32_t rgb = 0xffffff, double size = 14);
    uint32_t labelColor() const { return labelColor_; }
    double labelSize() const { return labelSize_; }
    // Image file drawn in place of the placeholder drawing, when set.
    const std::string& image() const { return image_; }
    void setImage(std::string path);

    bool cacheAsBitmap() const { return cacheAsBitmap_; }
    void setCacheAsBitmap(bool v) { cacheAsBitmap_ = v; }

    Container* parent() const { return parent_; }
    Stage* stage() const;
    DisplayObject* root() const;
    bool onStage() const { return stage() != nullptr; }
    // Takes the object out of whatever holds it (no effect when it has no parent).
    void removeFromParent();
    // Re-adds the object on top of its parent's children.
    void bringToFront();
    Ptr<DisplayObject> self() { return shared_from_this(); }

    Matrix matrix() const;                // local to parent, 2D
    Matrix3D matrix3D() const;            // local to parent, with depth and 3D turns
    // Local to the top of its tree (the stage) by the 2D transforms only; right
    // only while nothing on the way is in depth (see concatenatedTransform).
    Matrix concatenatedMatrix() const;
    // Local to the stage as drawn: the 2D transforms, or through the root's
    // perspective when something on the way is in depth.
    Projective concatenatedTransform() const;
    DepthChain depthChain() const;
    // Through the drawing: a point of the stage maps to where the line of sight
    // meets this object's plane (behind the eye too; see Projective::inFront).
    Point localToGlobal(Point p) const;
    Point globalToLocal(Point p) const;
    Point localTo(const DisplayObject* other, Point p) const;
    // Bounds of this object and its children in `space` (nullptr: the root's space).
    Rect getBounds(const DisplayObject* space) const;
    // Own drawing only, local coordinates.
    virtual Rect ownBounds() const;
    virtual bool hitOwn(double lx, double ly) const;
    // Pointer position in local coordinates.
    double mouseX() const;
    double mouseY() const;

    // Bubbles from this object through its parents when the event bubbles.
    bool dispatchEvent(Event& e) override;

    // Drag with the pointer, optionally within `bounds` (parent space; negative
    // width or height run the rectangle left or up from its corner).
    void startDrag(bool lockCenter = false, std::optional<Rect> bounds = std::nullopt);
    void stopDrag();

    // Change tracking for the renderer.
    void markDirty();
    uint64_t changeStamp() const { return stamp_; }
    uint64_t subtreeStamp() const { return subtreeStamp_; }
    static uint64_t currentStamp();

    // Stops everything this object and its whole subtree scheduled.
    void cancelSubtree();

protected:
    friend class Container;
    friend void notifyStage(DisplayObject& obj, const std::string& type);
    virtual void forEachChild(const std::function<void(DisplayObject&)>&) const {}
    void setParent(Container* p) { parent_ = p; }
    void exposeDisplayProperties();

private:
    template <class Map>
    Rect boundsThrough(const Map& toSpace, const DisplayObject* space) const;
    void setDepthPart(double& part, double v);

    std::string name_, symbol_;
    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
    double z_ = 0, rotationX_ = 0, rotationY_ = 0;
    bool deep_ = false;
    std::optional<PerspectiveProjection> projection_;
    bool visible_ = true;
    bool mouseEnabled_ = true;
    bool cacheAsBitmap_ = false;
    ColorTransform colorTransform_;
    Graphics graphics_;
    std::string label_;
    uint32_t labelColor_ = 0xffffff;
    double labelSize_ = 14;
    std::string image_;
    Container* parent_ = nullptr;
    bool stageNotified_ = false;  // the last stage event it heard was "added"
    uint64_t stamp_ = 0, subtreeStamp_ = 0;
};

// A display object with ordered children; bottom child first.
class Container : public DisplayObject {
public:
    ~Container() override;
    std::string kind() const override { return "sprite"; }

    // Adds on top (re-parents a child held elsewhere; re-adding brings it to the top).
    DisplayObject* addChild(const Ptr<DisplayObject>& child);
    DisplayObject* addChildAt(const Ptr<DisplayObject>& child, int index);
    // Returns the removed child (still alive through the returned pointer).
    Ptr<DisplayObject> removeChild(DisplayObject* child);
    Ptr<DisplayObject> removeChildAt(int index);
    void removeChildren();
    // This object or one of its descendants.
    bool contains(const DisplayObject* obj) const;
    int numChildren() const { return static_cast<int>(children_.size()); }
    DisplayObject* getChildAt(int index) const;
    Ptr<DisplayObject> childAt(int index) const;
    int getChildIndex(const DisplayObject* child) const;
    void setChildIndex(const DisplayObject* child, int index);
    DisplayObject* getChildByName(const std::string& name) const;
    const std::vector<Ptr<DisplayObject>>& children() const { return children_; }

    // Named child by dotted path ("panel_closeup.cage_closeup"); throws when
    // missing or not a T.
    template <class T = DisplayObject>
    Ptr<T> child(const std::string& path) const {
        auto p = findPath(path);
        if (!p) throw DisplayError("'" + describe() + "' has no child '" + path + "'");
        auto t = std::dynamic_pointer_cast<T>(p);
        if (!t) throw DisplayError("child '" + path + "' of '" + describe() + "' is a " + p->kind());
        return t;
    }
    // Same, but nullptr when missing.
    template <class T = DisplayObject>
    Ptr<T> findChild(const std::string& path) const {
        return std::dynamic_pointer_cast<T>(findPath(path));
    }
    std::string describe() const { return name().empty() ? symbolName() : name(); }

    // "its children take taps"
    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool v) { mouseChildren_ = v; }

    Rect ownBounds() const override;

protected:
    void forEachChild(const std::function<void(DisplayObject&)>& fn) const override;

private:
    Ptr<DisplayObject> findPath(const std::string& path) const;
    void insert(const Ptr<DisplayObject>& child, int index);
    std::vector<Ptr<DisplayObject>> children_;
    bool mouseChildren_ = true;
};

using Sprite = Container;

// Drawing only; its hits count for its parent.
class Shape : public DisplayObject {
public:
    std::string kind() const override { return "shape"; }
    bool interactive() const override { return false; }
};

// Sends ADDED_TO_STAGE / REMOVED_FROM_STAGE to obj and its descendants, parents first.
void notifyStage(DisplayObject& obj, const std::string& type);

}  // namespace runtime
