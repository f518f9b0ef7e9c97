/*
 * Reads settings.json on the first access and answers lookups from that one JSON object. A file
 * that is missing, malformed or not an object leaves it empty, so text() gives its fallback.
 */
#include "quorvel/Settings.h"

#include <cstdlib>
#include <fstream>

#include "runtime/Trace.h"

#ifndef QUORVEL_GAME_DATA_DIR
#define QUORVEL_GAME_DATA_DIR "."
#endif

namespace quorvel {

namespace {
bool loaded = false;
}

std::filesystem::path Settings::gameDataDir() {
    if (const char* env = std::getenv("QUORVEL_DATA")) return env;
    return QUORVEL_GAME_DATA_DIR;
}

nlohmann::json& Settings::data() {
    static nlohmann::json d = nlohmann::json::object();
    if (!loaded) {
        // Set before reading, so a bad file is tried once and not on each lookup; reload() clears
        // it, which also drops values put in by set().
        loaded = true;
        d = nlohmann::json::object();
        std::ifstream in(gameDataDir() / "settings.json");
        if (in) {
            try {
                auto j = nlohmann::json::parse(in);
                if (j.is_object()) d = j;
            } catch (const std::exception& e) {
                runtime::trace(std::string("settings.json unreadable: ") + e.what());
            }
        }
    }
    return d;
}

void Settings::reload() {
    loaded = false;
    data();
}

nlohmann::json Settings::value(const std::string& key) {
    auto& d = data();
    // The check comes first because operator[] would insert a null entry for an absent key.
    return d.contains(key) ? d[key] : nlohmann::json();
}

std::string Settings::text(const std::string& key, const std::string& fallback) {
    auto v = value(key);
    return v.is_string() ? v.get<std::string>() : fallback;
}

void Settings::set(const std::string& key, nlohmann::json v) { data()[key] = std::move(v); }

}  // namespace quorvel
