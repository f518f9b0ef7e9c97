/*
 * Keeps a text box's content and look, and marks the object dirty when a setter changes something.
 * Markup goes through one forward pass that yields plain UTF-8, and the result then takes the same
 * path as plain text. Size is kept as an unscaled box, and the object's scale comes in only when
 * width or height is read.
 */
#include "runtime/TextField.h"

#include <cctype>
#include <cstdint>

namespace runtime {

TextField::TextField() = default;

void TextField::setText(const std::string& t) {
    if (t != text_) { text_ = t; markDirty(); }
}

void TextField::setHtmlText(const std::string& html) { setText(htmlToPlain(html)); }

namespace {
// Writes one code point as one to four UTF-8 bytes: a lead byte that tells the length, then six
// bits per following byte. U+20AC takes the three-byte branch and gives E2 82 AC. There is no
// range check here, so the caller must keep out surrogates and values above 0x10FFFF.
void appendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}
}  // namespace

std::string TextField::htmlToPlain(const std::string& html) {
    std::string out;
    for (size_t i = 0; i < html.size(); ++i) {
        char c = html[i];
        if (c == '<') {
            size_t end = html.find('>', i);
            // A "<" that is never closed is not a tag: the rest of the input is copied as it
            // stands, entities included, and the scan ends.
            if (end == std::string::npos) { out += html.substr(i); break; }
            std::string tag = html.substr(i + 1, end - i - 1);
            for (auto& ch : tag) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            // The prefix test accepts "br", "br/" and "br" with attributes; the tag was lowercased
            // first, so "<BR>" counts too.
            if (tag.rfind("br", 0) == 0 || tag == "/p") out += '\n';
            // Lands on the ">" itself; the loop's own increment steps past it.
            i = end;
        } else if (c == '&') {
            static const std::pair<const char*, char> ents[] = {
                {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}, {"&nbsp;", ' '}};
            bool matched = false;
            if (html.compare(i, 2, "&#") == 0) {
                size_t semi = html.find(';', i);
                bool hex = i + 2 < html.size() && (html[i + 2] == 'x' || html[i + 2] == 'X');
                // Takes what lies between the prefix and the semicolon: "&#x41;" gives "41", read
                // as hex 65, an "A". Without a semicolon it stays empty and the reference is not
                // decoded.
                std::string digits = semi == std::string::npos ? "" : html.substr(i + (hex ? 3 : 2), semi - i - (hex ? 3 : 2));
                // At most six checked digits reach stoul, so it can neither throw nor overflow.
                if (!digits.empty() && digits.size() <= 6 &&
                    digits.find_first_not_of(hex ? "0123456789abcdefABCDEF" : "0123456789") == std::string::npos) {
                    unsigned long cp = std::stoul(digits, nullptr, hex ? 16 : 10);
                    // Zero, surrogates and values past the Unicode range are refused; the
                    // reference then stays in the text as written.
                    if (cp > 0 && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF)) {
                        appendUtf8(out, static_cast<uint32_t>(cp));
                        i = semi;
                        continue;
                    }
                }
            }
            // Decoded output is not scanned again, so "&amp;lt;" ends up as the text "&lt;". Names
            // match in lower case only.
            for (auto& [e, ch] : ents) {
                size_t n = std::char_traits<char>::length(e);
                if (html.compare(i, n, e) == 0) { out += ch; i += n - 1; matched = true; break; }
            }
            if (!matched) out += c;
        } else {
            out += c;
        }
    }
    while (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
}

void TextField::setFontSize(double s) { if (s != size_) { size_ = s; markDirty(); } }
void TextField::setTextColor(uint32_t rgb) { if (rgb != color_) { color_ = rgb; markDirty(); } }
void TextField::setBold(bool b) { if (b != bold_) { bold_ = b; markDirty(); } }
void TextField::setAlign(TextAlign a) { if (a != align_) { align_ = a; markDirty(); } }
void TextField::setWordWrap(bool w) { if (w != wrap_) { wrap_ = w; markDirty(); } }
void TextField::setBackground(bool on, uint32_t rgb) { hasBg_ = on; bg_ = rgb; markDirty(); }
void TextField::setBox(double w, double h) { boxW_ = w; boxH_ = h; markDirty(); }

// The absolute value keeps the size positive for a mirrored object: a box 50 wide at scaleX -2
// measures 100.
double TextField::width() const { return boxW_ * std::abs(scaleX()); }
double TextField::height() const { return boxH_ * std::abs(scaleY()); }
void TextField::setWidth(double w) { setBox(w, boxH_); }
void TextField::setHeight(double h) { setBox(boxW_, h); }

}  // namespace runtime
