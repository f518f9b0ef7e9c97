#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

namespace runtime {

// The application's key-value store: one record of typed values (Boolean,
// number, text, null) per key, kept as a JSON file per key. Writes go to a
// temporary file of their own that is flushed and renamed, so a crash, or a
// second game writing the same store, leaves a whole record, old or new.
// With an empty folder the records live in memory only and flush() keeps nothing.
class LocalStore {
public:
    // No record comes near this; a bigger file is not one.
    static constexpr size_t kMaxRecordBytes = 64 * 1024;
    // Records kept aside per key: ".broken", ".broken1" and on.
    static constexpr int kMaxKeptAside = 100;

    explicit LocalStore(std::filesystem::path dir);

    // The live record of `key`, read on first use. A record that is there but
    // cannot be used (not a record, not a regular file, too large, unreadable)
    // reads as empty and its file is moved beside as "<file>.broken"; when it
    // cannot be moved, it is never written over. Values of other types (lists,
    // records) are left out when read and when written.
    nlohmann::json& data(const std::string& key);
    // Writes the record of `key` out now; false when it could not be written.
    bool flush(const std::string& key);
    // A record as the store reads it from a file's text; false when the text is
    // no record. `dropped` tells that values of other types were left out.
    static bool parse(const std::string& text, nlohmann::json& out, bool& dropped);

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
    std::set<std::string> keptInPlace_;  // unusable records that could not be moved aside
};

}  // namespace runtime
