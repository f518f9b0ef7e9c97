/*
 * Checks the script parser without running a game: splitting lines into words, parsing paths,
 * reporting errors, filling in commands and following includes. Words and paths come back as
 * results that are empty on failure, with the reason in a string. parseScript instead collects
 * commands and errors side by side, each with its line and file.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "playlib/Script.h"

using namespace play;

TEST(ScriptWords, SplitsOnBlanksWithQuotesAndComments) {
    // code is the line without outer blanks and trailing comment, but with its inner blanks and
    // quotes untouched. A # starts a comment where a word would begin; inside a word or quotes it
    // is kept, which lets paths use #2. Quotes may open in the middle of a word and join it, and
    // an empty pair still gives a word. The \r case covers files with Windows line ends.
    struct Case {
        std::string line;
        std::vector<std::string> words;
        std::string code;
    } cases[] = {
        {"  tap   @room.door  ", {"tap", "@room.door"}, "tap   @room.door"},
        {"expect text @a \"two  words\"", {"expect", "text", "@a", "two  words"}, "expect text @a \"two  words\""},
        {"expect text @a \"\"", {"expect", "text", "@a", ""}, "expect text @a \"\""},
        {"say\"one two\"three", {"sayone twothree"}, "say\"one two\"three"},
        {"tap @room.x # press it", {"tap", "@room.x"}, "tap @room.x"},
        {"# only a comment", {}, ""},
        {"tap @room.#2", {"tap", "@room.#2"}, "tap @room.#2"},
        {"tap a#b", {"tap", "a#b"}, "tap a#b"},
        {"x \"# kept\"", {"x", "# kept"}, "x \"# kept\""},
        {"x \"say \\\"hi\\\"\\nbye \\\\ \\t\"", {"x", "say \"hi\"\nbye \\ \\t"}, "x \"say \\\"hi\\\"\\nbye \\\\ \\t\""},
        {"wait 1\r", {"wait", "1"}, "wait 1"},
    };
    for (auto& c : cases) {
        std::string err, code;
        auto w = splitWords(c.line, err, &code);
        // Has to stop here on failure, because the result is dereferenced next.
        ASSERT_TRUE(w) << c.line << ": " << err;
        EXPECT_EQ(*w, c.words) << c.line;
        EXPECT_EQ(code, c.code) << c.line;
    }
    std::string err;
    // The third argument may be left out when the stripped line is not wanted.
    EXPECT_FALSE(splitWords("tap \"open", err));
    EXPECT_NE(err.find("quote"), std::string::npos);
}

// A step is a plain name, #N for a child by position, or ** and a name for a descendant at some
// depth.
TEST(ScriptPaths, ParsesStepsAndNormalisesCloseupRoots) {
    std::string err;
    auto p = parsePath("@room.door.#2.**knob", err);
    ASSERT_TRUE(p) << err;
    EXPECT_EQ(p->root, "@room");
    ASSERT_EQ(p->steps.size(), 3u);
    EXPECT_EQ(p->steps[0].kind, PathStep::Kind::Name);
    EXPECT_EQ(p->steps[0].name, "door");
    EXPECT_EQ(p->steps[1].kind, PathStep::Kind::Index);
    EXPECT_EQ(p->steps[1].index, 2);
    EXPECT_EQ(p->steps[2].kind, PathStep::Kind::Descendant);
    EXPECT_EQ(p->steps[2].name, "knob");

    // The root loses its leading zero, so @closeup07 and @closeup7 mean the same, while text keeps
    // the spelling of the script.
    auto k = parsePath("@closeup07.code1", err);
    ASSERT_TRUE(k) << err;
    EXPECT_EQ(k->root, "@closeup7");
    EXPECT_EQ(k->text, "@closeup07.code1");
    // A root alone, with no steps, is a valid path.
    for (auto r : {"@stage", "@root", "@game", "@room", "@closeup", "@closeup12", "@inventory", "@intro", "@back",
                   "@menu", "@options", "@chapters", "@more", "@howToPlay", "@end", "@walktrough"})
        EXPECT_TRUE(parsePath(r, err)) << r << ": " << err;
}

TEST(ScriptErrors, EveryBadLineIsReportedWithItsNumber) {
    // Each entry is one bad line and a part of its message. nan and 1e300 can be read as
    // floating-point numbers but are refused as times, and a closeup number too large for an
    // integer is an unknown root. up may stand alone, but once X is given Y must follow.
    struct Case {
        std::string line, message;
    } cases[] = {
        {"bogus", "unknown command 'bogus'"},
        {"wait", "'wait' needs a number of seconds"},
        {"wait soon", "must be a number, not 'soon'"},
        {"wait -1", "negative"},
        {"wait nan", "must be a number"},
        {"wait 1e300", "too long"},
        {"frames 1.5", "whole number"},
        {"tap", "'tap' needs a PATH"},
        {"tap room.door", "starts with a root"},
        {"tap @nowhere.door", "unknown root '@nowhere'"},
        {"tap @closeup0", "unknown root '@closeup0'"},
        {"tap @closeupX", "unknown root '@closeupX'"},
        {"tap @closeup99999999999999999999", "unknown root '@closeup99999999999999999999'"},
        {"tap @room..door", "empty step"},
        {"tap @room.#0", "#1 or more"},
        {"tap @room.#x", "#1 or more"},
        {"tap @room.**", "needs a name"},
        {"tap @room.door now", "a word too many: 'now'"},
        {"move 10", "needs Y"},
        {"up 10", "needs Y"},
        {"down 10", "needs Y"},
        {"down 10 down", "must be a number, not 'down'"},
        {"drag @room.slider 10", "needs DY"},
        {"select", "needs an item TYPE"},
        {"expect", "needs what to check"},
        {"expect glowing @room", "nothing to check called 'glowing'"},
        {"expect visible", "needs a PATH"},
        {"expect frame @room.door", "needs a frame number"},
        {"expect text @room.n", "needs a TEXT"},
        {"expect prop @room.dial rotation", "needs the VALUE"},
        {"expect prop @room.dial rotation right", "must be a number"},
        {"expect prop @room.dial rotation 90 -1", "must not be negative"},
        {"expect room three", "whole number"},
        {"expect saved curChapter", "needs a VALUE"},
        {"tapuntil @room.wheel", "needs what to check"},
        {"tapuntil @room.wheel text @room.wheel.n", "needs a TEXT"},
        {"shot", "needs a FILE"},
        {"dump @room extra", "a word too many"},
        {"start now", "a word too many"},
    };
    std::string text;
    for (auto& c : cases) text += c.line + "\n";
    // Parsing goes on after an error, so one call reports the whole table.
    Script s = parseScript(text);
    EXPECT_TRUE(s.commands.empty());
    ASSERT_EQ(s.errors.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        // Entry i stands on line i + 1, since the text was built with one line for each entry.
        EXPECT_EQ(s.errors[i].line, int(i + 1));
        EXPECT_EQ(s.errors[i].source, cases[i].line);
        EXPECT_NE(s.errors[i].message.find(cases[i].message), std::string::npos)
            << cases[i].line << " gave: " << s.errors[i].message;
    }
}

TEST(ScriptCommands, ArgumentsLandWhereTheyBelong) {
    Script s = parseScript(
        "# a script\n"
        "\n"
        "tapuntil @closeup5.code1.group.n1 text @closeup5.code1.group.n1 9\n"
        "tapuntil @room.dial expect prop @room.dial rotation -90 0.5\n"
        "expect text @room.note hello big world\n"
        "expect saved curChapter 2\n"
        "up\n"
        "up 5 6\n"
        "dump\n"
        "down -5 6.5\n");
    ASSERT_TRUE(s.errors.empty()) << s.errors[0].message;
    ASSERT_EQ(s.commands.size(), 8u);
    auto& t = s.commands[0];
    EXPECT_EQ(t.line, 3);
    EXPECT_EQ(t.kind, Command::Kind::TapUntil);
    EXPECT_EQ(t.path.root, "@closeup5");
    EXPECT_EQ(t.cond.kind, Condition::Kind::Text);
    EXPECT_EQ(t.cond.value, "9");
    // The word expect before the condition is dropped, and the last number becomes the tolerance.
    auto& d = s.commands[1];
    EXPECT_EQ(d.cond.kind, Condition::Kind::Prop);
    EXPECT_EQ(d.cond.word, "rotation");
    EXPECT_DOUBLE_EQ(d.cond.number, -90);
    EXPECT_DOUBLE_EQ(d.cond.tolerance, 0.5);
    EXPECT_EQ(s.commands[2].cond.value, "hello big world");
    EXPECT_EQ(s.commands[3].cond.word, "curChapter");
    EXPECT_EQ(s.commands[3].cond.value, "2");
    // hasPoint and hasPath tell a bare command from one with arguments, so x and y matter when
    // hasPoint is set.
    EXPECT_FALSE(s.commands[4].hasPoint);
    EXPECT_TRUE(s.commands[5].hasPoint);
    EXPECT_FALSE(s.commands[6].hasPath);
    auto& down = s.commands[7];
    EXPECT_EQ(down.kind, Command::Kind::Down);
    // down takes a path or a point; -5 is read as a coordinate.
    EXPECT_TRUE(down.hasPoint && !down.hasPath);
    EXPECT_DOUBLE_EQ(down.x, -5);
    EXPECT_DOUBLE_EQ(down.y, 6.5);
}

// `include` splices another file's commands in, read relative to the file
// that names it; its lines are named by file and line.
TEST(ScriptCommands, IncludedFilesStandInPlace) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("play-include-" + std::to_string(::getpid()));
    fs::create_directories(dir / "room2");
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before it is parsed. ofstream makes no folders, so room2 has to exist already.
    auto write = [&](const fs::path& p, const std::string& text) { std::ofstream(dir / p) << text; };
    // exit.play is found beside road.play in room2, not in the folder of the outer script.
    write("room2/road.play", "wait 1\ninclude exit.play\n");
    write("room2/exit.play", "tap @room.door\nexpect room 3\n");
    write("loop.play", "include loop.play\n");
    write("broken.play", "wait\n");

    Script s = parseScript("start\ninclude room2/road.play\nexpect chapter 2\n", dir);
    ASSERT_TRUE(s.errors.empty()) << s.errors[0].message;
    struct Want {
        Command::Kind kind;
        int line;
        // Lines of the script itself are named by number alone; included ones carry the file's
        // path from dir, even when two includes deep.
        const char* place;
    } want[] = {{Command::Kind::Start, 1, "1"},
                {Command::Kind::Wait, 1, "room2/road.play:1"},
                {Command::Kind::Tap, 1, "room2/exit.play:1"},
                {Command::Kind::Expect, 2, "room2/exit.play:2"},
                {Command::Kind::Expect, 3, "3"}};
    ASSERT_EQ(s.commands.size(), std::size(want));
    for (size_t i = 0; i < std::size(want); ++i) {
        EXPECT_EQ(s.commands[i].kind, want[i].kind) << i;
        EXPECT_EQ(placeOf(s.commands[i].line, s.commands[i].file), want[i].place) << i;
    }

    // An error is placed on the line that causes it. A file that cannot be read is charged to the
    // include line, so "1"; a bad line inside an included file is charged to that file. The loop
    // is noticed when loop.play names itself, which ends the recursion with one error.
    struct Bad {
        const char* line;
        const char* place;
        const char* message;
    } bad[] = {
        {"include nowhere.play", "1", "cannot read"},
        {"include loop.play", "loop.play:1", "includes itself"},
        {"include broken.play", "broken.play:1", "seconds"},
        {"include", "1", "include takes one FILE"},
    };
    for (auto& b : bad) {
        Script e = parseScript(std::string(b.line) + "\n", dir);
        ASSERT_EQ(e.errors.size(), 1u) << b.line;
        EXPECT_EQ(placeOf(e.errors[0].line, e.errors[0].file), b.place) << b.line;
        EXPECT_NE(e.errors[0].message.find(b.message), std::string::npos) << b.line << " gave: " << e.errors[0].message;
    }
    fs::remove_all(dir);
}
