#pragma once
#include <string>

#include "runtime/Event.h"

namespace quorvel {

// Static access to the device's local key-value store.
class LocalStorage {
public:
    // The store's live record for the key (empty the first time).
    static runtime::Record& loadData(const std::string& key);
    // Copies every key of `record` into the store's record for the key and writes it out now.
    static void saveData(const std::string& key, const runtime::Record& record);
};

}  // namespace quorvel
