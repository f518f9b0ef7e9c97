// Draws the placeholder pictures of the game's own more-games lists.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Picture {
    std::string file;
    int w, h;
    Uint32 top, bottom;  // gradient, RGB
    std::vector<std::pair<std::string, int>> lines;  // text and point size
};

// Blends one colour channel, picked by `shift` (16 red, 8 green, 0 blue), from `a` at t = 0 to `b`
// at t = 1. Adding 0.5 rounds to nearest: 0x2d and 0x10 are 45 and 16, and halfway gives 30.5,
// stored as 31.
Uint8 mix(Uint32 a, Uint32 b, int shift, double t) {
    double x = ((a >> shift) & 0xff) * (1 - t) + ((b >> shift) & 0xff) * t;
    return static_cast<Uint8>(x + 0.5);
}

// Paints gradient, frame and text in that order, each over the last, and saves the picture. A
// false return leaves the reason in SDL's error text, which the caller prints.
bool draw(const Picture& p, const std::string& font, const std::string& outDir) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, p.w, p.h, 32, SDL_PIXELFORMAT_RGB888);
    if (!s) return false;
    for (int y = 0; y < p.h; ++y) {
        // Dividing by the height less one gives the last row exactly the bottom colour; this needs
        // a height of at least 2.
        double t = double(y) / (p.h - 1);
        SDL_Rect line{0, y, p.w, 1};
        SDL_FillRect(s, &line, SDL_MapRGB(s->format, mix(p.top, p.bottom, 16, t), mix(p.top, p.bottom, 8, t),
                                          mix(p.top, p.bottom, 0, t)));
    }
    Uint32 frame = SDL_MapRGB(s->format, 0xf0, 0xe6, 0xc8);
    SDL_Rect edges[4] = {{0, 0, p.w, 4}, {0, p.h - 4, p.w, 4}, {0, 0, 4, p.h}, {p.w - 4, 0, 4, p.h}};
    for (auto& r : edges) SDL_FillRect(s, &r, frame);

    int total = 0;
    // A line takes one and a half times its point size, in whole numbers: 34, 15 and 13 give 51,
    // 22 and 19, together 92, so in a height of 274 the text starts at 91. The drawing loop must
    // step by the same amount to stay centred.
    for (auto& [text, size] : p.lines) total += size * 3 / 2;
    int y = (p.h - total) / 2;
    for (auto& [text, size] : p.lines) {
        TTF_Font* f = TTF_OpenFont(font.c_str(), size);
        if (!f) return false;
        SDL_Surface* t = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{0xf0, 0xe6, 0xc8, 0xff});
        // The rendered surface no longer depends on the font, so the font can be closed here.
        TTF_CloseFont(f);
        if (!t) return false;
        SDL_Rect at{(p.w - t->w) / 2, y, t->w, t->h};
        SDL_BlitSurface(t, nullptr, s, &at);
        SDL_FreeSurface(t);
        y += size * 3 / 2;
    }
    std::string path = outDir + "/" + p.file;
    bool ok = IMG_SaveJPG(s, path.c_str(), 88) == 0;
    SDL_FreeSurface(s);
    if (ok) std::printf("wrote %s (%d x %d)\n", path.c_str(), p.w, p.h);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FONT.ttf OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    // IMG_Init returns a mask of the formats it has ready, so the JPG bit is tested rather than
    // comparing with 0.
    if (TTF_Init() != 0 || (IMG_Init(IMG_INIT_JPG) & IMG_INIT_JPG) == 0) {
        std::fprintf(stderr, "cannot start SDL_ttf / SDL_image: %s\n", SDL_GetError());
        return 1;
    }
    const std::vector<Picture> pictures = {
        {"428x274iOS.jpg", 428, 274, 0x3a2d5c, 0x14101f,
         {{"Sample Game", 34}, {"Featured game: placeholder picture", 15}, {"iOS list, 428 x 274", 13}}},
        {"428x274android.jpg", 428, 274, 0x2d4a5c, 0x10161f,
         {{"Sample Game", 34}, {"Featured game: placeholder picture", 15}, {"Play and Amazon lists, 428 x 274", 13}}},
        {"195x190_sample1.jpg", 195, 190, 0x5c3a2d, 0x1f1410,
         {{"Sample Game", 20}, {"More games tile", 12}, {"195 x 190", 11}}},
    };
    // A failed picture is counted and the rest are still drawn.
    int failed = 0;
    for (auto& p : pictures)
        if (!draw(p, argv[1], argv[2])) {
            std::fprintf(stderr, "cannot draw %s: %s\n", p.file.c_str(), SDL_GetError());
            ++failed;
        }
    IMG_Quit();
    TTF_Quit();
    return failed ? 1 : 0;
}
