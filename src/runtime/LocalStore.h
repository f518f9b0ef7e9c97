#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace runtime {

// The application's key-value store: one record of typed values (Boolean,
// number, text, null) per key, kept as a JSON file per key. Writes go to a
// temporary file that is flushed and renamed, so a crash leaves the old record.
// With an empty folder the records live in memory only and flush() keeps nothing.
class LocalStore {
public:
    explicit LocalStore(std::filesystem::path dir);

    // The live record of `key`, read on first use; an unreadable record reads as
    // empty and its file is kept beside as "<file>.broken". Values of other
    // types (lists, records) are left out when read and when written.
    nlohmann::json& data(const std::string& key);
    // Writes the record of `key` out now; false when it could not be written.
    bool flush(const std::string& key);

    const std::filesystem::path& dir() const { return dir_; }
    std::filesystem::path fileFor(const std::string& key) const;
    // Reads a record straight from its file (empty when missing or unreadable).
    nlohmann::json readFile(const std::string& key) const;

    // Test hook: called between writing the temporary file and the rename; a
    // throw there stands for a crash at that moment.
    static void setBeforeRenameHook(std::function<void()> hook);

private:
    std::filesystem::path dir_;
    std::map<std::string, nlohmann::json> records_;
};

}  // namespace runtime
