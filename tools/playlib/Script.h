#pragma once
#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace play {

// Splits a script line into words: blanks separate them, double quotes group
// them (\" \\ and \n inside quotes), and a word starting with '#' starts a
// comment. Returns nullopt with `error` set on an unterminated quote.
std::optional<std::vector<std::string>> splitWords(const std::string& line, std::string& error,
                                                   std::string* code = nullptr);

// "@room.door.#2.**knob"
struct PathStep {
    enum class Kind { Name, Index, Descendant };
    Kind kind = Kind::Name;
    std::string name;
    int index = 0;  // from 1, bottom child first
};

struct Path {
    std::string root;  // with the '@'
    std::vector<PathStep> steps;
    std::string text;  // as written
};

// Known roots only; nullopt with `error` set otherwise.
std::optional<Path> parsePath(const std::string& text, std::string& error);
bool isKnownRoot(const std::string& root);

// What `expect` checks and `tapuntil` waits for.
struct Condition {
    enum class Kind { Visible, Hidden, Absent, Frame, Text, Item, NoItem, Selected, Room, Chapter, Saved, Played, Opened, Prop };
    Kind kind = Kind::Visible;
    Path path;
    std::string word;   // item type, key, sound name, URL prefix, property name
    std::string value;  // text, saved value
    int whole = 0;      // frame, room, chapter
    double number = 0, tolerance = 0.001;
};

struct Command {
    enum class Kind {
        Start, Wait, Frames, Tap, Poke, Down, Move, Up, Drag, TapUntil, Select, Deactivate, Activate, Expect, Shot, Dump
    };
    Kind kind = Kind::Start;
    int line = 0;
    std::string file;    // the included file it stands in, as its include names it; "" for the script itself
    std::string source;  // the line as written, without its comment
    Path path;
    bool hasPath = false;
    double x = 0, y = 0;  // move, up, drag offset
    bool hasPoint = false;
    double seconds = 0;
    int count = 0;
    std::string word;  // select type, shot file
    Condition cond;
};

struct ScriptError {
    int line = 0;
    std::string file;  // as in Command
    std::string source, message;
};

// "12", or "road.play:12" for a line of an included file.
std::string placeOf(int line, const std::string& file);

struct Script {
    std::vector<Command> commands;
    std::vector<ScriptError> errors;
};

// `include FILE` lines are replaced by FILE's commands; FILE is read relative
// to `dir`, the folder of the script that names it.
Script parseScript(std::istream& in, const std::filesystem::path& dir = {});
Script parseScript(const std::string& text, const std::filesystem::path& dir = {});

}  // namespace play
