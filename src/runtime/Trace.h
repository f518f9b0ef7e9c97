#pragma once
#include <string>
#include <vector>

namespace runtime {

// The debug trace: a line per failure that the game chooses not to report.
void trace(const std::string& line);
void setTraceToStderr(bool on);
const std::vector<std::string>& traceLines();
void clearTrace();

}  // namespace runtime
