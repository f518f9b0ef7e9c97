#pragma once
#include <string>
#include <vector>

#include "runtime/Object.h"

namespace runtime {

// Objects listening for events that every listener hears wherever it is
// (frame ticks, activation), in the order they first listened.
class Broadcast {
public:
    static bool isBroadcastType(const std::string& type);
    static void add(const std::string& type, Object* obj);
    // Sends a fresh event of `type` to every registered object still listening.
    static void send(const std::string& type);
    static void clear();

private:
    struct Entry {
        Object* obj;
        WeakToken token;
    };
    static std::vector<Entry>& list(const std::string& type);
};

}  // namespace runtime
