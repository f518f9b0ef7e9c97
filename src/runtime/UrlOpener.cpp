#include "runtime/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include "runtime/Trace.h"

extern char** environ;

namespace runtime {

bool SpawnUrlOpener::open(const std::string& url) {
#ifdef __APPLE__
    const char* tool = "open";
#else
    const char* tool = "xdg-open";
#endif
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
    return true;
}

}  // namespace runtime
