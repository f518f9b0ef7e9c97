#pragma once
#include <optional>

#include "runtime/DisplayObject.h"

namespace runtime {

// The root of the display tree, in layout units. Takes pointer input, finds
// tap targets and sends the pointer events.
class Stage : public Container {
public:
    explicit Stage(double layoutWidth = 960, double layoutHeight = 720);
    std::string kind() const override { return "stage"; }

    double stageWidth() const { return layoutW_; }
    double stageHeight() const { return layoutH_; }

    // Screen in pixels; the layout is scaled show-all, top edge, centred horizontally.
    void setViewport(int pixelWidth, int pixelHeight);
    int viewportWidth() const { return viewW_; }
    int viewportHeight() const { return viewH_; }
    Matrix viewMatrix() const;  // stage units to screen pixels
    Point screenToStage(double px, double py) const;
    // The stage area the screen shows (wider or taller than the layout).
    Rect visibleArea() const;

    // Pointer input in stage units.
    void pointerDown(double x, double y);
    void pointerMove(double x, double y);
    void pointerUp(double x, double y);
    void pointerLeave();
    Point pointer() const { return pointer_; }
    bool pointerIsDown() const { return down_ != nullptr || downOnStage_; }

    // The innermost object that takes the tap at a stage point, or the stage itself.
    DisplayObject* hitTest(double x, double y);

    void beginDrag(DisplayObject* obj, bool lockCenter, std::optional<Rect> bounds);
    void endDrag(DisplayObject* obj);
    DisplayObject* dragging() const { return drag_; }

    // Called by containers when a child leaves the tree.
    void childRemoved(DisplayObject* child);

private:
    void send(DisplayObject* target, const std::string& type, double x, double y);
    void applyDrag();

    double layoutW_, layoutH_;
    int viewW_, viewH_;
    Point pointer_;
    DisplayObject* down_ = nullptr;
    WeakToken downToken_;
    bool downOnStage_ = false;
    DisplayObject* drag_ = nullptr;
    WeakToken dragToken_;
    bool dragLock_ = false;
    Point dragOffset_;
    std::optional<Rect> dragBounds_;
};

}  // namespace runtime
