#include "quorvel/ExternalLinks.h"

#include <algorithm>
#include <cctype>

#include "quorvel/Settings.h"
#include "runtime/Runtime.h"
#include "runtime/Trace.h"

namespace quorvel {

namespace {

constexpr size_t kMaxLength = 2048;

bool plainText(const std::string& s) {
    return !s.empty() && s.size() <= kMaxLength &&
           std::none_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7f; });
}

// The scheme part ("https") in lower case, "" when there is none.
std::string scheme(const std::string& s) {
    auto colon = s.find("://");
    if (colon == std::string::npos || colon == 0) return "";
    std::string sc = s.substr(0, colon);
    if (!std::isalpha(static_cast<unsigned char>(sc[0]))) return "";
    for (auto& c : sc) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '+' && c != '.') return "";
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return sc;
}

bool hasBody(const std::string& s) {
    auto rest = s.find("://") + 3;
    return rest < s.size() && s[rest] != '/';
}

}  // namespace

bool ExternalLinks::isWebAddress(const std::string& url) {
    if (!plainText(url)) return false;
    std::string sc = scheme(url);
    return (sc == "http" || sc == "https") && hasBody(url);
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
