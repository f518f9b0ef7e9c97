// Scenes and helpers shared by the benches (header only: every .cpp here is a bench).
#pragma once
#include <algorithm>
#include <chrono>
#include <functional>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "backend/SdlRenderer.h"
#include "backend/Tessellator.h"
#include "backend/TextCache.h"
#include "runtime/DisplayObject.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"

namespace bench {

inline double wallSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

inline double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// A 1280 x 720 screen in SDL's software renderer, with no window.
struct Screen {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    explicit Screen(int w = 1280, int h = 720) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl = SDL_CreateSoftwareRenderer(surface);
        if (!sdl) std::fprintf(stderr, "no software renderer: %s\n", SDL_GetError());
    }
    ~Screen() {
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
};

// A room-like scene: a background, then `n` props of every figure kind, a
// third of them labelled and a quarter turned, with a few text fields.
struct Scene {
    runtime::Ptr<runtime::Container> root;
    std::vector<runtime::Ptr<runtime::Container>> props;
    runtime::Ptr<runtime::Container> star;  // the one small thing that moves on its own
};

inline Scene buildScene(int n) {
    using namespace runtime;
    Scene s;
    s.root = std::make_shared<Container>();
    s.root->graphics().beginFill(0x26384a);
    s.root->graphics().drawRect(-160, 0, 1280, 720);
    int cols = int(std::ceil(std::sqrt(n * 4.0 / 3)));
    for (int i = 0; i < n; ++i) {
        auto p = std::make_shared<Container>();
        auto& g = p->graphics();
        uint32_t color = 0x406080 + uint32_t((i * 2654435761u) & 0x3f3f3f);
        g.beginFill(color);
        switch (i % 5) {
        case 0: g.drawRect(-22, -14, 44, 28); break;
        case 1: g.drawRoundRect(-24, -16, 48, 32, 8); break;
        case 2: g.drawCircle(0, 0, 16); break;
        case 3: g.drawPolygon({0, -18, 18, 12, 6, 4, -18, 12}); break;
        default: g.drawFrame(-20, -20, 40, 40, 5); break;
        }
        p->setPosition(20 + (i % cols) * (920.0 / cols), 30 + (i / cols) * (660.0 / (n / cols + 1)));
        if (i % 4 == 0) p->setRotation(i * 13 % 90);
        if (i % 3 == 0) p->setLabel("item " + std::to_string(i), 0xffffff, 11);
        s.root->addChild(p);
        s.props.push_back(p);
    }
    for (int i = 0; i < 4; ++i) {
        auto t = std::make_shared<TextField>();
        t->setBox(220, 40);
        t->setPosition(40 + i * 230, 670);
        t->setFontSize(14);
        t->setText("A note on the desk, line " + std::to_string(i + 1));
        s.root->addChild(t);
    }
    s.star = std::make_shared<Container>();
    s.star->graphics().beginFill(0xffd700);
    s.star->graphics().drawPolygon({0, -24, 7, -7, 24, 0, 7, 7, 0, 24, -7, 7, -24, 0, -7, -7});
    s.star->setPosition(880, 80);
    s.root->addChild(s.star);
    return s;
}

// The scene's primitives drawn by bare SDL calls: figures tessellated once in
// their own space and moved each frame, labels as textures turned by SDL.
class Bare {
public:
    Bare(SDL_Renderer* r, const Scene& s) : r_(r) {
        auto add = [&](const runtime::DisplayObject& o) {
            Obj b{&o, {}, nullptr, 0, 0};
            for (auto& p : o.graphics().primitives())
                backend::Tessellator::add(b.local, p, runtime::Matrix{}, 1, runtime::ColorTransform{});
            std::string text = o.label();
            int px = int(o.labelSize());
            if (auto* tf = dynamic_cast<const runtime::TextField*>(&o)) {
                text = tf->text();
                px = int(tf->fontSize());
            }
            if (!text.empty())
                if (TTF_Font* f = backend::Fonts::get().font(px, false))
                    if (SDL_Surface* t = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255})) {
                        b.label = SDL_CreateTextureFromSurface(r_, t);
                        b.lw = t->w;
                        b.lh = t->h;
                        SDL_FreeSurface(t);
                    }
            objs_.push_back(std::move(b));
        };
        add(*s.root);
        for (auto& c : s.root->children()) add(*c);
    }
    ~Bare() {
        for (auto& o : objs_)
            if (o.label) SDL_DestroyTexture(o.label);
    }
    void draw(const runtime::Matrix& view) {
        SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
        SDL_RenderClear(r_);
        SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
        for (auto& o : objs_) {
            runtime::Matrix m = view.after(o.obj->matrix());
            verts_.resize(o.local.size());
            for (size_t i = 0; i < o.local.size(); ++i) {
                auto p = m.apply({o.local[i].position.x, o.local[i].position.y});
                verts_[i] = o.local[i];
                verts_[i].position = {float(p.x), float(p.y)};
            }
            if (!verts_.empty()) SDL_RenderGeometry(r_, nullptr, verts_.data(), int(verts_.size()), nullptr, 0);
            if (o.label) {
                auto c = m.apply({0, 0});
                SDL_Rect d{int(c.x) - o.lw / 2, int(c.y) - o.lh / 2, o.lw, o.lh};
                SDL_RenderCopyEx(r_, o.label, nullptr, &d, o.obj->rotation(), nullptr, SDL_FLIP_NONE);
            }
        }
    }

private:
    struct Obj {
        const runtime::DisplayObject* obj;
        std::vector<SDL_Vertex> local;
        SDL_Texture* label;
        int lw, lh;
    };
    SDL_Renderer* r_;
    std::vector<Obj> objs_;
    std::vector<SDL_Vertex> verts_;
};

// Moves every prop a little, as a frame of a busy scene.
inline void moveAll(Scene& s, int frame) {
    for (size_t i = 0; i < s.props.size(); ++i) {
        auto& p = s.props[i];
        p->setRotation(p->rotation() + 1);
        p->setX(p->x() + ((frame / 30 + int(i)) % 2 ? 0.5 : -0.5));
    }
    s.star->setRotation(s.star->rotation() + 3);
}

// Milliseconds a frame takes, over `frames` frames after a warm-up.
template <class Frame>
double msPerFrame(int frames, Frame frame) {
    for (int i = 0; i < 10; ++i) frame(i);
    double t0 = wallSeconds();
    for (int i = 0; i < frames; ++i) frame(i);
    return (wallSeconds() - t0) * 1000 / frames;
}

// Milliseconds a frame takes for each of several ways of drawing, measured in
// interleaved rounds so that they share the machine's ups and downs; medians.
template <class Change>
std::vector<double> compareMsPerFrame(int rounds, int frames, Change change,
                                      const std::vector<std::function<void()>>& draws) {
    std::vector<std::vector<double>> got(draws.size());
    int f = 0;
    for (int r = 0; r < rounds; ++r)
        for (size_t d = 0; d < draws.size(); ++d)
            got[d].push_back(msPerFrame(frames, [&](int) {
                change(f++);
                draws[d]();
            }));
    std::vector<double> med;
    for (auto& g : got) {
        std::sort(g.begin(), g.end());
        med.push_back(g[g.size() / 2]);
    }
    return med;
}

}  // namespace bench
