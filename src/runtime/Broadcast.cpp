/*
 * Keeps a list of objects for each event type and calls their listeners directly on send. Entries
 * are raw pointers paired with tokens, so an object need not sign off before it dies.
 */
#include "runtime/Broadcast.h"

#include <algorithm>
#include <map>

namespace runtime {

namespace {
std::map<std::string, std::vector<std::pair<Object*, WeakToken>>>& lists() {
    static std::map<std::string, std::vector<std::pair<Object*, WeakToken>>> l;
    return l;
}
}  // namespace

bool Broadcast::isBroadcastType(const std::string& type) {
    return type == Event::ENTER_FRAME || type == Event::ACTIVATE || type == Event::DEACTIVATE;
}

void Broadcast::add(const std::string& type, Object* obj) {
    auto& vec = lists()[type];
    for (auto& [o, t] : vec)
        if (o == obj && alive(t)) return;
    vec.emplace_back(obj, obj->token());
}

void Broadcast::send(const std::string& type) {
    auto& vec = lists()[type];
    vec.erase(std::remove_if(vec.begin(), vec.end(), [](auto& e) { return !alive(e.second); }), vec.end());
    // Listeners may add objects while this runs, which could reallocate the list; newcomers wait
    // for the next send.
    auto snapshot = vec;
    for (auto& [obj, tok] : snapshot) {
        // An earlier listener may have destroyed this object or removed its listener.
        if (!alive(tok) || !obj->hasEventListener(type)) continue;
        Event e(type);
        e.target = obj;
        obj->invokeListeners(e);
    }
}

void Broadcast::clear() { lists().clear(); }

}  // namespace runtime
