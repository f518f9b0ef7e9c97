/*
 * Turns script text into a flat list of commands and a list of errors. Each line is cut into
 * words; an include line is replaced by reading its file recursively into the same result, and
 * other lines go through a cursor that consumes their words from left to right. Bad words are
 * reported by throwing, and the throw is caught once per line, so a bad line loses only its own
 * command and reading goes on. Paths are checked for form and known roots only, not for whether an
 * object exists. Commands come back even when there are errors, so a caller has to look at both
 * lists.
 */
#include "playlib/Script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>

#include "runtime/Runtime.h"

namespace play {

namespace {

// The numbered form @closeupK is not in this list; isKnownRoot accepts it through closeupNumber.
const std::set<std::string> kRoots = {"@stage", "@root",  "@game",    "@room",      "@closeup",
                                      "@inventory", "@intro", "@back", "@menu",   "@options",
                                      "@chapters",  "@more",  "@howToPlay", "@end", "@walktrough"};

std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r\n");
    // A text of blanks only has to leave here: substr with a start of npos throws.
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

bool allDigits(const std::string& s) {
    // Empty text is no number, and signs are refused too, so "#-1" and "#+1" fail before any
    // conversion.
    return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

// Carries a message without a position; parseInto catches it and adds the line, the file and the
// source text.
struct Bad {
    std::string message;
};

// A cursor over the words of one line. It keeps a reference to the word list, so the list must
// outlive it.
class Args {
public:
    Args(const std::vector<std::string>& w, size_t from, std::string what)
        : w_(w), at_(from), what_(std::move(what)) {}

    bool more() const { return at_ < w_.size(); }
    // At the end this gives an empty string, which looks the same as a word written as ""; use
    // more() to tell them apart.
    std::string peek() const { return more() ? w_[at_] : ""; }

    const std::string& word(const char* name) {
        if (!more()) throw Bad{"'" + what_ + "' needs " + name};
        return w_[at_++];
    }
    Path path() {
        std::string err;
        auto p = parsePath(word("a PATH"), err);
        if (!p) throw Bad{err};
        return *p;
    }
    double number(const char* name) {
        const std::string& s = word(name);
        double v = 0;
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        // The whole word must be used up, so "12px" is refused because parsing stops at the 'p'.
        // "inf" and "nan" do parse, hence the test for finite values.
        if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v))
            throw Bad{std::string(name) + " must be a number, not '" + s + "'"};
        return v;
    }
    int whole(const char* name) {
        const std::string& s = word(name);
        int v = 0;
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        // "3.0" fails because parsing stops at the dot, and a value beyond int fails through ec.
        // Negative numbers pass, so callers that need a lower bound check it themselves.
        if (ec != std::errc() || end != s.data() + s.size())
            throw Bad{std::string(name) + " must be a whole number, not '" + s + "'"};
        return v;
    }
    // The remaining words as one text, for values with blanks in them.
    std::string rest(const char* name) {
        if (!more()) throw Bad{"'" + what_ + "' needs " + name};
        // Words are joined by one blank each, whatever stood between them in the line; only quotes
        // keep a run of blanks.
        std::string s = w_[at_++];
        while (more()) s += " " + w_[at_++];
        return s;
    }
    void done() {
        if (more()) throw Bad{"'" + what_ + "' has a word too many: '" + w_[at_] + "'"};
    }

private:
    const std::vector<std::string>& w_;
    size_t at_;
    std::string what_;
};

// Reads the condition up to the end of the line and rejects leftovers, so it must be the last
// thing a command parses.
Condition parseCondition(Args& a) {
    using K = Condition::Kind;
    Condition c;
    std::string what = a.word("what to check");
    if (what == "visible" || what == "hidden" || what == "absent") {
        c.kind = what == "visible" ? K::Visible : what == "hidden" ? K::Hidden : K::Absent;
        c.path = a.path();
    } else if (what == "frame") {
        c.kind = K::Frame;
        c.path = a.path();
        c.whole = a.whole("a frame number");
    } else if (what == "text") {
        c.kind = K::Text;
        c.path = a.path();
        // At least one word is required, so a check for empty text is written as "".
        c.value = a.rest("a TEXT");
    } else if (what == "item" || what == "noitem" || what == "selected") {
        c.kind = what == "item" ? K::Item : what == "noitem" ? K::NoItem : K::Selected;
        c.word = a.word("an item TYPE");
    } else if (what == "room" || what == "chapter") {
        c.kind = what == "room" ? K::Room : K::Chapter;
        c.whole = a.whole("a number");
    } else if (what == "saved") {
        c.kind = K::Saved;
        c.word = a.word("a KEY");
        c.value = a.rest("a VALUE");
    } else if (what == "played") {
        c.kind = K::Played;
        c.word = a.word("a sound NAME");
    } else if (what == "opened") {
        c.kind = K::Opened;
        c.word = a.word("a URL PREFIX");
    } else if (what == "prop") {
        c.kind = K::Prop;
        c.path = a.path();
        c.word = a.word("a property NAME");
        c.number = a.number("the VALUE");
        // Without this word the default tolerance of Condition stays.
        if (a.more()) {
            c.tolerance = a.number("the TOLERANCE");
            if (c.tolerance < 0) throw Bad{"the TOLERANCE must not be negative"};
        }
    } else {
        throw Bad{"nothing to check called '" + what + "'"};
    }
    a.done();
    return c;
}

// Expects at least one word in w; parseInto skips blank and comment lines before calling it.
Command parseCommand(const std::vector<std::string>& w) {
    using K = Command::Kind;
    Command c;
    const std::string& name = w[0];
    Args a(w, 1, name);
    auto path = [&] {
        c.path = a.path();
        c.hasPath = true;
    };
    if (name == "start") c.kind = K::Start;
    else if (name == "deactivate") c.kind = K::Deactivate;
    else if (name == "activate") c.kind = K::Activate;
    else if (name == "wait") {
        c.kind = K::Wait;
        c.seconds = a.number("a number of seconds");
        // Zero is allowed. The upper limit is tested on the double, since converting a double
        // beyond the range of int is undefined.
        if (c.seconds < 0) throw Bad{"cannot wait a negative time"};
        // the wait runs in whole frames, as many as `frames` takes
        if (c.seconds * runtime::Runtime::kFrameRate + 0.5 > double(std::numeric_limits<int>::max()))
            throw Bad{"a wait that long is too long to count in frames"};
    } else if (name == "frames") {
        c.kind = K::Frames;
        c.count = a.whole("a number of frames");
        if (c.count < 0) throw Bad{"cannot advance a negative number of frames"};
    } else if (name == "down" && a.more() && a.peek()[0] != '@') {
        // This branch must come before the one that reads a path, which takes "down" too. Any
        // first word without '@' counts as X, so "down room" is reported as a bad number and not
        // as a bad root.
        c.kind = K::Down;  // at a point: "down X Y"
        c.x = a.number("X");
        c.y = a.number("Y");
        c.hasPoint = true;
    } else if (name == "tap" || name == "poke" || name == "down") {
        // A bare "down" also lands here, and path() then reports the missing PATH.
        c.kind = name == "tap" ? K::Tap : name == "poke" ? K::Poke : K::Down;
        path();
    } else if (name == "move") {
        c.kind = K::Move;
        c.x = a.number("X");
        c.y = a.number("Y");
        c.hasPoint = true;
    } else if (name == "up") {
        c.kind = K::Up;
        // The point is all or nothing: "up" leaves hasPoint false, while "up 10" fails for want of
        // Y.
        if (a.more()) {
            c.x = a.number("X");
            c.y = a.number("Y");
            c.hasPoint = true;
        }
    } else if (name == "drag") {
        c.kind = K::Drag;
        path();
        // For a drag, x and y hold an offset from the start and not a stage point, although
        // hasPoint is set as for the others.
        c.x = a.number("DX");
        c.y = a.number("DY");
        c.hasPoint = true;
    } else if (name == "tapuntil") {
        c.kind = K::TapUntil;
        path();
        if (a.peek() == "expect") a.word("");  // "tapuntil PATH expect ..." reads the same
        c.cond = parseCondition(a);
        // Returns without a.done() because parseCondition has already made that check.
        return c;
    } else if (name == "select") {
        c.kind = K::Select;
        c.word = a.word("an item TYPE");
    } else if (name == "expect") {
        c.kind = K::Expect;
        c.cond = parseCondition(a);
        return c;
    } else if (name == "shot") {
        c.kind = K::Shot;
        c.word = a.word("a FILE");
    } else if (name == "dump") {
        c.kind = K::Dump;
        if (a.more()) path();
    } else {
        throw Bad{"unknown command '" + name + "'"};
    }
    a.done();
    return c;
}

}  // namespace

std::optional<std::vector<std::string>> splitWords(const std::string& line, std::string& error, std::string* code) {
    std::vector<std::string> words;
    std::string cur;
    // inWord is kept apart from cur being empty, so that "" still counts as a word.
    bool inWord = false, inQuotes = false;
    size_t end = line.size();
    for (size_t i = 0; i < line.size(); ++i) {
        char ch = line[i];
        if (inQuotes) {
            if (ch == '"') {
                // inWord stays set, so text touching the quotes joins the same word: a"b c"d gives
                // the one word "ab cd".
                inQuotes = false;
            } else if (ch == '\\' && i + 1 < line.size() &&
                       (line[i + 1] == '"' || line[i + 1] == '\\' || line[i + 1] == 'n')) {
                // Only these three escapes are replaced. Another backslash stays as written, so
                // "a\b" keeps it while "a\new" gets a line break.
                char n = line[++i];
                cur += n == 'n' ? '\n' : n;
            } else {
                cur += ch;
            }
        } else if (ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n') {
            if (inWord) words.push_back(cur);
            cur.clear();
            inWord = false;
        } else if (ch == '#' && !inWord) {
            // A '#' inside a word is plain text, which lets @room.#2 through whole. The position
            // is kept to cut the comment off `code`.
            end = i;
            break;
        } else if (ch == '"') {
            inQuotes = inWord = true;
        } else {
            cur += ch;
            inWord = true;
        }
    }
    if (inQuotes) {
        // `code` is left unset on this way out, so the caller has to fall back on the raw line.
        error = "a double quote is not closed";
        return std::nullopt;
    }
    if (inWord) words.push_back(cur);
    if (code) *code = trim(line.substr(0, end));
    return words;
}

namespace {
// K of a root "@closeupK", or 0 when the root is no such name (or K is past counting).
unsigned long closeupNumber(const std::string& root) {
    // 8 is the length of "@closeup". The bare name leaves no digits and gives 0; it is known
    // through kRoots instead.
    if (root.rfind("@closeup", 0) != 0 || !allDigits(root.substr(8))) return 0;
    unsigned long k = 0;
    auto [end, ec] = std::from_chars(root.data() + 8, root.data() + root.size(), k);
    // @closeup0 also yields 0 and so is an unknown root.
    return ec == std::errc() && k <= 999999999 ? k : 0;
}
}  // namespace

bool isKnownRoot(const std::string& root) { return kRoots.count(root) || closeupNumber(root) > 0; }

std::optional<Path> parsePath(const std::string& text, std::string& error) {
    Path p;
    p.text = text;
    if (text.empty() || text[0] != '@') {
        error = "a PATH starts with a root such as @room, not '" + text + "'";
        return std::nullopt;
    }
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t dot = text.find('.', start);
        // Every dot separates, with no escape, so a child whose name holds a dot can be reached
        // only by index or through a `**` step on something below it.
        parts.push_back(text.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    p.root = parts[0];
    if (!isKnownRoot(p.root)) {
        error = "unknown root '" + p.root + "'";
        return std::nullopt;
    }
    // Leading zeros are dropped, so @closeup007 and @closeup7 name the same root; p.text keeps the
    // spelling used.
    if (unsigned long k = closeupNumber(p.root)) p.root = "@closeup" + std::to_string(k);
    for (size_t i = 1; i < parts.size(); ++i) {
        const std::string& s = parts[i];
        PathStep st;
        // Catches doubled dots and a trailing one: "@room." splits into "@room" and an empty part.
        if (s.empty()) {
            error = "empty step in '" + text + "'";
            return std::nullopt;
        }
        if (s[0] == '#') {
            std::string n = s.substr(1);
            // The order matters: digits only and at most nine of them means that stoi cannot
            // throw. "#0" is refused because indexes start at 1.
            if (!allDigits(n) || n.size() > 9 || std::stoi(n) < 1) {
                error = "'" + s + "' in '" + text + "': a child index is #1 or more";
                return std::nullopt;
            }
            st.kind = PathStep::Kind::Index;
            st.index = std::stoi(n);
        } else if (s.rfind("**", 0) == 0) {
            if (s.size() == 2) {
                error = "'**' in '" + text + "' needs a name";
                return std::nullopt;
            }
            st.kind = PathStep::Kind::Descendant;
            st.name = s.substr(2);
        } else {
            st.name = s;
        }
        p.steps.push_back(st);
    }
    return p;
}

std::string placeOf(int line, const std::string& file) {
    return file.empty() ? std::to_string(line) : file + ":" + std::to_string(line);
}

namespace {

// Counts the included files open at once, without the script itself: 16 may be nested, and an
// include inside the 16th is refused.
constexpr int kMaxIncludeDepth = 16;

// `file`: how the outermost include names this text ("" for the script itself);
// `open`: the files being read, outermost first, so that a loop is seen.
void parseInto(Script& script, std::istream& in, const std::filesystem::path& dir, const std::string& file,
               std::vector<std::filesystem::path>& open) {
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counts blank and comment lines too, and starts again at 1 in each file.
        ++number;
        std::string error, code;
        auto words = splitWords(line, error, &code);
        if (!words) {
            script.errors.push_back({number, file, trim(line), error});
            continue;
        }
        if (words->empty()) continue;
        if ((*words)[0] == "include") {
            if (words->size() != 2) {
                script.errors.push_back({number, file, code, "include takes one FILE"});
                continue;
            }
            std::filesystem::path target = dir / (*words)[1];
            std::error_code ec;
            // Canonical paths make "a/../b" and "b" compare equal in the loop check. The weak form
            // accepts a file that does not exist, which is then reported when opening it fails.
            auto canonical = std::filesystem::weakly_canonical(target, ec);
            if (ec) canonical = target;
            if (std::find(open.begin(), open.end(), canonical) != open.end() || int(open.size()) >= kMaxIncludeDepth) {
                script.errors.push_back({number, file, code, "'" + (*words)[1] + "' includes itself"});
                continue;
            }
            std::ifstream inner(target);
            if (!inner) {
                script.errors.push_back({number, file, code, "cannot read '" + target.string() + "'"});
                continue;
            }
            // Names are joined along the chain of includes: "b.play" included from "parts/a.play"
            // is reported as "parts/b.play".
            std::string name = file.empty() ? (*words)[1] : (std::filesystem::path(file).parent_path() / (*words)[1]).string();
            // The entry is removed after the recursion, so including the same file twice in a row
            // is allowed and only nesting counts as a loop.
            open.push_back(canonical);
            parseInto(script, inner, target.parent_path(), name, open);
            open.pop_back();
            continue;
        }
        try {
            // A throw here skips the push below, so no half-filled command gets into the script.
            Command c = parseCommand(*words);
            c.line = number;
            c.file = file;
            c.source = code;
            script.commands.push_back(std::move(c));
        } catch (const Bad& b) {
            script.errors.push_back({number, file, code, b.message});
        }
    }
}

}  // namespace

Script parseScript(std::istream& in, const std::filesystem::path& dir) {
    Script script;
    std::vector<std::filesystem::path> open;
    // `open` starts empty and the file name is "", which marks lines of the script itself.
    parseInto(script, in, dir.empty() ? std::filesystem::path(".") : dir, "", open);
    return script;
}

Script parseScript(const std::string& text, const std::filesystem::path& dir) {
    std::istringstream in(text);
    return parseScript(in, dir);
}

}  // namespace play
