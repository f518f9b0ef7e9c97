/*
 * Fetches data by address and reports through a callback, whether the address is on the web or
 * names a local file. Web addresses go to the runtime's HTTP client; others must pass localFile,
 * which checks the text first and then the resolved path. Both routes end in the same guarded
 * callback, which is skipped if the owner has died. loadPicture builds on load and adds the
 * decoding.
 */
#include "quorvel/ui/MoreGamesLoader.h"

#include "quorvel/ExternalLinks.h"
#include "quorvel/Settings.h"
#include "runtime/Bitmap.h"
#include "runtime/Files.h"
#include "runtime/Raster.h"
#include "runtime/Runtime.h"
#include "runtime/Trace.h"

namespace quorvel::ui {

namespace fs = std::filesystem;

namespace {

constexpr const char* kFolder = "moreGames";

// Compares whole path components, so a base of /g/moreGames does not match /g/moreGames2/a. The
// base folder itself gives false too, since something must follow it.
bool within(const fs::path& p, const fs::path& base) {
    auto b = base.begin(), q = p.begin();
    for (; b != base.end(); ++b, ++q)
        if (q == p.end() || *q != *b) return false;
    return q != p.end();
}

// Puts a file read into the form of an HTTP result, so callers handle both sources alike; a failed
// read leaves its reason in error.
runtime::HttpResult readFile(const fs::path& file, size_t maxBytes) {
    runtime::HttpResult r;
    auto read = runtime::FileRead::of(file, maxBytes);
    if (!read.ok()) {
        r.error = read.why;
        return r;
    }
    r.body = std::move(read.bytes);
    r.ok = true;
    return r;
}

}  // namespace

std::optional<fs::path> MoreGamesLoader::localFile(const std::string& address) {
    if (address.empty() || address.size() > 1024) return std::nullopt;
    // no schemes, drive letters, escapes or absolute paths
    if (address.find_first_of(":\\%") != std::string::npos || address.find('\0') != std::string::npos)
        return std::nullopt;
    if (address.front() == '/') return std::nullopt;
    fs::path rel(address);
    int parts = 0;
    for (auto& part : rel) {
        std::string s = part.string();
        if (s.empty() || s == "." || s == "..") return std::nullopt;
        // The first component must be the folder's exact name: "moreGames/a.jpg" passes,
        // "other/a.jpg" does not.
        if (parts == 0 && s != kFolder) return std::nullopt;
        ++parts;
    }
    if (parts < 2 || address.back() == '/') return std::nullopt;
    std::error_code ec;
    // canonical needs an existing folder, so without moreGames/ no local address resolves.
    fs::path base = fs::canonical(Settings::gameDataDir() / kFolder, ec);
    if (ec) return std::nullopt;
    // links inside the folder must not lead out of it
    fs::path file = fs::weakly_canonical(Settings::gameDataDir() / rel, ec);
    if (ec || !within(file, base)) return std::nullopt;
    return file;
}

void MoreGamesLoader::load(const std::string& address, const runtime::HttpOptions& opts, const runtime::Object* owner,
                           Done done) {
    // The callback holds a weak token, not the owner, so a pending load does not keep the owner
    // alive. The separate flag tells a load made without an owner, which is always answered, from
    // one whose owner has gone.
    runtime::WeakToken token = owner ? owner->token() : runtime::WeakToken{};
    bool owned = owner != nullptr;
    auto guarded = [token, owned, done](const runtime::HttpResult& r) {
        if (owned && !runtime::alive(token)) return;
        done(r);
    };
    auto& rt = runtime::Runtime::get();
    if (ExternalLinks::isWebAddress(address)) {
        rt.http().fetch(address, opts, guarded);
        return;
    }
    runtime::HttpResult r;
    if (auto file = localFile(address)) r = readFile(*file, opts.maxBytes);
    else r.error = "not a web address nor one of the game's more-games files";
    // Posting a local result, even a failure, means the callback does not run inside load, so the
    // caller can finish its own work first.
    rt.post([guarded, r] { guarded(r); });
}

void MoreGamesLoader::loadPicture(const std::string& address, const runtime::Object* owner,
                                  std::function<void(std::shared_ptr<runtime::Bitmap>)> done) {
    runtime::HttpOptions opts;
    opts.maxBytes = kPictureLimit;
    load(address, opts, owner, [address, done](const runtime::HttpResult& r) {
        if (!r.ok) {
            runtime::trace("picture " + address.substr(0, 200) + ": " + r.error);
            return;
        }
        // The decoder is looked up when the data arrives, and its absence is traced separately
        // from data that is no image.
        auto* raster = runtime::Raster::current();
        auto data = raster ? raster->decodeImage(r.body) : nullptr;
        if (!data) {
            runtime::trace("picture " + address.substr(0, 200) + ": " + (raster ? "not an image" : "no image decoder"));
            return;
        }
        done(std::make_shared<runtime::Bitmap>(data, true));
    });
}

}  // namespace quorvel::ui
