#pragma once
#include <string>
#include <vector>

namespace runtime {

// Opens a URL in the system's browser or store application.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual bool open(const std::string& url) = 0;
    // Only web addresses ("http://" or "https://" followed by a host) and store
    // links ("itms-apps://", "itms://", "market://", "amzn://" followed by more)
    // are handed on, with no spaces or control characters. Links come from
    // outside (the more-games list), so no other scheme, file or option gets through.
    static bool allowed(const std::string& url);
};

// Starts the desktop's opener with the URL as a single argument; no shell is
// involved, so nothing in the URL is interpreted.
class SpawnUrlOpener : public UrlOpener {
public:
    bool open(const std::string& url) override;
};

// Remembers every URL it is asked to open, and answers as the real opener would.
class RecordingUrlOpener : public UrlOpener {
public:
    bool open(const std::string& url) override {
        bool ok = allowed(url);
        (ok ? opened : refused).push_back(url);
        return ok;
    }
    std::vector<std::string> opened;
    std::vector<std::string> refused;
};

}  // namespace runtime
