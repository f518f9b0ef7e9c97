#pragma once
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "runtime/Event.h"

namespace runtime {

// Shared by everything an object has scheduled; once dead, none of it runs.
struct LifeToken {
    bool alive = true;
};
using Token = std::shared_ptr<LifeToken>;
using WeakToken = std::weak_ptr<LifeToken>;

inline bool alive(const WeakToken& t) {
    auto s = t.lock();
    return s && s->alive;
}

// Identifies a listener so that adding it twice has no effect and it can be removed.
struct ListenerKey {
    const void* object = nullptr;
    unsigned char fn[2 * sizeof(void*)] = {};
    size_t id = 0;  // for listeners without an object/method pair
    bool operator==(const ListenerKey& o) const {
        return object == o.object && id == o.id && std::memcmp(fn, o.fn, sizeof fn) == 0;
    }
    template <class C, class M>
    static ListenerKey of(const C* obj, M method) {
        static_assert(sizeof(M) <= sizeof(fn));
        ListenerKey k;
        k.object = obj;
        std::memcpy(k.fn, &method, sizeof(M));
        return k;
    }
};

using Handler = std::function<void(Event*)>;

// A failure that must end what is running instead of going to the debug trace
// as listeners' failures do: the game could not start.
struct FatalError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// While one lives, a listener's failure is not written to the trace and
// passed over but goes on to the caller: set-up that half worked is worse than
// none.
class StrictListeners {
public:
    StrictListeners() { ++depth_; }
    ~StrictListeners() { --depth_; }
    StrictListeners(const StrictListeners&) = delete;
    StrictListeners& operator=(const StrictListeners&) = delete;
    static bool active() { return depth_ > 0; }

private:
    static inline int depth_ = 0;
};

// Base of everything that has events, named numeric properties and a lifetime
// that scheduled work can check.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // ---- events
    // A listener on a method of `self`; its lifetime is bound to `self` when it is an Object.
    template <class C>
    void addEventListener(const std::string& type, C* self, void (C::*method)(Event*)) {
        WeakToken owner;
        if constexpr (std::is_base_of_v<Object, C>) owner = static_cast<Object*>(self)->token();
        addListener(type, ListenerKey::of(self, method), [self, method](Event* e) { (self->*method)(e); },
                    owner);
    }
    template <class C>
    void removeEventListener(const std::string& type, C* self, void (C::*method)(Event*)) {
        removeListener(type, ListenerKey::of(self, method));
    }
    template <class C>
    bool hasEventListener(const std::string& type, C* self, void (C::*method)(Event*)) const {
        return hasListener(type, ListenerKey::of(self, method));
    }
    // A free listener; the returned id removes it. `owner`, when given, bounds its life.
    size_t addEventListener(const std::string& type, Handler fn, const Object* owner = nullptr);
    void removeEventListener(const std::string& type, size_t id);
    bool hasEventListener(const std::string& type) const;

    void addListener(const std::string& type, const ListenerKey& key, Handler fn, WeakToken owner);
    void removeListener(const std::string& type, const ListenerKey& key);
    bool hasListener(const std::string& type, const ListenerKey& key) const;
    void removeAllListeners();

    // Runs this object's listeners for `e` (no bubbling; DisplayObject adds that).
    virtual bool dispatchEvent(Event& e);
    void invokeListeners(Event& e);

    // ---- named numeric properties (tweens, scripts and tests reach fields by name)
    void exposeNumber(const std::string& name, double* field);
    void exposeNumber(const std::string& name, int* field);
    void exposeBool(const std::string& name, bool* field);
    void exposeProperty(const std::string& name, std::function<double()> get, std::function<void(double)> set);
    virtual bool getNumber(const std::string& name, double& out) const;
    virtual bool setNumber(const std::string& name, double value);
    double number(const std::string& name) const;  // 0 when unknown
    std::vector<std::string> exposedNames() const;

    // ---- lifetime
    const Token& token() const { return token_; }
    bool isAlive() const { return token_->alive; }
    // Stops everything this object scheduled or listens to, for good.
    virtual void cancelScheduled();

private:
    struct Listener {
        ListenerKey key;
        Handler fn;
        WeakToken owner;
        bool hasOwner = false;
        bool removed = false;
    };
    std::map<std::string, std::vector<std::shared_ptr<Listener>>> listeners_;
    struct Prop {
        std::function<double()> get;
        std::function<void(double)> set;
    };
    std::map<std::string, Prop> props_;
    Token token_;
};

}  // namespace runtime
