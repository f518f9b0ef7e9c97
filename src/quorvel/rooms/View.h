#pragma once
#include <initializer_list>
#include <memory>
#include <string>

#include "quorvel/rooms/Child.h"
#include "quorvel/rooms/Wiring.h"
#include "quorvel/ui/Inventory.h"
#include "runtime/DisplayObject.h"
#include "runtime/MovieClip.h"

namespace quorvel::rooms {

// What closeups, inner views and puzzle overlays share: the art of their
// library name, their scene, listeners on their own methods, pick-ups and
// overlays they own.
template <class Self, class SceneT>
class View : public runtime::MovieClip, public Wiring<Self> {
public:
    static SceneT& scene() {
        if (!SceneT::_instance) throw runtime::DisplayError(std::string(Self::libraryName) + ": its scene is gone");
        return *SceneT::_instance;
    }

protected:
    using Clip = Child<runtime::MovieClip>;
    using Spot = Child<>;

    View() : runtime::MovieClip(Self::libraryName) {}

    // A pick-up: the clip and its mirrors hidden, the item flying in from the
    // clip's own place. A clip already hidden has been taken: nothing happens.
    bool pickUp(runtime::DisplayObject& clip, const std::string& type,
                std::initializer_list<runtime::DisplayObject*> mirrors = {}) {
        return pickUp(clip, type, int(clip.x()), int(clip.y()), mirrors);
    }
    // The same, flying in from (x, y).
    bool pickUp(runtime::DisplayObject& clip, const std::string& type, int x, int y,
                std::initializer_list<runtime::DisplayObject*> mirrors = {}) {
        if (!clip.visible()) return false;
        clip.setVisible(false);
        for (auto* m : mirrors)
            if (m) m->setVisible(false);
        ui::Inventory::addItem(type, x, y);
        return true;
    }

    // An overlay of this view, owned by it: named as its member, added on top.
    template <class T>
    std::shared_ptr<T> addOverlay(const std::string& name, bool shown = false) {
        auto o = std::make_shared<T>(static_cast<Self*>(this));
        o->setName(name);
        o->setVisible(shown);
        addChild(o);
        return o;
    }
};

}  // namespace quorvel::rooms
