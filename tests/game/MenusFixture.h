/*
 * Starts a headless game from a chosen save record and build flag, and reads back its sounds and
 * topmost screen. The record has to be in the store before the game starts, so startGame builds
 * the run unstarted, fills in the state and then starts it.
 */
#pragma once
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "GameFixture.h"
#include "quorvel/Main.h"
#include "runtime/Sound.h"

namespace menus {

// What a run starts from: the save record already in the store, the build flag.
struct Setup {
    runtime::Record record;  // null: an empty store
    bool amazon = false;
    backend::HeadlessOptions opts;
};

inline std::unique_ptr<fixture::GameRun> startGame(const Setup& s = {}) {
    auto run = std::make_unique<fixture::GameRun>(s.opts, false);
    if (!s.record.is_null()) run->h().rt().store().data("com.vardel.pelmora132") = s.record;
    // Static, so it is written on each start; otherwise the value of an earlier test would stay.
    quorvel::Main::IS_AMAZON_STORE = s.amazon;
    run->start();
    return run;
}

// The number is a count of chapters done: 4 makes the list open at index 4, the fifth chapter.
inline std::unique_ptr<fixture::GameRun> startWithChapters(int completed) {
    return startGame({.record = {{"curChapter", completed}}});
}

inline int plays(fixture::GameRun& run, const std::string& name) {
    int n = 0;
    for (auto& p : run.h().sound().plays())
        if (p.name == name) ++n;
    return n;
}

// Null if the sound never played. The pointer leads into the service's own list, so read it before
// more sounds are played.
inline const runtime::TrackingSoundService::Play* lastPlay(fixture::GameRun& run, const std::string& name) {
    auto& all = run.h().sound().plays();
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (it->name == name) return &*it;
    return nullptr;
}

inline runtime::DisplayObject* topOfRoot(fixture::GameRun& run) { return run.main->children().back().get(); }

// A folder of its own, removed with the object.
struct TempDir {
    TempDir() {
        std::random_device rd;
        path = std::filesystem::temp_directory_path() / ("quorvel-menus-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path);
    }
    ~TempDir() {
        // The error_code form does not throw on a failed removal, which a destructor must not do.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

}  // namespace menus
