/*
 * Holds JSON records in memory and mirrors each one to its own file. data() loads a key from disk
 * once and hands out a reference that callers change in place; those changes reach the disk when
 * flush() writes the whole record to a temporary file and renames it over the old one. A file that
 * cannot be used is moved aside on load, or its key is noted in keptInPlace_, which flush() checks
 * at its start. readFile() goes round the in-memory records.
 */
#include "runtime/LocalStore.h"

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <random>
#include <unistd.h>
#include <fcntl.h>

#include "runtime/Files.h"
#include "runtime/Trace.h"

namespace runtime {

namespace {
// One hook for the whole process, shared by all stores. flush() tests it first, since calling an
// empty std::function throws and would be taken there for the crash.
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
        // The cast matters: a negative char is outside what isalnum accepts and would give a
        // negative index into hex.
        auto c = static_cast<unsigned char>(ch);
        if (std::isalnum(c) || c == '.' || c == '-') {
            s += ch;
        } else {
            // '_' is escaped too, which keeps the mapping one-to-one: "a/b" gives "a_2fb", while
            // "a_2fb" itself gives "a_5f2fb".
            s += '_';
            s += hex[c >> 4];
            s += hex[c & 15];
        }
    }
    return s;
}

constexpr const char* kTempMark = ".tmp-";

// A name of its own for each write: two games on one store never share one,
// and whatever already lies at a name (a link, a folder) is never opened.
int createTemp(const std::filesystem::path& file, std::filesystem::path& tmp) {
    static std::mt19937_64 names{std::random_device{}() ^ uint64_t(::getpid()) << 32};
    for (int attempt = 0; attempt < 20; ++attempt) {
        tmp = file;
        tmp += kTempMark + std::to_string(::getpid()) + "-" + std::to_string(names() % 1000000007u);
        int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        // Just a taken name is worth another try; other errors go back at once with errno intact
        // for flush() to print.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// Temporary files that a write cut short left behind; one a minute old is no
// write in progress.
void removeStaleTemps(const std::filesystem::path& file) {
    std::error_code ec;
    std::string prefix = file.filename().string() + kTempMark;
    auto now = std::filesystem::file_time_type::clock::now();
    for (auto it = std::filesystem::directory_iterator(file.parent_path(), ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (it->path().filename().string().rfind(prefix, 0) != 0) continue;
        std::error_code tec;
        // Links and folders count as zero seconds old here and are thus never removed.
        auto t = std::filesystem::symlink_status(it->path(), tec).type() == std::filesystem::file_type::regular
                     ? std::filesystem::last_write_time(it->path(), tec)
                     : now;
        if (!tec && now - t > std::chrono::minutes(1)) std::filesystem::remove(it->path(), tec);
    }
}
}  // namespace

bool LocalStore::parse(const std::string& text, nlohmann::json& out, bool& dropped) {
    dropped = false;
    // With exceptions turned off, bad text comes back as a discarded value. Until the check has
    // passed, out is left untouched.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return false;
    out = nlohmann::json::object();
    for (auto& [k, v] : j.items()) {
        if (storable(v)) out[k] = v;
        else dropped = true;
    }
    return true;
}

void LocalStore::setBeforeRenameHook(std::function<void()> hook) { beforeRename() = std::move(hook); }

LocalStore::LocalStore(std::filesystem::path dir) : dir_(std::move(dir)) {}

std::filesystem::path LocalStore::fileFor(const std::string& key) const { return dir_ / (safeName(key) + ".json"); }

nlohmann::json LocalStore::readFile(const std::string& key) const {
    nlohmann::json rec = nlohmann::json::object();
    if (dir_.empty()) return rec;
    auto read = FileRead::of(fileFor(key), kMaxRecordBytes);
    bool dropped;
    if (!read.ok() || !parse(read.bytes, rec, dropped)) return nlohmann::json::object();
    return rec;
}

// The reference stays valid while other keys are loaded, because std::map does not move its
// elements.
nlohmann::json& LocalStore::data(const std::string& key) {
    auto it = records_.find(key);
    if (it != records_.end()) return it->second;
    nlohmann::json rec = nlohmann::json::object();
    if (dir_.empty()) return records_[key] = rec;
    auto file = fileFor(key);
    auto read = FileRead::of(file, kMaxRecordBytes);
    if (read.status == FileRead::Status::Missing) return records_[key] = rec;
    bool dropped = false;
    if (read.ok() && parse(read.bytes, rec, dropped)) {
        if (dropped) trace("store: record '" + key + "' held values of other types; they were left out");
        return records_[key] = rec;
    }
    rec = nlohmann::json::object();
    std::string why = read.ok() ? "not a record" : read.why;
    // keep what is there for whoever wants to look at it, out of the way of the next save
    std::error_code ec;
    std::filesystem::path broken;
    for (int n = 0; n < kMaxKeptAside && broken.empty(); ++n) {
        auto name = file;
        name += ".broken" + (n ? std::to_string(n) : std::string());
        // symlink_status sees a dangling link as a taken name; a followed link would look free and
        // be replaced by the rename.
        if (std::filesystem::symlink_status(name, ec).type() == std::filesystem::file_type::not_found) broken = name;
    }
    // ec may still hold an error from the lookups; both branches set it anew, so the test below
    // judges the move alone.
    if (broken.empty()) ec = std::make_error_code(std::errc::file_exists);
    else std::filesystem::rename(file, broken, ec);
    if (ec) {
        keptInPlace_.insert(key);
        trace("store: record '" + key + "' cannot be read (" + why + ") nor moved aside (" + ec.message() +
              "); it is left as it is and not written over");
    } else {
        trace("store: record '" + key + "' cannot be read (" + why + "); kept as " + broken.filename().string());
    }
    return records_[key] = rec;
}

bool LocalStore::flush(const std::string& key) {
    if (dir_.empty()) return false;  // a store without a folder keeps nothing
    if (keptInPlace_.count(key)) {
        trace("store: record '" + key + "' not written: the unreadable one is still in its place");
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(dir_, ec);
    auto file = fileFor(key);
    nlohmann::json out = nlohmann::json::object();
    for (auto& [k, v] : data(key).items())
        if (storable(v)) out[k] = v;
    // The replace handler turns invalid UTF-8 into U+FFFD; the default one would throw out of
    // flush().
    std::string text = out.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::filesystem::path tmp;
    int fd = createTemp(file, tmp);
    if (fd < 0) {
        trace("store: cannot write beside " + file.string() + ": " + std::strerror(errno));
        return false;
    }
    size_t done = 0;
    bool ok = true;
    while (ok && done < text.size()) {
        // A write may take just part of the text, so done moves on by what was accepted; zero
        // counts as failure, which keeps the loop from spinning.
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) ok = false;
        else done += size_t(n);
    }
    // The data must be on disk before the rename, or a power loss could leave the record's name on
    // an incomplete file.
    if (ok && ::fsync(fd) != 0) ok = false;
    // Closed even after a failed write, so the descriptor is not leaked.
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
    // The new record is already in place, so a failure here does not change the result.
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    removeStaleTemps(file);
    return true;
}

}  // namespace runtime
