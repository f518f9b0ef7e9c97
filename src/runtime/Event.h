/*
 * Carries what happened, and whether delivery should stop, from the code that raises an event to
 * its listeners. The stop flags are only recorded here: the code that delivers the event has to
 * ask for them as it goes. Mouse events add a position to the same base.
 */
#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace runtime {

class Object;

using Record = nlohmann::json;

class Event {
public:
    inline static const std::string ADDED_TO_STAGE = "addedToStage";
    inline static const std::string REMOVED_FROM_STAGE = "removedFromStage";
    inline static const std::string ENTER_FRAME = "enterFrame";
    inline static const std::string ACTIVATE = "activate";
    inline static const std::string DEACTIVATE = "deactivate";
    inline static const std::string MOUSE_LEAVE = "mouseLeave";
    inline static const std::string COMPLETE = "complete";
    inline static const std::string IO_ERROR = "ioError";
    inline static const std::string CLOSE = "close";

    explicit Event(std::string type, bool bubbles = false) : type(std::move(type)), bubbles(bubbles) {}
    virtual ~Event() = default;

    std::string type;
    bool bubbles = false;
    // Plain pointers that the event does not own: its destructor leaves the objects alone, so they
    // must outlive their use through the event.
    Object* target = nullptr;
    Object* currentTarget = nullptr;
    Record data;  // custom events carry their record here

    void stopPropagation() { stopped = true; }
    // Sets both flags, so code that asks only propagationStopped() sees this stop too. No method
    // here clears them: an event once stopped stays so.
    void stopImmediatePropagation() { stopped = stoppedImmediate = true; }
    bool propagationStopped() const { return stopped; }
    bool immediatePropagationStopped() const { return stoppedImmediate; }

private:
    bool stopped = false;
    bool stoppedImmediate = false;
};

class MouseEvent : public Event {
public:
    inline static const std::string MOUSE_DOWN = "mouseDown";
    inline static const std::string MOUSE_UP = "mouseUp";
    inline static const std::string CLICK = "click";
    inline static const std::string MOUSE_MOVE = "mouseMove";
    inline static const std::string RELEASE_OUTSIDE = "releaseOutside";

    MouseEvent(std::string type, double stageX, double stageY)
        : Event(std::move(type), true), stageX(stageX), stageY(stageY) {}
    double stageX, stageY;
    // in the current target's coordinates, filled in as the event bubbles
    double localX = 0, localY = 0;
};

}  // namespace runtime
