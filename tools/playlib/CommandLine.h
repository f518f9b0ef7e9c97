#pragma once
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "playlib/GameBridge.h"
#include "playlib/Player.h"

namespace play {

struct CommandLine {
    PlayOptions options;
    std::string script;  // file, or "-" for standard input
    bool trace = false;
    bool help = false;
};

extern const char* const kUsage;

// nullopt with `error` set on a bad command line.
std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args, std::string& error);

// The whole tool: reads the command line and the script, runs it, returns the exit code.
int playMain(int argc, char** argv, GameBridge& bridge);

}  // namespace play
