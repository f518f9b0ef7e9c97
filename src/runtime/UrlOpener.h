#pragma once
#include <string>
#include <vector>

namespace runtime {

// Opens a URL in the system's browser or store application.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual bool open(const std::string& url) = 0;
};

// Starts the desktop's opener with the URL as a single argument; no shell is
// involved, so nothing in the URL is interpreted.
class SpawnUrlOpener : public UrlOpener {
public:
    bool open(const std::string& url) override;
};

// Remembers every URL it is asked to open.
class RecordingUrlOpener : public UrlOpener {
public:
    bool open(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    std::vector<std::string> opened;
};

}  // namespace runtime
