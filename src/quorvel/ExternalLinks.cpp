/*
 * Checks addresses before they reach the platform's URL opener: open() passes on what isOpenable()
 * accepts and traces the rest, while videoPage() builds an address from a setting and a checked
 * identifier.
 */
#include "quorvel/ExternalLinks.h"

#include <algorithm>
#include <cctype>

#include "quorvel/Settings.h"
#include "runtime/Runtime.h"
#include "runtime/Trace.h"

namespace quorvel {

namespace {

constexpr size_t kMaxLength = 2048;

}  // namespace

bool ExternalLinks::isWebAddress(const std::string& url) {
    if (!isOpenable(url)) return false;
    // substr stops at the end of a short string, and the cast keeps tolower away from negative
    // values.
    auto lower = [&](size_t n) {
        std::string s = url.substr(0, n);
        for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    return lower(7) == "http://" || lower(8) == "https://";
}

bool ExternalLinks::isOpenable(const std::string& url) {
    return url.size() <= kMaxLength && runtime::UrlOpener::allowed(url);
}

bool ExternalLinks::open(const std::string& url) {
    if (!isOpenable(url)) {
        runtime::trace("refused to open '" + url.substr(0, 200) + "'");
        return false;
    }
    return runtime::Runtime::get().urls().open(url);
}

std::string ExternalLinks::videoPage(const std::string& videoId) {
    // With just letters, digits, '-' and '_' the identifier cannot add a path or a query to the
    // embed address.
    bool wellFormed = videoId.size() == 11 && std::all_of(videoId.begin(), videoId.end(), [](char c) {
                          return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
                      });
    std::string embed = Settings::text("video.embedUrl");
    if (!wellFormed || !isWebAddress(embed)) {
        runtime::trace("no video page for '" + videoId.substr(0, 40) + "'");
        return "";
    }
    return embed + videoId;
}

}  // namespace quorvel
