#pragma once
#include <type_traits>

#include "runtime/DisplayObject.h"
#include "runtime/Event.h"

namespace quorvel::rooms {

// Press and click listeners on a view's own methods, with or without the event:
//     onPress(lid, &CloseupRoom4_2::openLid);
// Adding one twice does nothing; offPress takes it away again.
template <class Self>
class Wiring {
protected:
    template <class D, class M>
    void onPress(const D& target, M method) {
        listen(*target, runtime::MouseEvent::MOUSE_DOWN, method);
    }
    template <class D, class M>
    void offPress(const D& target, M method) {
        target->removeListener(runtime::MouseEvent::MOUSE_DOWN, runtime::ListenerKey::of(self(), method));
    }
    // A full click: press and release over the same object.
    template <class D, class M>
    void onClick(const D& target, M method) {
        listen(*target, runtime::MouseEvent::CLICK, method);
    }
    template <class D, class M>
    void offClick(const D& target, M method) {
        target->removeListener(runtime::MouseEvent::CLICK, runtime::ListenerKey::of(self(), method));
    }

private:
    Self* self() { return static_cast<Self*>(this); }
    template <class M>
    void listen(runtime::DisplayObject& target, const std::string& type, M method) {
        Self* s = self();
        runtime::Handler fn;
        if constexpr (std::is_invocable_v<M, Self*, runtime::Event*>)
            fn = [s, method](runtime::Event* e) { (s->*method)(e); };
        else
            fn = [s, method](runtime::Event*) { (s->*method)(); };
        target.addListener(type, runtime::ListenerKey::of(s, method), std::move(fn), s->token());
    }
};

}  // namespace quorvel::rooms
