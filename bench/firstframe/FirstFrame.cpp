// Loaded into the game binary by the desktop bench (LD_PRELOAD): the first time
// a frame is put on the screen, writes the steady-clock time in nanoseconds to
// the file descriptor named by QUORVEL_BENCH_FRAME_FD. The game itself is left
// as it is.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>

struct SDL_Renderer;
struct SDL_Window;

namespace {

bool told = false;

void tell() {
    if (told) return;
    told = true;
    const char* fd = std::getenv("QUORVEL_BENCH_FRAME_FD");
    if (!fd) return;
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    int64_t ns = int64_t(t.tv_sec) * 1000000000 + t.tv_nsec;
    if (write(std::atoi(fd), &ns, sizeof ns) != sizeof ns) return;
}

template <class F>
F next(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* r) {
    static auto real = next<void (*)(SDL_Renderer*)>("SDL_RenderPresent");
    real(r);
    tell();
}

extern "C" int SDL_UpdateWindowSurface(SDL_Window* w) {
    static auto real = next<int (*)(SDL_Window*)>("SDL_UpdateWindowSurface");
    int rc = real(w);
    tell();
    return rc;
}
