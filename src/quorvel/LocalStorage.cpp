/*
 * Reads and writes records of the runtime's store; saving merges keys, so those missing from the
 * given record stay.
 */
#include "quorvel/LocalStorage.h"

#include "runtime/Runtime.h"

namespace quorvel {

runtime::Record& LocalStorage::loadData(const std::string& key) { return runtime::Runtime::get().store().data(key); }

void LocalStorage::saveData(const std::string& key, const runtime::Record& record) {
    auto& store = runtime::Runtime::get().store();
    auto& live = store.data(key);
    // Main::saveData() passes the live record itself, which needs no copying.
    if (&live != &record)
        for (auto& [k, v] : record.items()) live[k] = v;
    store.flush(key);
}

}  // namespace quorvel
