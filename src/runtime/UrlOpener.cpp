/*
 * Checks a link against a short list of schemes, then starts the desktop's opener with it as a
 * separate process. Refusals and failed starts are traced and answered with false.
 */
#include "runtime/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <thread>

#include "runtime/Trace.h"

extern char** environ;

namespace runtime {

bool UrlOpener::allowed(const std::string& url) {
    std::string lower;
    for (char c : url) {
        auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) return false;
        // The lowercase copy serves the scheme comparison only; the opener gets the URL as
        // written.
        lower += static_cast<char>(std::tolower(u));
    }
    for (const char* web : {"https://", "http://"}) {
        size_t rest = std::char_traits<char>::length(web);
        if (lower.rfind(web, 0) == 0) return rest < lower.size() && lower[rest] != '/';
    }
    for (const char* store : {"itms-apps://", "itms://", "market://", "amzn://"}) {
        size_t rest = std::char_traits<char>::length(store);
        if (lower.rfind(store, 0) == 0) return rest < lower.size();
    }
    return false;
}

bool SpawnUrlOpener::open(const std::string& url) {
    if (!allowed(url)) {
        trace("url opener: refused '" + url + "'");
        return false;
    }
#ifdef __APPLE__
    const char* tool = "open";
#else
    const char* tool = "xdg-open";
#endif
    // argv wants writable characters, which the const parameter cannot give.
    std::string u = url;
    char* argv[] = {const_cast<char*>(tool), u.data(), nullptr};
    pid_t pid;
    int rc = posix_spawnp(&pid, tool, nullptr, nullptr, argv, environ);
    if (rc != 0) {
        trace(std::string("cannot start ") + tool + " for " + url);
        return false;
    }
    // reap it in the background so no zombie is left
    std::thread([pid] { int status; waitpid(pid, &status, 0); }).detach();
    // Means the process was started, not that a page opened; the tool's exit status is discarded.
    return true;
}

}  // namespace runtime
