#pragma once
#include <memory>

#include "runtime/Library.h"

namespace quorvel::rooms {

// Registers Self under Self::libraryName, so that the shell can create it by
// name. A class is registered once its constructor names `registered`.
template <class Self>
struct LibraryClass {
    static inline const bool registered = [] {
        runtime::Library::registerStatic(Self::libraryName, [] { return std::make_shared<Self>(); });
        return true;
    }();
};

}  // namespace quorvel::rooms
