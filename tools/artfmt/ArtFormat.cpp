/*
 * Parses JSON text and writes it again in one fixed layout, with the keys in their original order.
 * `format` lays out the top level itself and hands each value to `write`, which first tries the
 * one-line text from `inlineForm` and breaks the value over several lines only when that is too
 * wide. `write` calls itself for nested values, passing down the column, the indentation and the
 * room needed for a trailing comma. Widths are counted in bytes of the output string.
 */
#include "artfmt/ArtFormat.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace artfmt {

namespace {

using json = nlohmann::ordered_json;

constexpr int kIndent = 1;

// Builds the whole value on one line by recursion, whatever its length; the callers measure the
// result and decide whether to use it.
std::string inlineForm(const json& v) {
    if (v.is_object()) {
        if (v.empty()) return "{}";
        std::string s = "{";
        bool first = true;
        for (auto& [k, e] : v.items()) {
            s += (first ? "" : ", ") + json(k).dump() + ": " + inlineForm(e);
            first = false;
        }
        return s + "}";
    }
    if (v.is_array()) {
        if (v.empty()) return "[]";
        std::string s = "[";
        for (size_t i = 0; i < v.size(); ++i) s += (i ? ", " : "") + inlineForm(v[i]);
        return s + "]";
    }
    // Scalars take the JSON library's own spelling, so `1e3` comes out as `1000.0`.
    return v.dump();
}

// True for an array without nested arrays or objects, which is the kind whose entries may share
// lines.
bool plainList(const json& v) {
    if (!v.is_array()) return false;
    for (auto& e : v)
        if (e.is_structured()) return false;
    return true;
}

// `v` starts at column `col`; `indent` is the indentation of the line it is on;
// `tail` is what follows it on its last line (a comma).
void write(std::string& out, const json& v, int col, int indent, int width, int tail) {
    std::string one = inlineForm(v);
    // Scalars and empty containers cannot be split, so they are written even when they pass the
    // width.
    if (!v.is_structured() || v.empty() || col + int(one.size()) + tail <= width) {
        out += one;
        return;
    }
    std::string pad(indent + kIndent, ' ');
    if (plainList(v)) {
        out += "[\n" + pad;
        int at = int(pad.size());
        for (size_t i = 0; i < v.size(); ++i) {
            std::string e = v[i].dump() + (i + 1 < v.size() ? "," : "");
            // `at` is the column reached so far. The first entry of a line is never wrapped,
            // otherwise one wider than the line would produce empty lines; the 1 is the space
            // before the entry.
            if (at > int(pad.size()) && at + 1 + int(e.size()) > width) {
                out += "\n" + pad;
                at = int(pad.size());
            } else if (at > int(pad.size())) {
                out += " ";
                ++at;
            }
            out += e;
            at += int(e.size());
        }
        out += "\n" + std::string(indent, ' ') + "]";
        return;
    }
    if (v.is_object()) {
        // members fill their lines; one too long for a line of its own is broken
        out += "{\n" + pad;
        int at = int(pad.size());
        bool lineOpen = false;
        size_t i = 0, n = v.size();
        for (auto it = v.begin(); it != v.end(); ++it, ++i) {
            bool more = i + 1 < n;
            std::string key = json(it.key()).dump() + ": ";
            std::string member = key + inlineForm(*it) + (more ? "," : "");
            // Whether the member would fit on a line of its own; if not, its value has to be
            // broken.
            bool fits = int(pad.size() + member.size()) <= width;
            // At width 32 with 2 of indentation, `"name": "lid",` ends at column 16; a space and
            // the 15 characters of `"kind": "clip",` reach exactly 32, so both share the line and
            // the next member starts a new one.
            if (lineOpen && fits && at + 1 + int(member.size()) <= width) {
                out += " " + member;
                at += 1 + int(member.size());
                continue;
            }
            // When `lineOpen` is false the output already stands just after the padding, so no
            // line break is needed.
            if (lineOpen) out += "\n" + pad;
            if (fits) {
                out += member;
                at = int(pad.size() + member.size());
                lineOpen = true;
                continue;
            }
            out += key;
            // The value starts after its key, but its closing bracket must line up with the key,
            // hence the separate column and indentation.
            write(out, *it, int(pad.size() + key.size()), indent + kIndent, width, more ? 1 : 0);
            if (more) out += ",";
            out += "\n" + pad;
            at = int(pad.size());
            lineOpen = false;
        }
        // After a broken last member the output ends in a newline and padding; cutting the padding
        // off lets the closing brace take the smaller indentation.
        if (lineOpen) out += "\n";
        else out.resize(out.size() - pad.size());
        out += std::string(indent, ' ') + "}";
        return;
    }
    out += "[\n";
    for (size_t i = 0; i < v.size(); ++i) {
        out += pad;
        bool more = i + 1 < v.size();
        write(out, v[i], int(pad.size()), indent + kIndent, width, more ? 1 : 0);
        out += more ? ",\n" : "\n";
    }
    out += std::string(indent, ' ') + "]";
}

}  // namespace

// A non-empty top-level object is opened even if it would fit on one line; any other document goes
// through `write` from column 0. The result ends with one newline.
std::string format(const std::string& text, int width) {
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::exception& e) {
        throw std::invalid_argument(std::string("not valid JSON: ") + e.what());
    }
    std::string out;
    // the file itself always opens, one key a line
    if (doc.is_object() && !doc.empty()) {
        out += "{\n";
        size_t i = 0;
        for (auto it = doc.begin(); it != doc.end(); ++it, ++i) {
            std::string key = std::string(kIndent, ' ') + json(it.key()).dump() + ": ";
            out += key;
            bool more = i + 1 < doc.size();
            write(out, *it, int(key.size()), kIndent, width, more ? 1 : 0);
            out += more ? ",\n" : "\n";
        }
        out += "}";
    } else {
        write(out, doc, 0, 0, width, 0);
    }
    return out + "\n";
}

}  // namespace artfmt
