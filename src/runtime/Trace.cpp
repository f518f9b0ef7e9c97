/*
 * Collects trace lines in memory for the whole process and can echo them to stderr as they come.
 */
#include "runtime/Trace.h"

#include <cstdio>

namespace runtime {

namespace {
bool toStderr = false;
std::vector<std::string>& lines() {
    static std::vector<std::string> l;
    return l;
}
}  // namespace

void trace(const std::string& line) {
    auto& l = lines();
    // Drops the oldest 1000 in one go, so the list never exceeds 2001 lines.
    if (l.size() > 2000) l.erase(l.begin(), l.begin() + 1000);
    l.push_back(line);
    if (toStderr) std::fprintf(stderr, "[trace] %s\n", line.c_str());
}
void setTraceToStderr(bool on) { toStderr = on; }
const std::vector<std::string>& traceLines() { return lines(); }
void clearTrace() { lines().clear(); }

}  // namespace runtime
