#pragma once
#include <array>
#include <memory>
#include <string>

#include "runtime/DisplayObject.h"

namespace quorvel::rooms {

// A named child of a view's art, found when the member is initialised:
//     Child<runtime::MovieClip> lid{this, "box.lid"};
// It is the shared pointer itself, so it is used like one.
template <class T = runtime::DisplayObject>
class Child : public std::shared_ptr<T> {
public:
    Child(const runtime::Container* view, const std::string& path) : std::shared_ptr<T>(view->child<T>(path)) {}
    using std::shared_ptr<T>::operator=;
};

// Numbered children: "{n}" in the path is 1 .. N (or first .. first + N - 1).
//     Children<runtime::MovieClip, 10> hoses{this, "h{n}"};
template <class T, size_t N>
class Children : public std::array<std::shared_ptr<T>, N> {
public:
    Children(const runtime::Container* view, const std::string& pattern, int first = 1) {
        auto at = pattern.find("{n}");
        for (size_t i = 0; i < N; ++i) {
            std::string path = pattern;
            if (at != std::string::npos) path.replace(at, 3, std::to_string(first + int(i)));
            (*this)[i] = view->child<T>(path);
        }
    }
};

}  // namespace quorvel::rooms
