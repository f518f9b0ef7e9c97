#pragma once
#include <cstdlib>
#include <cstring>
#include <vector>

#include "quorvel/FXSounds.h"
#include "quorvel/Room.h"
#include "quorvel/rooms/BackLayer.h"
#include "quorvel/rooms/Child.h"
#include "quorvel/rooms/LibraryClass.h"
#include "quorvel/rooms/Wiring.h"

namespace quorvel::rooms {

// What every room scene repeats. A scene declares its library name and its
// children, sets its clips' start state and lists its layered back:
//
//     class Room7 : public Scene<Room7> {
//     public:
//         static constexpr const char* libraryName = "quorvel.rooms.Room7";
//         Room7() : Scene(4) { init(); }
//         Clip door_open{this, "door_open"};
//     protected:
//         void startState() override { door_open->setVisible(false); }
//         std::vector<BackLayer> backLayers() override { return {closeup<CloseupRoom7_2>(2).puzzle}; }
//     };
//
// The room number is the one its library name ends with.
template <class Self>
class Scene : public Room, public Wiring<Self> {
public:
    // Set before the closeups are built, so that they reach the scene through it.
    static inline Self* _instance = nullptr;

    ~Scene() override {
        // compared as the scene, never cast down: the room part is gone by now
        if (instanceOwner_ == this) {
            _instance = nullptr;
            instanceOwner_ = nullptr;
        }
    }

    // The base set-up, the scene shown at alpha 0 in its start state, the entry zoom.
    void init() override {
        // set here, once the room is whole, and before the closeups it builds look for it
        _instance = static_cast<Self*>(this);
        instanceOwner_ = this;
        Room::init();
        setAlpha(0);
        startState();
        showMe();
    }

    void itemClicked(runtime::Event* e) override {
        if (roomState == "over") return;
        Room::itemClicked(e);
    }

    // "Click"; the first shown layer is hidden and the press ends there; with none
    // shown the closeups close.
    void goBack(runtime::Event* e = nullptr) override {
        FXSounds::doPlay("Click");
        for (auto& layer : backLayers()) {
            if (!layer.view || !layer.view->visible()) continue;
            layer.view->setVisible(false);
            for (auto* c : layer.companions)
                if (c) c->setVisible(false);
            if (layer.reset) layer.reset();
            return;
        }
        Room::goBack(e);
    }

protected:
    using Clip = Child<runtime::MovieClip>;
    using Spot = Child<>;

    explicit Scene(int closeupCount) : Room(Self::libraryName) {
        (void)LibraryClass<Self>::registered;
        roomId = numberAtEnd(Self::libraryName);
        numCloseups = closeupCount;
        clickablesFromButtons(closeupCount);
    }

    static int numberAtEnd(const char* name) {
        const char* end = name + std::strlen(name);
        const char* digits = end;
        while (digits > name && digits[-1] >= '0' && digits[-1] <= '9') --digits;
        return std::atoi(digits);
    }

    // The scene's clips as the room starts.
    virtual void startState() {}
    // The inner views and overlays the back button hides, first shown first.
    virtual std::vector<BackLayer> backLayers() { return {}; }

private:
    // The scene that set _instance, as a scene.
    static inline const Scene* instanceOwner_ = nullptr;
};

}  // namespace quorvel::rooms
