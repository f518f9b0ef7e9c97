#include "runtime/LocalStore.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <fcntl.h>

#include "runtime/Trace.h"

namespace runtime {

namespace {
std::function<void()>& beforeRename() {
    static std::function<void()> h;
    return h;
}

bool storable(const nlohmann::json& v) { return v.is_boolean() || v.is_number() || v.is_string() || v.is_null(); }

// Letters, digits, '.' and '-' stand for themselves; every other byte becomes
// "_xx", so two keys never share a file.
std::string safeName(const std::string& key) {
    static const char* hex = "0123456789abcdef";
    std::string s;
    for (char ch : key) {
        auto c = static_cast<unsigned char>(ch);
        if (std::isalnum(c) || c == '.' || c == '-') {
            s += ch;
        } else {
            s += '_';
            s += hex[c >> 4];
            s += hex[c & 15];
        }
    }
    return s;
}

// A record is an object; values of other types than the store keeps are
// dropped, the rest is kept. Anything else is unreadable.
bool parseRecord(const std::string& text, nlohmann::json& out, bool& dropped) {
    dropped = false;
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return false;
    out = nlohmann::json::object();
    for (auto& [k, v] : j.items()) {
        if (storable(v)) out[k] = v;
        else dropped = true;
    }
    return true;
}

bool readText(const std::filesystem::path& file, std::string& text) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::stringstream ss;
    ss << in.rdbuf();
    text = ss.str();
    return !in.bad();
}
}  // namespace

void LocalStore::setBeforeRenameHook(std::function<void()> hook) { beforeRename() = std::move(hook); }

LocalStore::LocalStore(std::filesystem::path dir) : dir_(std::move(dir)) {}

std::filesystem::path LocalStore::fileFor(const std::string& key) const { return dir_ / (safeName(key) + ".json"); }

nlohmann::json LocalStore::readFile(const std::string& key) const {
    nlohmann::json rec = nlohmann::json::object();
    std::string text;
    bool dropped;
    if (dir_.empty() || !readText(fileFor(key), text) || !parseRecord(text, rec, dropped))
        return nlohmann::json::object();
    return rec;
}

nlohmann::json& LocalStore::data(const std::string& key) {
    auto it = records_.find(key);
    if (it != records_.end()) return it->second;
    nlohmann::json rec = nlohmann::json::object();
    if (dir_.empty()) return records_[key] = rec;
    auto file = fileFor(key);
    std::error_code ec;
    std::string text;
    if (std::filesystem::exists(file, ec) && readText(file, text)) {
        bool dropped = false;
        if (!parseRecord(text, rec, dropped)) {
            rec = nlohmann::json::object();
            // keep the unreadable file for whoever wants to look at it
            auto broken = file;
            broken += ".broken";
            for (int n = 1; std::filesystem::exists(broken, ec); ++n) {
                broken = file;
                broken += ".broken" + std::to_string(n);
            }
            std::filesystem::rename(file, broken, ec);
            trace("store: record '" + key + "' was unreadable; kept as " + broken.filename().string());
        } else if (dropped) {
            trace("store: record '" + key + "' held values of other types; they were left out");
        }
    }
    return records_[key] = rec;
}

bool LocalStore::flush(const std::string& key) {
    if (dir_.empty()) return false;  // a store without a folder keeps nothing
    std::error_code ec;
    std::filesystem::create_directories(dir_, ec);
    auto file = fileFor(key);
    auto tmp = file;
    tmp += ".tmp";
    nlohmann::json out = nlohmann::json::object();
    for (auto& [k, v] : data(key).items())
        if (storable(v)) out[k] = v;
    std::string text = out.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        trace("store: cannot write " + tmp.string());
        return false;
    }
    size_t done = 0;
    bool ok = true;
    while (ok && done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) ok = false;
        else done += size_t(n);
    }
    if (ok && ::fsync(fd) != 0) ok = false;
    if (::close(fd) != 0) ok = false;
    if (!ok) {
        std::filesystem::remove(tmp, ec);
        trace("store: writing " + tmp.string() + " failed");
        return false;
    }
    try {
        if (beforeRename()) beforeRename()();
    } catch (...) {
        return false;  // stands for a crash: the temporary file stays, the record is untouched
    }
    std::filesystem::rename(tmp, file, ec);
    if (ec) {
        trace("store: cannot replace " + file.string() + ": " + ec.message());
        std::filesystem::remove(tmp, ec);
        return false;
    }
    // the rename itself reaches the disk with the folder
    int dfd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

}  // namespace runtime
