#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "backend/BitmapTextures.h"
#include "backend/TextCache.h"
#include "runtime/Bitmap.h"
#include "runtime/Stage.h"

namespace backend {

// Draws the display tree with an SDL_Renderer. A frame redraws only the screen
// regions whose pixels can have changed, and a frame with nothing changed draws
// nothing. The art below the lowest changing object is kept in a texture, so a
// busy top layer does not redraw a still room under it. Either way the pixels
// are those of a full redraw.
class SdlRenderer {
public:
    enum class Mode { Incremental, FullRedraw };
    struct Stats {
        int items = 0;      // drawings in the frame
        int drawn = 0;      // drawings actually drawn (a drawing spanning two regions counts twice)
        int regions = 0;    // regions redrawn
        long pixels = 0;    // pixels redrawn
        bool full = false;  // the whole frame was redrawn
        bool underlay = false;  // the still art came from its texture
    };

    // `persistentOutput`: the renderer's output keeps its pixels between frames
    // (a software renderer on a surface); otherwise frames are drawn into a
    // texture that present() copies to the output.
    SdlRenderer(SDL_Renderer* r, bool persistentOutput, Mode mode = Mode::Incremental);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Brings the frame up to date with the stage; false when no pixel changed.
    bool render(const runtime::Stage& stage);
    // Puts the frame on the renderer's output (after render() or when the
    // window needs its picture again); the caller presents.
    void present();
    // The next render redraws everything.
    void invalidate();
    void setMode(Mode m);
    Mode mode() const { return mode_; }
    const Stats& stats() const { return stats_; }
    SDL_Renderer* sdl() const { return r_; }

    // Pixels of the frame, ARGB.
    bool readFrame(std::vector<uint32_t>& argb, int& w, int& h);
    // Draws `source` (its own transform, alpha and visibility not applied)
    // through `m` and `ct` onto the pixels of `into`.
    void drawInto(runtime::BitmapData& into, const runtime::DisplayObject& source, const runtime::Matrix& m,
                  const runtime::ColorTransform& ct, bool smoothing);

    static constexpr SDL_Color kBackground{0, 0, 0, 255};

private:
    struct Quad {
        bool text = false;
        std::string line;  // text quads
        int px = 0;
        bool bold = false;
        std::shared_ptr<runtime::BitmapData> bitmap;  // bitmap quads
        bool smoothing = false;
        double alpha = 1;
        runtime::ColorTransform ct;
        SDL_Color color{255, 255, 255, 255};
        SDL_FPoint pos[4], uv[4];
        // Seen in perspective: small triangles in place of the four corners
        // (their colours are set when drawn).
        std::vector<SDL_Vertex> mesh;
    };
    // Everything an object's pixels depend on: equal signatures draw equal pixels.
    struct Signature {
        const runtime::DisplayObject* obj = nullptr;
        uint64_t stamp = 0;
        runtime::Matrix m;
        double alpha = 0;
        runtime::ColorTransform ct;
        const void* content = nullptr;  // a bitmap's pixels
        uint64_t version = 0;
        // With m, the projective map of a drawing seen in perspective (p = q = 0: m alone).
        double hp = 0, hq = 0, hs = 1;
        bool operator==(const Signature&) const = default;
        bool flat() const { return hp == 0 && hq == 0; }
        runtime::Projective plane() const { return {m.a, m.b, m.c, m.d, m.tx, m.ty, hp, hq, hs}; }
    };
    // What an object draws, in pixels, for one signature.
    struct Geometry {
        Signature sig;
        bool built = false;
        std::vector<SDL_Vertex> tris;
        bool opaque = false;  // every figure fully opaque: drawn without blending
        std::vector<Quad> quads;
        SDL_Rect box{0, 0, 0, 0};
        uint64_t lastFrame = 0;
    };
    using GeometryCache = std::unordered_map<const runtime::DisplayObject*, Geometry>;
    // One object's drawing in a frame.
    struct Item {
        Signature sig;
        SDL_Rect box{0, 0, 0, 0};
        const Geometry* geom = nullptr;  // valid during the frame that built it
        bool same(const Item& o) const { return sig == o.sig; }
    };
    struct Watched {
        std::weak_ptr<runtime::BitmapData> data;
        uint64_t version;
    };

    struct Walk {
        std::vector<Item>& out;
        GeometryCache& cache;
        std::vector<Watched>* watch;
        runtime::Projective toPixels;  // the stage to the pixels drawn
        bool depthShown = true;        // false: objects in depth cannot be placed
    };
    // `parentDepth`: the parent's way to the stage when it is in depth.
    void collect(const runtime::DisplayObject& o, const runtime::Matrix& parentM, double parentAlpha,
                 const runtime::ColorTransform& parentCt, bool root, Walk& walk,
                 const runtime::DepthChain* parentDepth = nullptr);
    void build(const runtime::DisplayObject& o, Geometry& g);
    void addText(Geometry& g, const std::string& text, double size, bool bold, uint32_t rgb, int align,
                 const runtime::Rect& box, bool field, bool wrap);
    void addBitmapQuad(Geometry& g, const std::shared_ptr<runtime::BitmapData>& data, const runtime::Rect& local,
                       bool smoothing);
    static void meshQuad(Quad& q, const runtime::Projective& h, const runtime::Rect& local, SDL_FPoint uv0,
                         SDL_FPoint uv1, int texels);
    void drawItem(const Item& it, bool forceSmoothing);
    std::vector<SDL_Rect> diff(const std::vector<Item>& cur, int& firstChanged) const;
    bool watchedChanged() const;
    bool ensureOutput();
    void setFrameTarget();
    void drawFull(const std::vector<Item>& items);
    void buildUnderlay(const std::vector<Item>& items, int k);

    SDL_Renderer* r_;
    bool persistent_;
    bool software_ = false;
    Mode mode_;
    TextCache text_;
    BitmapTextures bitmaps_;
    GeometryCache geometry_;
    std::vector<Item> prev_;
    std::vector<Watched> watched_;
    bool valid_ = false;
    uint64_t lastStamp_ = 0;
    uint64_t frame_ = 0;
    int outW_ = 0, outH_ = 0;
    SDL_Texture* frameTex_ = nullptr;  // the frame, when the output does not keep it
    SDL_Texture* underlay_ = nullptr;  // the frame after its first underlayItems_.size() drawings
    std::vector<Item> underlayItems_;
    int prevFirstChanged_ = 0;
    Stats stats_;
    std::vector<SDL_Vertex> scratch_;
};

}  // namespace backend
