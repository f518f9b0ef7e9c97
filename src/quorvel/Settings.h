#pragma once
#include <nlohmann/json.hpp>
#include <filesystem>
#include <string>

namespace quorvel {

// Values of the build that are not code: server addresses, store and advert
// identifiers, video identifiers. Read from settings.json in the game's folder.
class Settings {
public:
    static std::string text(const std::string& key, const std::string& fallback = "");
    static nlohmann::json value(const std::string& key);
    // The folder of the game's own files (moreGames/, settings.json).
    static std::filesystem::path gameDataDir();
    // Replaces one value for this run (tests).
    static void set(const std::string& key, nlohmann::json v);
    static void reload();

private:
    static nlohmann::json& data();
};

}  // namespace quorvel
