#pragma once
#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

namespace backend {

// The game's font at every pixel size in use, shared by all renderers.
class Fonts {
public:
    static Fonts& get();
    // nullptr when the font cannot be opened (said once on standard error).
    TTF_Font* font(int px, bool bold);
    bool available();
    // A font file other than the built-in one (tests of a missing font).
    void setPath(std::string path);

private:
    Fonts();
    ~Fonts();
    struct Entry {
        int px;
        bool bold;
        TTF_Font* font;
    };
    std::string path_, boldPath_;
    std::string bytes_, boldBytes_;  // the font files, for faces opened from memory
    bool reported_ = false;
    std::list<Entry> fonts_;  // most recently used first
};

// Rendered lines of text as white textures on one SDL_Renderer; drawn with a
// vertex colour, so one texture serves every colour and colour transform.
class TextCache {
public:
    struct Line {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
    };
    explicit TextCache(SDL_Renderer* r) : r_(r) {}
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // One line at `px`; an empty Line when there is no font or no text.
    Line line(const std::string& text, int px, bool bold);
    // Width in pixels of `text` at `px`.
    int measure(const std::string& text, int px, bool bold);
    // Line height at `px`.
    int lineSkip(int px, bool bold);
    // Splits at line breaks and, when `wrapWidth` > 0, between words.
    std::vector<std::string> layout(const std::string& text, int px, bool bold, int wrapWidth);
    // Drops textures not used for a while.
    void endFrame();
    size_t size() const { return lines_.size(); }

private:
    struct Entry {
        Line line;
        uint64_t lastUsed = 0;
    };
    SDL_Renderer* r_;
    std::unordered_map<std::string, Entry> lines_;
    uint64_t frame_ = 0;
};

}  // namespace backend
