#pragma once
#include <utility>
#include <vector>

#include "runtime/Random.h"

namespace quorvel::rooms::room6 {

// Fisher-Yates: every order equally likely, drawn from the given source so that
// a seeded run deals the same order again.
template <class T>
void shuffle(std::vector<T>& items, runtime::Random& random) {
    for (int i = int(items.size()) - 1; i > 0; --i) std::swap(items[i], items[random.range(0, i)]);
}

}  // namespace quorvel::rooms::room6
