// The game binary as a player starts it, watched from outside: its process
// (memory, threads, CPU time) and clicks into its window through the X
// server's test extension. Header only: every .cpp here is a bench.
#pragma once
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

// Starts a program as a child process, measures it through /proc and a pipe, and sends mouse
// clicks to its window. GameProcess does the work of starting in its constructor, so ok() has to
// be asked before the measurements mean anything; stop(), wait() and the destructor share pid_,
// which is -1 whenever there is no child left to signal or reap. XPointer is independent of it:
// findWindow() turns a title into screen coordinates, from which a caller works out the point to
// give click().
extern char** environ;

namespace bench {

// The probe's timestamp is subtracted from one taken here, so both have to count nanoseconds on
// this same clock; it never jumps when the wall time is set.
inline int64_t steadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

inline void sleepSeconds(double s) { std::this_thread::sleep_for(std::chrono::duration<double>(s)); }

// The game's process: started with its own home (a fresh save record) and the
// first-frame probe loaded into it.
class GameProcess {
public:
    // If the pipe or the spawn fails, pid_ stays or becomes -1 and ok() is false. The binary is
    // given as a path, since posix_spawn does not search PATH.
    GameProcess(const std::string& binary, const std::string& probe, const std::vector<std::string>& args) {
        // The process id and the clock's remainder keep the folders of several benches, or of
        // several processes in one bench, apart.
        home_ = std::filesystem::temp_directory_path() / ("quorvel-bench-" + std::to_string(getpid()) + "-" +
                                                          std::to_string(steadyNs() % 1000000));
        std::filesystem::create_directories(home_);
        if (pipe(pipe_) != 0) return;
        // Only the read end is closed in the child. The write end stays inheritable, because the
        // child gets its number in QUORVEL_BENCH_FRAME_FD.
        fcntl(pipe_[0], F_SETFD, FD_CLOEXEC);
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) {
            std::string kv = *e;
            // rfind(x, 0) gives 0, thus false, only when the entry begins with x. The three
            // variables are dropped here so that the values added below are the only ones.
            if (kv.rfind("HOME=", 0) && kv.rfind("XDG_DATA_HOME=", 0) && kv.rfind("LD_PRELOAD=", 0)) env.push_back(kv);
        }
        env.push_back("HOME=" + home_.string());
        env.push_back("XDG_DATA_HOME=" + home_.string());
        env.push_back("LD_PRELOAD=" + probe);
        env.push_back("QUORVEL_BENCH_FRAME_FD=" + std::to_string(pipe_[1]));
        std::vector<std::string> argv{binary};
        argv.insert(argv.end(), args.begin(), args.end());
        std::vector<char*> a, e;
        // The pointers lead into the strings of argv and env, so both vectors must be complete by
        // now and stay unchanged until the spawn; growing one could move its strings.
        for (auto& s : argv) a.push_back(s.data());
        a.push_back(nullptr);
        for (auto& s : env) e.push_back(s.data());
        e.push_back(nullptr);
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
        started_ = steadyNs();
        if (posix_spawn(&pid_, binary.c_str(), &fa, nullptr, a.data(), e.data()) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&fa);
        // With the bench's own copy of the write end closed, a child that ends without writing
        // makes the read in firstFrameMs() see end of file instead of blocking for ever.
        close(pipe_[1]);
        pipe_[1] = -1;
    }
    // The process is stopped before its home is removed, so that it cannot go on writing there.
    ~GameProcess() {
        stop();
        if (pipe_[0] >= 0) close(pipe_[0]);
        std::error_code ec;
        std::filesystem::remove_all(home_, ec);
    }
    bool ok() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }

    // Milliseconds from the start to the first frame on the screen; negative when none came.
    double firstFrameMs() {
        // Blocks until eight bytes arrive or the write end is closed. A start at 5,000,000,000 ns
        // and a frame at 5,250,000,000 ns give 250 ms. The value is consumed, so this is good for
        // one call.
        int64_t ns = 0;
        if (pipe_[0] < 0 || read(pipe_[0], &ns, sizeof ns) != sizeof ns) return -1;
        return double(ns - started_) / 1e6;
    }
    // The exit code, once it has ended by itself.
    int wait() {
        int status = 0;
        if (pid_ <= 0 || waitpid(pid_, &status, 0) != pid_) return -1;
        // The child is reaped, so its number may be given to another process; clearing it keeps
        // stop() from signalling that one. Death by a signal is reported as -1.
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    void stop() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        // Polls for up to 300 x 10 ms, about 3 s. If the child is reaped here, the next waitpid
        // finds no such child and returns -1, not 0, so SIGKILL goes only to a child that is still
        // running.
        for (int i = 0; i < 300 && waitpid(pid_, nullptr, WNOHANG) == 0; ++i) sleepSeconds(0.01);
        if (waitpid(pid_, nullptr, WNOHANG) == 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        pid_ = -1;
    }

    // A field of /proc/PID/status in its own unit (kB for memory); -1 when absent.
    long status(const std::string& key) const {
        // The colon is part of the match, so a key does not match a longer name that begins with
        // it. atol skips the blanks and stops at the unit: "VmRSS:   1234 kB" gives 1234.
        std::ifstream in("/proc/" + std::to_string(pid_) + "/status");
        std::string line;
        while (std::getline(in, line))
            if (line.rfind(key + ":", 0) == 0) return std::atol(line.c_str() + key.size() + 1);
        return -1;
    }
    // CPU time of every thread so far, in seconds.
    double cpuSeconds() const {
        // Adds up the first number in each listed thread's schedstat, its nanoseconds on a CPU. A
        // thread that ends during the walk fails to read and adds nothing.
        double total = 0;
        std::error_code ec;
        for (auto& t : std::filesystem::directory_iterator("/proc/" + std::to_string(pid_) + "/task", ec)) {
            std::ifstream in(t.path() / "schedstat");
            double ns = 0;
            if (in >> ns) total += ns / 1e9;
        }
        return total;
    }

private:
    std::filesystem::path home_;
    int pipe_[2] = {-1, -1};
    pid_t pid_ = -1;
    int64_t started_ = 0;
};

// Pointer clicks on the X display, through libX11 and the XTest extension,
// both opened at run time so the bench builds without their headers.
class XPointer {
public:
    // display_ is set only when both libraries and all ten functions were found, so the other
    // methods need to test nothing but display_. A null name opens the display named by DISPLAY.
    XPointer() {
        x11_ = dlopen("libX11.so.6", RTLD_NOW);
        xtst_ = dlopen("libXtst.so.6", RTLD_NOW);
        if (!x11_ || !xtst_) return;
        load(x11_, open_, "XOpenDisplay");
        load(x11_, close_, "XCloseDisplay");
        load(x11_, rootOf_, "XDefaultRootWindow");
        load(x11_, queryTree_, "XQueryTree");
        load(x11_, fetchName_, "XFetchName");
        load(x11_, free_, "XFree");
        load(x11_, translate_, "XTranslateCoordinates");
        load(x11_, sync_, "XSync");
        load(xtst_, motion_, "XTestFakeMotionEvent");
        load(xtst_, button_, "XTestFakeButtonEvent");
        if (open_ && close_ && rootOf_ && queryTree_ && fetchName_ && free_ && translate_ && sync_ && motion_ &&
            button_)
            display_ = open_(nullptr);
    }
    // The display is closed while the library code that does it is still loaded.
    ~XPointer() {
        if (display_) close_(display_);
        if (xtst_) dlclose(xtst_);
        if (x11_) dlclose(x11_);
    }
    bool ok() const { return display_ != nullptr; }

    // The screen position of the top-level window called `title`.
    bool findWindow(const std::string& title, int& x, int& y) {
        if (!display_) return false;
        unsigned long root = rootOf_(display_), parent = 0, child = 0, *kids = nullptr;
        unsigned n = 0;
        if (!queryTree_(display_, root, &root, &parent, &kids, &n)) return false;
        bool found = false;
        // XQueryTree lists windows from bottom to top, so counting down finds the uppermost of
        // several with the same title.
        for (unsigned i = n; i-- > 0 && !found;) {
            char* name = nullptr;
            if (fetchName_(display_, kids[i], &name) && name) {
                found = title == name;
                free_(name);
            }
            if (found) translate_(display_, kids[i], root, 0, 0, &x, &y, &child);
        }
        if (kids) free_(kids);
        return found;
    }
    // Each XSync makes the server process the event before the pause starts, so move, press and
    // release arrive as separate steps 30 ms apart. Screen -1 means the one the pointer is on.
    void click(int x, int y) {
        if (!display_) return;
        motion_(display_, -1, x, y, 0);
        sync_(display_, 0);
        sleepSeconds(0.03);
        button_(display_, 1, 1, 0);
        sync_(display_, 0);
        sleepSeconds(0.03);
        button_(display_, 1, 0, 0);
        sync_(display_, 0);
    }

private:
    template <class F>
    static void load(void* lib, F& f, const char* name) {
        f = reinterpret_cast<F>(dlsym(lib, name));
    }
    using Display = void;
    void *x11_ = nullptr, *xtst_ = nullptr;
    Display* display_ = nullptr;
    // dlsym checks no types, so these signatures must match the libraries' own; window ids are
    // unsigned long there.
    Display* (*open_)(const char*) = nullptr;
    int (*close_)(Display*) = nullptr;
    unsigned long (*rootOf_)(Display*) = nullptr;
    int (*queryTree_)(Display*, unsigned long, unsigned long*, unsigned long*, unsigned long**, unsigned*) = nullptr;
    int (*fetchName_)(Display*, unsigned long, char**) = nullptr;
    int (*free_)(void*) = nullptr;
    int (*translate_)(Display*, unsigned long, unsigned long, int, int, int*, int*, unsigned long*) = nullptr;
    int (*sync_)(Display*, int) = nullptr;
    int (*motion_)(Display*, int, int, int, unsigned long) = nullptr;
    int (*button_)(Display*, unsigned, int, unsigned long) = nullptr;
};

}  // namespace bench
