#include "runtime/LocalStore.h"

#include <cctype>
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

bool validRecord(const nlohmann::json& j) {
    if (!j.is_object()) return false;
    for (auto& [k, v] : j.items())
        if (!(v.is_boolean() || v.is_number() || v.is_string() || v.is_null())) return false;
    return true;
}

std::string safeName(const std::string& key) {
    std::string s;
    for (char c : key) s += (std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_') ? c : '_';
    if (s.empty() || s == "." || s == "..") s = "_" + s;
    return s;
}
}  // namespace

void LocalStore::setBeforeRenameHook(std::function<void()> hook) { beforeRename() = std::move(hook); }

LocalStore::LocalStore(std::filesystem::path dir) : dir_(std::move(dir)) {}

std::filesystem::path LocalStore::fileFor(const std::string& key) const { return dir_ / (safeName(key) + ".json"); }

nlohmann::json LocalStore::readFile(const std::string& key) const {
    std::ifstream in(fileFor(key));
    if (!in) return nlohmann::json::object();
    try {
        auto j = nlohmann::json::parse(in);
        return validRecord(j) ? j : nlohmann::json::object();
    } catch (...) {
        return nlohmann::json::object();
    }
}

nlohmann::json& LocalStore::data(const std::string& key) {
    auto it = records_.find(key);
    if (it != records_.end()) return it->second;
    nlohmann::json rec = nlohmann::json::object();
    auto file = fileFor(key);
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        std::ifstream in(file);
        std::stringstream ss;
        ss << in.rdbuf();
        bool ok = false;
        try {
            auto j = nlohmann::json::parse(ss.str());
            ok = validRecord(j);
            if (ok) rec = j;
        } catch (...) {
        }
        if (!ok) {
            // keep the unreadable file for whoever wants to look at it
            auto broken = file;
            broken += ".broken";
            for (int n = 1; std::filesystem::exists(broken, ec); ++n) {
                broken = file;
                broken += ".broken" + std::to_string(n);
            }
            std::filesystem::rename(file, broken, ec);
            trace("store: record '" + key + "' was unreadable; kept as " + broken.filename().string());
        }
    }
    return records_[key] = rec;
}

bool LocalStore::flush(const std::string& key) {
    std::error_code ec;
    std::filesystem::create_directories(dir_, ec);
    auto file = fileFor(key);
    auto tmp = file;
    tmp += ".tmp";
    std::string text = data(key).dump(1);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) {
        trace("store: cannot write " + tmp.string());
        return false;
    }
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) { ::close(fd); std::filesystem::remove(tmp, ec); trace("store: write failed"); return false; }
        done += size_t(n);
    }
    ::fsync(fd);
    ::close(fd);
    try {
        if (beforeRename()) beforeRename()();
    } catch (...) {
        return false;  // stands for a crash: the temporary file stays, the record is untouched
    }
    std::filesystem::rename(tmp, file, ec);
    if (ec) {
        trace("store: cannot replace " + file.string() + ": " + ec.message());
        return false;
    }
    return true;
}

}  // namespace runtime
