// A plain random-mutation driver for the fuzz targets, for compilers without
// libFuzzer. It takes the same flags that matter here:
//   target [-runs=N] [-max_total_time=S] [-seed=N] [-max_len=N] [-timeout=S]
//          [-artifact_prefix=P] FILE_OR_FOLDER...
// Files only: each is run once. With a folder: its files are run once, then
// mutated copies of them until -runs or -max_total_time is reached (neither:
// until stopped). An input that crashes or hangs is written to
// P + "crash-<hash>" or P + "timeout-<hash>".
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>
#include <fcntl.h>
#include <unistd.h>

// Feeds inputs to LLVMFuzzerTestOneInput, first the given files and then random edits of them, and
// saves the input that brings the process down. main() reads the flags, installs the handlers and
// builds the corpus; after that each round copies one entry, passes it through mutate() and hands
// it to run(). run() publishes the current input in gInput and gSize, which is how the signal
// handlers, which get no other context, know what to write. A finding ends the process, so
// reaching the last message means that no input did.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
// Both weak functions are null when nothing linked in defines them, hence the tests before they
// are called.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) __attribute__((weak));
extern "C" void __sanitizer_set_death_callback(void (*)(void)) __attribute__((weak));

namespace {

// Points into the string held by run()'s caller and is set only while an input runs; null tells
// writeInput() that there is nothing to save.
const uint8_t* gInput = nullptr;
size_t gSize = 0;
char gPrefix[4096] = "";

// Only what a signal handler may do: arithmetic, open, write.
void writeInput(const char* kind) {
    if (!gInput) return;
    uint64_t h = 1469598103934665603ull;
    // The name is a hash of the content, so the same input found again goes to the same file
    // instead of adding another.
    for (size_t i = 0; i < gSize; ++i) h = (h ^ gInput[i]) * 1099511628211ull;
    // Room for the longest name: 4095 of prefix, 7 for "timeout", a dash, 16 hex digits and the
    // final zero make 4120.
    char name[4200];
    size_t n = 0;
    for (const char* p = gPrefix; *p && n < 4096; ++p) name[n++] = *p;
    for (const char* p = kind; *p; ++p) name[n++] = *p;
    name[n++] = '-';
    for (int s = 60; s >= 0; s -= 4) name[n++] = "0123456789abcdef"[(h >> s) & 15];
    name[n] = '\0';
    int fd = ::open(name, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
        // write may take only part of the data, so it is repeated from where it stopped; an error
        // or no progress ends it.
        for (size_t done = 0; done < gSize;) {
            ssize_t w = ::write(fd, gInput + done, gSize - done);
            if (w <= 0) break;
            done += size_t(w);
        }
        ::close(fd);
    }
    const char msg[] = "\nfuzz: the input that did it is in ";
    (void)!::write(2, msg, sizeof msg - 1);
    (void)!::write(2, name, n);
    (void)!::write(2, "\n", 1);
}

// Restoring the default action and raising the signal again lets the process still die of it, so
// whoever started it sees the true cause.
void onCrash(int sig) {
    writeInput("crash");
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

// Called by a sanitizer's runtime just before it ends the process, which need not happen through
// one of the signals caught here.
void onDeath() { writeInput("crash"); }

// Leaves with _exit because the target was interrupted midway: destructors and exit handlers could
// wait on a lock it still holds.
void onTimeout(int) {
    const char msg[] = "\nfuzz: an input ran too long\n";
    (void)!::write(2, msg, sizeof msg - 1);
    writeInput("timeout");
    ::_exit(70);
}

// A timeout of 0 sets no limit. The alarm is cancelled and gInput cleared afterwards, so that
// nothing that happens between inputs is put down to this one.
bool run(const std::string& input, unsigned timeout) {
    gInput = reinterpret_cast<const uint8_t*>(input.data());
    gSize = input.size();
    if (timeout) ::alarm(timeout);
    LLVMFuzzerTestOneInput(gInput, gSize);
    if (timeout) ::alarm(0);
    gInput = nullptr;
    return true;
}

// One of a few blind edits, as a mutator without coverage can make.
void mutate(std::string& s, const std::vector<std::string>& corpus, std::mt19937_64& rng, size_t maxLen) {
    auto pick = [&](size_t n) { return n ? size_t(rng() % n) : 0; };
    static const char* tokens[] = {"{", "}", "[", "]", "\"", ":", ",", "<", ">", "/>", "</", "=", "\"\"", "0", "-1",
                                   "1e308", "65535", "2147483648", "\\u0000", "null", "true", "!", ";", "\xff",
                                   "\x00\x00", "\x9c\x40"};
    int edits = 1 + int(pick(4));
    for (int e = 0; e < edits; ++e) {
        switch (pick(7)) {
        case 0:  // flip a bit
            if (!s.empty()) s[pick(s.size())] ^= char(1u << pick(8));
            break;
        case 1:  // a random byte
            if (!s.empty()) s[pick(s.size())] = char(rng());
            break;
        case 2: {  // insert a token
            const char* t = tokens[pick(std::size(tokens))];
            // strlen gives 0 for the token that starts with a zero byte, so the minimum of 1 is
            // what gets that byte inserted.
            s.insert(pick(s.size() + 1), t, std::max<size_t>(1, std::strlen(t)));
            break;
        }
        case 3:  // cut a stretch
            if (!s.empty()) {
                size_t at = pick(s.size());
                // At most 64 bytes and never past the end: at position 8 of 10, one or two bytes
                // go.
                s.erase(at, 1 + pick(std::min<size_t>(64, s.size() - at)));
            }
            break;
        case 4:  // repeat a stretch
            if (!s.empty()) {
                size_t at = pick(s.size()), len = 1 + pick(std::min<size_t>(64, s.size() - at));
                std::string part = s.substr(at, len);
                // Inserts one to eight copies. The stretch was copied out first, since s changes
                // under the loop.
                for (size_t k = 1 + pick(8); k-- && s.size() < maxLen;) s.insert(at, part);
            }
            break;
        case 5:  // a stretch of another input
            if (!corpus.empty()) {
                const std::string& o = corpus[pick(corpus.size())];
                if (!o.empty()) {
                    size_t at = pick(o.size());
                    s.insert(pick(s.size() + 1), o.substr(at, 1 + pick(o.size() - at)));
                }
            }
            break;
        default:  // a number made extreme
            // Searches from a random place for a digit and puts a number in front of it, so 5 may
            // become 48215. Half of the numbers span all 64 bits, the rest stay below 100000.
            // Without a digit after that place, nothing changes.
            for (size_t i = pick(s.size() + 1); i < s.size(); ++i)
                if (s[i] >= '0' && s[i] <= '9') {
                    s.insert(i, std::to_string(rng() % 2 ? rng() : rng() % 100000));
                    break;
                }
            break;
        }
    }
    if (s.size() > maxLen) s.resize(maxLen);
}

// A file that cannot be opened gives an empty string, which is then run as an empty input.
std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

int main(int argc, char** argv) {
    // Comes before the flags are read because it may change argc and argv.
    if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
    long runs = -1;
    double seconds = -1;
    uint64_t seed = 0;
    size_t maxLen = 4096;
    unsigned timeout = 20;
    std::vector<std::filesystem::path> files;
    bool folders = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Returns the text after the flag, or null: "-runs=500" gives "500". It points into argv,
        // so it outlives the local string.
        auto value = [&](const char* flag) -> const char* {
            size_t n = std::strlen(flag);
            return a.compare(0, n, flag) == 0 ? argv[i] + n : nullptr;
        };
        if (const char* v = value("-runs=")) runs = std::atol(v);
        else if (const char* v = value("-max_total_time=")) seconds = std::atof(v);
        else if (const char* v = value("-seed=")) seed = std::strtoull(v, nullptr, 10);
        else if (const char* v = value("-max_len=")) maxLen = std::strtoul(v, nullptr, 10);
        else if (const char* v = value("-timeout=")) timeout = unsigned(std::atoi(v));
        else if (const char* v = value("-artifact_prefix=")) std::snprintf(gPrefix, sizeof gPrefix, "%s", v);
        else if (!a.empty() && a[0] == '-') std::fprintf(stderr, "fuzz: flag %s is not used by this driver\n", a.c_str());
        else if (std::filesystem::is_directory(a)) {
            folders = true;
            std::vector<std::filesystem::path> in;
            for (auto& e : std::filesystem::directory_iterator(a))
                if (e.is_regular_file()) in.push_back(e.path());
            // Folders are listed in no fixed order; sorting lets the same seed and files choose
            // the same inputs again.
            std::sort(in.begin(), in.end());
            files.insert(files.end(), in.begin(), in.end());
        } else {
            files.push_back(a);
        }
    }
    // Seed 0 stands for a random one, which the last message prints so that the run can be
    // repeated.
    if (!seed) seed = std::random_device{}();
    for (int sig : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) std::signal(sig, onCrash);
    std::signal(SIGALRM, onTimeout);
    if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(onDeath);

    std::vector<std::string> corpus;
    // Files are run whole; maxLen limits only the mutated copies.
    for (auto& f : files) {
        corpus.push_back(slurp(f));
        run(corpus.back(), timeout);
    }
    std::fprintf(stderr, "fuzz: %zu inputs run once\n", corpus.size());
    if (!folders || runs == 0) return 0;
    // An empty folder still needs one entry, as the choice below divides by the corpus size.
    if (corpus.empty()) corpus.push_back("");
    std::mt19937_64 rng(seed);
    auto start = std::chrono::steady_clock::now();
    long done = 0;
    // A negative runs or seconds means no such limit. Mutated inputs are not added to the corpus,
    // so each starts from an original file.
    for (; runs < 0 || done < runs; ++done) {
        if (seconds >= 0 && std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() >= seconds)
            break;
        std::string s = corpus[rng() % corpus.size()];
        mutate(s, corpus, rng, maxLen);
        run(s, timeout);
    }
    std::fprintf(stderr, "fuzz: %ld mutated inputs, seed %llu, nothing found\n", done, (unsigned long long)seed);
    return 0;
}
