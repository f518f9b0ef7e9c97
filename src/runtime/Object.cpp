/*
 * Keeps two tables per object: listeners by event type, and named numeric properties as getter and
 * setter pairs. Listener records are shared pointers, so a dispatch can run over a copy of the
 * list while the removed flag on each record still tells it about later removals. Life tokens tie
 * objects together: a listener is skipped once its owner's token is dead, and an object whose own
 * token is dead runs no listeners.
 */
#include "runtime/Object.h"

#include <algorithm>
#include <exception>

#include "runtime/Broadcast.h"
#include "runtime/Trace.h"

namespace runtime {

namespace {
size_t nextListenerId = 1;
}

Object::Object() : token_(std::make_shared<LifeToken>()) {}

// Others may hold strong copies of the token, as invokeListeners does, so releasing it is not
// enough; it has to be marked dead.
Object::~Object() { token_->alive = false; }

void Object::addListener(const std::string& type, const ListenerKey& key, Handler fn, WeakToken owner) {
    auto& vec = listeners_[type];
    // listeners whose owner has gone never run again: drop them so long-lived
    // objects (the stage) do not collect them
    vec.erase(std::remove_if(vec.begin(), vec.end(),
                             [](auto& l) {
                                 if (l->hasOwner && !alive(l->owner)) l->removed = true;
                                 return l->removed;
                             }),
              vec.end());
    // A second add with the same key keeps the first handler and its place in the order; the new
    // handler is dropped.
    for (auto& l : vec)
        if (l->key == key) return;
    auto l = std::make_shared<Listener>();
    l->key = key;
    l->fn = std::move(fn);
    // An empty token counts as expired too, which is how a listener without an owner ends up
    // unbound.
    l->hasOwner = !owner.expired();
    l->owner = std::move(owner);
    vec.push_back(std::move(l));
    if (Broadcast::isBroadcastType(type)) Broadcast::add(type, this);
}

void Object::removeListener(const std::string& type, const ListenerKey& key) {
    auto it = listeners_.find(type);
    if (it == listeners_.end()) return;
    auto& vec = it->second;
    // The flag matters as well as the erase: a dispatch in progress holds the same records in its
    // snapshot and skips those flagged.
    for (auto& l : vec)
        if (l->key == key) l->removed = true;
    vec.erase(std::remove_if(vec.begin(), vec.end(), [](auto& l) { return l->removed; }), vec.end());
}

bool Object::hasListener(const std::string& type, const ListenerKey& key) const {
    auto it = listeners_.find(type);
    if (it == listeners_.end()) return false;
    for (auto& l : it->second)
        if (!l->removed && l->key == key) return true;
    return false;
}

size_t Object::addEventListener(const std::string& type, Handler fn, const Object* owner) {
    ListenerKey k;
    // Ids start at 1 while method keys keep id 0, so the two kinds of key do not match. Adding the
    // same function twice gives two listeners.
    k.id = nextListenerId++;
    addListener(type, k, std::move(fn), owner ? WeakToken(owner->token()) : WeakToken());
    return k.id;
}

void Object::removeEventListener(const std::string& type, size_t id) {
    ListenerKey k;
    k.id = id;
    removeListener(type, k);
}

bool Object::hasEventListener(const std::string& type) const {
    auto it = listeners_.find(type);
    if (it == listeners_.end()) return false;
    for (auto& l : it->second)
        if (!l->removed && (!l->hasOwner || alive(l->owner))) return true;
    return false;
}

void Object::removeAllListeners() {
    for (auto& [type, vec] : listeners_)
        for (auto& l : vec) l->removed = true;
    listeners_.clear();
}

void Object::invokeListeners(Event& e) {
    if (!token_->alive) return;
    auto it = listeners_.find(e.type);
    if (it == listeners_.end()) return;
    auto snapshot = it->second;  // listeners added meanwhile wait for the next event
    Token keep = token_;         // a listener may drop this object
    for (auto& l : snapshot) {
        if (l->removed || !keep->alive) continue;
        if (l->hasOwner && !alive(l->owner)) continue;
        e.currentTarget = this;
        try {
            l->fn(&e);
        } catch (const FatalError&) {
            // Caught ahead of std::exception, from which it derives, so that it escapes even when
            // no StrictListeners lives.
            throw;
        } catch (const std::exception& ex) {
            if (StrictListeners::active()) throw;
            trace(std::string("listener for '") + e.type + "' failed: " + ex.what());
        } catch (...) {
            if (StrictListeners::active()) throw;
            trace("listener for '" + e.type + "' failed");
        }
        if (e.immediatePropagationStopped()) break;
    }
}

bool Object::dispatchEvent(Event& e) {
    if (!e.target) e.target = this;
    invokeListeners(e);
    return true;
}

void Object::exposeNumber(const std::string& name, double* field) {
    // Both closures keep the raw pointer, so the field must live as long as the entry; exposing a
    // name again replaces the entry.
    props_[name] = {[field] { return *field; }, [field](double v) { *field = v; }};
}
void Object::exposeNumber(const std::string& name, int* field) {
    props_[name] = {[field] { return static_cast<double>(*field); },
                    [field](double v) { *field = static_cast<int>(v); }};
}
void Object::exposeBool(const std::string& name, bool* field) {
    props_[name] = {[field] { return *field ? 1.0 : 0.0; }, [field](double v) { *field = v != 0; }};
}
void Object::exposeProperty(const std::string& name, std::function<double()> get,
                            std::function<void(double)> set) {
    props_[name] = {std::move(get), std::move(set)};
}

bool Object::getNumber(const std::string& name, double& out) const {
    auto it = props_.find(name);
    if (it == props_.end() || !it->second.get) return false;
    out = it->second.get();
    return true;
}

bool Object::setNumber(const std::string& name, double value) {
    auto it = props_.find(name);
    // A property given no setter is read-only: the result is false, as for an unknown name.
    if (it == props_.end() || !it->second.set) return false;
    it->second.set(value);
    return true;
}

double Object::number(const std::string& name) const {
    double v = 0;
    getNumber(name, v);
    return v;
}

std::vector<std::string> Object::exposedNames() const {
    std::vector<std::string> names;
    for (auto& [n, p] : props_) names.push_back(n);
    return names;
}

void Object::cancelScheduled() { token_->alive = false; }

}  // namespace runtime
