/*
 * Opens font faces by size and weight, and keeps lines of text as textures between frames.
 * TextCache::line looks a line up by size, weight and text, and on a miss gets a face from Fonts,
 * renders the line and stores the texture. layout breaks longer text into lines with measure,
 * which uses the same faces. Fonts is a single object shared by the whole process, while each
 * TextCache owns its textures. endFrame moves the frame count on which the age of a line depends,
 * so it belongs once in each frame.
 */
#include "backend/TextCache.h"

#include <cstdio>
#include <filesystem>

#include "runtime/Files.h"

#ifndef QUORVEL_FONT
#define QUORVEL_FONT "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
#endif

namespace backend {

namespace {
constexpr size_t kMaxFonts = 48;  // a zoom passes through many sizes
// Up to this many lines stay however old they are.
constexpr size_t kKeepLines = 400;
constexpr uint64_t kLineLifetime = 600;  // frames
// Text beyond these is not shown: a runaway string must not cost a frame or a gigabyte.
constexpr size_t kMaxText = 20000;
constexpr size_t kMaxLine = 1000;
constexpr size_t kMaxFontBytes = 64u << 20;

// Cuts at most `n` bytes without splitting a UTF-8 character.
std::string cut(const std::string& s, size_t n) {
    // s[n] is the first byte to go. While it continues a character, the cut moves back: "aé" cut
    // at 2 bytes would split the é, so only "a" is left.
    if (s.size() <= n) return s;
    while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xc0) == 0x80) --n;
    return s.substr(0, n);
}

// Turns "Name.ttf" into "Name-Bold.ttf". An empty result, for another extension or a file that
// does not exist, makes font() thicken the regular face instead.
std::string boldSibling(const std::string& path) {
    auto dot = path.rfind(".ttf");
    if (dot == std::string::npos) return {};
    std::string b = path.substr(0, dot) + "-Bold.ttf";
    std::error_code ec;
    return std::filesystem::exists(b, ec) ? b : std::string();
}
}  // namespace

Fonts& Fonts::get() {
    static Fonts f;
    return f;
}

Fonts::Fonts() {
    // A failure is only reported; font() then returns null and text takes up no room.
    if (!TTF_WasInit() && TTF_Init() != 0)
        std::fprintf(stderr, "quorvel: the font library failed to start (%s); text is not shown\n", TTF_GetError());
    setPath(QUORVEL_FONT);
}

Fonts::~Fonts() {
    // at the process's end; a program that shut the font library down took them with it
    if (TTF_WasInit())
        for (auto& e : fonts_) TTF_CloseFont(e.font);
}

void Fonts::setPath(std::string path) {
    // Open faces read from the byte buffers, so they must be closed before the buffers are
    // cleared. Pointers handed out by font() end here too.
    for (auto& e : fonts_) TTF_CloseFont(e.font);
    fonts_.clear();
    bytes_.clear();
    boldBytes_.clear();
    path_ = std::move(path);
    boldPath_ = boldSibling(path_);
    reported_ = false;
}

bool Fonts::available() { return font(16, false) != nullptr; }

TTF_Font* Fonts::font(int px, bool bold) {
    for (auto it = fonts_.begin(); it != fonts_.end(); ++it)
        if (it->px == px && it->bold == bold) {
            // The list runs from most to least recently used; moving a hit to the front keeps it
            // from being closed.
            fonts_.splice(fonts_.begin(), fonts_, it);
            return it->font;
        }
    if (!TTF_WasInit()) return nullptr;
    bool useBoldFile = bold && !boldPath_.empty();
    // each size is a face of its own: the file is read once and every face opened from memory
    std::string& bytes = useBoldFile ? boldBytes_ : bytes_;
    if (bytes.empty()) {
        auto read = runtime::FileRead::of(useBoldFile ? boldPath_ : path_, kMaxFontBytes);
        if (read.ok()) bytes = std::move(read.bytes);
    }
    // The 1 lets the font close the stream, but the stream does not own the bytes, so the buffer
    // must stay unchanged while a face is open.
    TTF_Font* f = bytes.empty() ? nullptr : TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1, px);
    // Goes to the file directly when it could not be read whole or opened from memory.
    if (!f) f = TTF_OpenFont((useBoldFile ? boldPath_ : path_).c_str(), px);
    if (!f) {
        if (!reported_) {
            std::fprintf(stderr, "quorvel: font '%s' cannot be opened (%s); labels and text are not shown\n",
                         path_.c_str(), TTF_GetError());
            reported_ = true;
        }
        return nullptr;
    }
    if (bold && !useBoldFile) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    fonts_.push_front({px, bold, f});
    // The new face is at the front and cannot be the one closed. An older pointer can, so callers
    // should ask again rather than keep one.
    if (fonts_.size() > kMaxFonts) {
        TTF_CloseFont(fonts_.back().font);
        fonts_.pop_back();
    }
    return f;
}

// SDL frees a renderer's textures along with it, so the cache has to go before its renderer.
TextCache::~TextCache() {
    for (auto& [k, e] : lines_)
        if (e.line.texture) SDL_DestroyTexture(e.line.texture);
}

// The texture stays the cache's own and may be destroyed in a later endFrame, so callers must not
// free it or hold on to it.
TextCache::Line TextCache::line(const std::string& whole, int px, bool bold) {
    if (whole.empty() || px <= 0) return {};
    const std::string text = cut(whole, kMaxLine);
    // The colon ends the size and weight, so bold "Hi" at 16 is "16b:Hi" and cannot meet a regular
    // "b:Hi", which is "16:b:Hi".
    std::string key = std::to_string(px) + (bold ? "b:" : ":") + text;
    auto it = lines_.find(key);
    if (it != lines_.end()) {
        it->second.lastUsed = frame_;
        return it->second.line;
    }
    Entry e;
    e.lastUsed = frame_;
    if (TTF_Font* f = Fonts::get().font(px, bold)) {
        // Rendered white with no colour in the key: SDL's colour modulation multiplies, so one
        // texture can take any tint.
        if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255})) {
            e.line.texture = SDL_CreateTextureFromSurface(r_, s);
            e.line.w = s->w;
            e.line.h = s->h;
            SDL_FreeSurface(s);
            if (e.line.texture) {
                SDL_SetTextureBlendMode(e.line.texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(e.line.texture, SDL_ScaleModeLinear);
            }
        }
    }
    // A failure is stored as an empty line as well, so it is not tried again each frame.
    if (!e.line.texture) e.line = {};
    lines_[key] = e;
    return e.line;
}

int TextCache::measure(const std::string& text, int px, bool bold) {
    TTF_Font* f = Fonts::get().font(px, bold);
    int w = 0, h = 0;
    // Without a font the width is 0, which layout takes as fitting, so nothing wraps.
    if (!f || text.empty() || TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

int TextCache::lineSkip(int px, bool bold) {
    TTF_Font* f = Fonts::get().font(px, bold);
    return f ? TTF_FontLineSkip(f) : px;
}

// Gives at least one line, even for empty text, and an empty one after a final line break.
std::vector<std::string> TextCache::layout(const std::string& whole, int px, bool bold, int wrapWidth) {
    std::vector<std::string> out;
    const std::string text = cut(whole, kMaxText);
    size_t start = 0;
    while (true) {
        size_t nl = text.find('\n', start);
        std::string para = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (!para.empty() && para.back() == '\r') para.pop_back();
        if (wrapWidth <= 0 || measure(para, px, bold) <= wrapWidth) {
            out.push_back(para);
        } else {
            std::string cur;
            size_t i = 0;
            while (i < para.size()) {
                size_t sp = para.find(' ', i);
                std::string word = para.substr(i, sp == std::string::npos ? std::string::npos : sp - i);
                std::string trial = cur.empty() ? word : cur + " " + word;
                // Words are added while the line fits. A word too wide on its own is taken whole,
                // since an empty line accepts anything. With room for "aa bb", "aa bb cc" becomes
                // "aa bb" and "cc".
                if (cur.empty() || measure(trial, px, bold) <= wrapWidth) {
                    cur = trial;
                } else {
                    out.push_back(cur);
                    cur = word;
                }
                if (sp == std::string::npos) break;
                i = sp + 1;
            }
            out.push_back(cur);
        }
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return out;
}

void TextCache::endFrame() {
    ++frame_;
    if (lines_.size() <= kKeepLines) return;
    for (auto it = lines_.begin(); it != lines_.end();) {
        // lastUsed is copied from frame_ and so is never ahead of it; the unsigned difference
        // cannot wrap. Lines used more recently stay, even if that leaves more than kKeepLines.
        if (frame_ - it->second.lastUsed > kLineLifetime) {
            if (it->second.line.texture) SDL_DestroyTexture(it->second.line.texture);
            it = lines_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace backend
