#pragma once
#include <functional>
#include <type_traits>
#include <vector>

#include "runtime/DisplayObject.h"

namespace quorvel::rooms {

// One entry of a scene's layered back: the view one press hides, the
// companions hidden with it and what it resets. A null view is skipped (an
// overlay not made yet).
struct BackLayer {
    runtime::DisplayObject* view = nullptr;
    std::vector<runtime::DisplayObject*> companions = {};
    std::function<void()> reset = {};

    template <class P>
    BackLayer(const P& v) : view(address(v)) {}  // a view alone reads as a layer
    template <class P>
    BackLayer(const P& v, std::vector<runtime::DisplayObject*> with, std::function<void()> then = {})
        : view(address(v)), companions(std::move(with)), reset(std::move(then)) {}

private:
    template <class P>
    static runtime::DisplayObject* address(const P& v) {
        if constexpr (std::is_pointer_v<P>) return v;
        else return v.get();
    }
};

}  // namespace quorvel::rooms
