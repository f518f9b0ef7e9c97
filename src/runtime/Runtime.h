#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "runtime/Device.h"
#include "runtime/Http.h"
#include "runtime/LocalStore.h"
#include "runtime/Random.h"
#include "runtime/Sound.h"
#include "runtime/Stage.h"
#include "runtime/UrlOpener.h"

namespace runtime {

struct RuntimeConfig {
    double layoutWidth = 960, layoutHeight = 720;
    std::filesystem::path storeDir;  // empty: a store that is never written
    uint64_t seed = 1;
};

// The display runtime: the stage, the fixed-rate clock, and the services the
// game reaches (sound, store, HTTP, URL opener, device, randomness, and any
// further service a back end installs by type).
class Runtime {
public:
    static constexpr int kFrameRate = 60;

    explicit Runtime(RuntimeConfig cfg = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& get();  // throws when there is none
    static Runtime* instance() { return current_; }

    Stage& stage() { return *stage_; }
    const Ptr<Stage>& stagePtr() { return stage_; }

    // One frame: the clock moves 1/60 s, queued completions are delivered,
    // playing clips advance, frame listeners run, then tweens and delayed calls.
    void tick();
    void advanceFrames(int n);
    void advanceSeconds(double s);  // in whole frames
    uint64_t frame() const { return frame_; }
    // Runs after every tick (benches time the frames with it).
    void setAfterTick(std::function<void()> fn) { afterTick_ = std::move(fn); }
    double now() const { return double(frame_) / kFrameRate; }

    // App life cycle.
    void activate();
    void deactivate();

    // Thread-safe: `fn` runs on the main thread at the start of the next tick.
    void post(std::function<void()> fn);
    void drainPosted();

    SoundService& sound() { return *sound_; }
    void setSound(std::unique_ptr<SoundService> s) { sound_ = std::move(s); }
    LocalStore& store() { return *store_; }
    void setStore(std::unique_ptr<LocalStore> s) { store_ = std::move(s); }
    HttpClient& http() { return *http_; }
    void setHttp(std::unique_ptr<HttpClient> h) { http_ = std::move(h); }
    UrlOpener& urls() { return *urls_; }
    void setUrls(std::unique_ptr<UrlOpener> u) { urls_ = std::move(u); }
    Device& device() { return device_; }
    Random& random() { return random_; }

    // Further services by type (web view, adverts, ...).
    template <class T>
    T* service() {
        auto it = services_.find(std::type_index(typeid(T)));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
    }
    template <class T>
    void setService(std::shared_ptr<T> s) {
        services_[std::type_index(typeid(T))] = std::static_pointer_cast<void>(s);
    }

private:
    static Runtime* current_;
    Ptr<Stage> stage_;
    std::function<void()> afterTick_;
    uint64_t frame_ = 0;
    std::unique_ptr<SoundService> sound_;
    std::unique_ptr<LocalStore> store_;
    std::unique_ptr<HttpClient> http_;
    std::unique_ptr<UrlOpener> urls_;
    Device device_;
    Random random_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
    std::mutex postMutex_;
    std::vector<std::function<void()>> posted_;
};

}  // namespace runtime
