/*
 * Draws the stage through SDL and repaints only what changed since the last frame. render() has
 * collect() flatten the display tree into a list of items in paint order, each with a signature
 * and a pixel box, and build() remakes an item's geometry only when its signature differs. diff()
 * compares the list with the previous one and yields the regions to repaint in the kept frame,
 * where still drawings at the bottom can come from an underlay texture. present() copies that
 * frame to the output, so it follows render(). drawInto() runs the same walk into a bitmap, with
 * items and a geometry cache of its own.
 */
#include "backend/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "backend/Images.h"
#include "backend/Tessellator.h"
#include "runtime/TextField.h"

namespace backend {

using runtime::ColorTransform;
using runtime::DisplayObject;
using runtime::Matrix;
using runtime::Point;
using runtime::Rect;

namespace {

// A frame's regions: a few rectangles, merged when they touch or grow too many.
constexpr size_t kMaxRegions = 6;
// Still drawings at the bottom worth keeping in a texture.
constexpr int kMinUnderlay = 4;
// In local units, not pixels: how far a field's text is inset from its box. Labels have no inset.
constexpr double kTextGutter = 2;

// Rectangles that merely share an edge do not intersect, and an empty one intersects nothing.
bool intersects(const SDL_Rect& a, const SDL_Rect& b) {
    return a.w > 0 && a.h > 0 && b.w > 0 && b.h > 0 && a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h &&
           b.y < a.y + a.h;
}

SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
    int l = std::min(a.x, b.x), t = std::min(a.y, b.y);
    int r = std::max(a.x + a.w, b.x + b.w), btm = std::max(a.y + a.h, b.y + b.h);
    return {l, t, r - l, btm - t};
}

long area(const SDL_Rect& r) { return long(r.w) * r.h; }

// Keeps the listed regions inside the output and apart from each other, so no pixel is painted for
// two regions or counted twice in their areas. A rectangle wholly off the output is dropped.
void addRegion(std::vector<SDL_Rect>& regions, SDL_Rect r, int outW, int outH) {
    SDL_Rect screen{0, 0, outW, outH}, c;
    if (!SDL_IntersectRect(&r, &screen, &c)) return;
    // swallow every region this one touches, repeatedly
    bool merged = true;
    // Starts over after each merge, because the larger rectangle may now reach regions already
    // passed.
    while (merged) {
        merged = false;
        for (size_t i = 0; i < regions.size(); ++i) {
            // Grown by one pixel so that neighbours count as touching: a region ending at x = 10
            // merges with one starting at 10, but not with one starting at 11.
            SDL_Rect grown{regions[i].x - 1, regions[i].y - 1, regions[i].w + 2, regions[i].h + 2};
            if (intersects(grown, c)) {
                c = unite(c, regions[i]);
                regions.erase(regions.begin() + long(i));
                merged = true;
                break;
            }
        }
    }
    regions.push_back(c);
    while (regions.size() > kMaxRegions) {
        // Joins the pair whose union wastes the least area. Two 10x10 squares with a gap of 2
        // between them unite to 22x10, a waste of 20. Regions do not overlap, so the waste is
        // never negative and -1 can mean that no pair has been seen.
        size_t bi = 0, bj = 1;
        long best = -1;
        for (size_t i = 0; i < regions.size(); ++i)
            for (size_t j = i + 1; j < regions.size(); ++j) {
                long grow = area(unite(regions[i], regions[j])) - area(regions[i]) - area(regions[j]);
                if (best < 0 || grow < best) { best = grow; bi = i; bj = j; }
            }
        SDL_Rect u = unite(regions[bi], regions[bj]);
        // bj is the larger index; erasing it first leaves bi pointing at the right region.
        regions.erase(regions.begin() + long(bj));
        regions.erase(regions.begin() + long(bi));
        // The union may touch further regions, so it goes through the merging again. This ends
        // because two regions leave for each one that comes back.
        addRegion(regions, u, outW, outH);
    }
}

SDL_FPoint fp(Point p) { return {float(p.x), float(p.y)}; }

// True for plain scaling and moving, without turn, skew or mirroring; addText() then places text
// on whole pixels.
bool axisAligned(const Matrix& m) { return m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0; }

// Rounds to nearest: c = 64 with a = 128 gives 128. The caller must keep a above zero, and the min
// catches a colour that exceeds its alpha.
uint8_t unpremultiply(uint32_t c, uint32_t a) { return uint8_t(std::min<uint32_t>(255, (c * 255 + a / 2) / a)); }

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* r, bool persistentOutput, Mode mode)
    : r_(r), persistent_(persistentOutput), mode_(mode), text_(r), bitmaps_(r) {
    SDL_RendererInfo info;
    // Asked of SDL itself, not taken from persistentOutput; it decides how drawItem() submits
    // textured triangles.
    software_ = SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

SdlRenderer::~SdlRenderer() {
    if (frameTex_) SDL_DestroyTexture(frameTex_);
    if (underlay_) SDL_DestroyTexture(underlay_);
}

// Makes the next render() skip its comparison with the last frame and draw everything.
void SdlRenderer::invalidate() { valid_ = false; }

void SdlRenderer::setMode(Mode m) {
    mode_ = m;
    valid_ = false;
}

// ------------------------------------------------------------------ the walk

void SdlRenderer::collect(const DisplayObject& o, const Matrix& parentM, double parentAlpha,
                          const ColorTransform& parentCt, bool root, Walk& walk,
                          const runtime::DepthChain* parentDepth) {
    // Adds the object and then its children, so list order is paint order. Placement, alpha and
    // colour accumulate on the way down. With root set, the object's own visibility, alpha, matrix
    // and colour are passed over, since the caller's values stand in for them.
    Matrix m = parentM;
    double alpha = parentAlpha;
    ColorTransform ct = parentCt;
    runtime::DepthChain depth;
    const runtime::DepthChain* inDepth = nullptr;
    if (!root) {
        // Takes the whole subtree out, not just this object.
        if (!o.visible() || o.alpha() <= 0) return;
        if (parentDepth || o.is3D()) {
            if (!walk.depthShown) return;
            if (parentDepth) {
                // Below an object in depth every descendant is in depth too, even one with a flat
                // matrix of its own, and extends its parent's chain. The topmost one asks for its
                // complete chain instead.
                depth = *parentDepth;
                depth.toProjection = depth.toProjection.after(o.matrix3D());
            } else {
                depth = o.depthChain();
            }
            inDepth = &depth;
        } else {
            m = parentM.after(o.matrix());
        }
        alpha = parentAlpha * std::min(o.alpha(), 1.0);
        if (!o.colorTransform().isIdentity()) ct = parentCt.after(o.colorTransform());
    }
    runtime::Projective h;
    // An object in depth that cannot be shown, such as one seen edge-on, still has its children
    // visited, because their own 3D matrices may turn them into view.
    bool shown = true;
    if (inDepth) {
        // an object whose drawing turns out affine (depth alone) is drawn as a flat one
        h = walk.toPixels.after(depth.plane());
        double det = h.determinant();
        // An affine result has the same depth all over, so h.s alone tells whether it lies beyond
        // the near plane. Others may cross that plane and are clipped when their geometry is
        // built.
        shown = det != 0 && std::isfinite(det) && (!h.affine() || h.s >= runtime::Projective::kNear);
        if (shown && h.affine()) {
            m = h.toMatrix();
            h = runtime::Projective::from(m);
            shown = m.determinant() != 0 && std::isfinite(m.determinant());
        }
    } else if (m.determinant() == 0 || !std::isfinite(m.determinant())) {
        // Flat children would inherit the collapsed matrix, so the subtree ends here.
        return;
    }

    const auto* bm = dynamic_cast<const runtime::Bitmap*>(&o);
    const auto* tf = dynamic_cast<const runtime::TextField*>(&o);
    bool draws = !o.graphics().empty() || !o.label().empty() || !o.image().empty() || bm ||
                 (tf && (!tf->text().empty() || tf->hasBackground()));
    if (draws && shown) {
        Item it;
        // Holds what the drawing depends on. An equal signature lets the cached geometry be reused
        // and lets diff() treat the item as unchanged, so a new input to build() has to be added
        // here as well.
        it.sig = {&o, o.changeStamp(), m, alpha, ct, nullptr, 0};
        if (!h.affine()) {
            it.sig.m = {h.a, h.b, h.c, h.d, h.tx, h.ty};
            it.sig.hp = h.p;
            it.sig.hq = h.q;
            it.sig.hs = h.s;
        }
        if (bm && bm->bitmapData()) {
            it.sig.content = bm->bitmapData().get();
            it.sig.version = bm->bitmapData()->version();
            // Lets watchedChanged() notice new pixels in a bitmap even when the stage's stamp has
            // stayed the same.
            if (walk.watch) walk.watch->push_back({bm->bitmapData(), it.sig.version});
        }
        Geometry& g = walk.cache[&o];
        if (!g.built || !(g.sig == it.sig)) {
            g.sig = it.sig;
            g.built = true;
            build(o, g);
        }
        // Marks the entry as in use. render() drops it once it has gone unused for three frames:
        // last used in frame 10, it survives 11 and 12 and is erased at the end of 13.
        g.lastFrame = frame_ + 1;
        it.box = g.box;
        // Points into the cache, so the entry has to outlive the drawing of this item; render()
        // evicts only after it has drawn.
        it.geom = &g;
        if (g.box.w > 0 && g.box.h > 0) walk.out.push_back(it);
    }
    if (const auto* c = dynamic_cast<const runtime::Container*>(&o))
        for (const auto& child : c->children()) collect(*child, m, alpha, ct, false, walk, inDepth);
}

// Works from g.sig, which the caller must have set. Triangles and quads go into separate lists,
// and drawItem() draws all triangles of an object below its quads.
void SdlRenderer::build(const DisplayObject& o, Geometry& g) {
    g.tris.clear();
    g.quads.clear();
    const Matrix& m = g.sig.m;
    bool imageShown = false;
    if (!o.image().empty()) {
        // A picture replaces both the figures and the label. If it cannot be had, imageShown stays
        // false and they are drawn after all.
        if (auto img = Images::file(o.image())) {
            Rect own = o.graphics().bounds();
            // The figures' bounds set the picture's size; without figures it gets its own size in
            // pixels as local units.
            if (own.empty()) own = {0, 0, double(img->width()), double(img->height())};
            addBitmapQuad(g, img, own, true);
            imageShown = true;
        }
    }
    bool flat = g.sig.flat();
    runtime::Projective h = g.sig.plane();
    auto figure = [&](const runtime::Primitive& p) {
        if (flat) Tessellator::add(g.tris, p, m, g.sig.alpha, g.sig.ct);
        else Tessellator::add(g.tris, p, h, g.sig.alpha, g.sig.ct);
    };
    if (!imageShown)
        for (const auto& p : o.graphics().primitives()) figure(p);
    if (const auto* bm = dynamic_cast<const runtime::Bitmap*>(&o)) {
        if (bm->bitmapData()) addBitmapQuad(g, bm->bitmapData(), bm->ownBounds(), bm->smoothing());
    }
    if (const auto* tf = dynamic_cast<const runtime::TextField*>(&o)) {
        Rect box{0, 0, tf->boxWidth(), tf->boxHeight()};
        if (tf->hasBackground()) {
            runtime::Primitive bg;
            bg.v = {0, 0, box.width, box.height};
            bg.color = tf->backgroundColor();
            figure(bg);
        }
        // addText() takes 0 for left, 1 for centre and 2 for right.
        int align = tf->align() == runtime::TextAlign::Center ? 1 : tf->align() == runtime::TextAlign::Right ? 2 : 0;
        addText(g, tf->text(), tf->fontSize(), tf->bold(), tf->textColor(), align, box, true, tf->wordWrap());
    }
    if (!imageShown && !o.label().empty()) {
        Rect own = o.ownBounds();
        // A label is centred both ways in the object's bounds and is neither wrapped nor clipped.
        addText(g, o.label(), o.labelSize(), false, o.labelColor(), 1, own, false, false);
    }
    // Lets drawItem() switch blending off for the figures. One translucent vertex is enough to
    // keep it on.
    g.opaque = std::all_of(g.tris.begin(), g.tris.end(), [](const SDL_Vertex& v) { return v.color.a == 255; });
    // the pixels this drawing can touch
    float l = 1e9f, t = 1e9f, r = -1e9f, b = -1e9f;
    auto take = [&](SDL_FPoint p) {
        l = std::min(l, p.x); t = std::min(t, p.y);
        r = std::max(r, p.x); b = std::max(b, p.y);
    };
    for (const auto& v : g.tris) take(v.position);
    for (const auto& q : g.quads) {
        // A quad with a mesh has no use for its four corners, so only one of the two is measured.
        if (q.mesh.empty())
            for (const auto& p : q.pos) take(p);
        for (const auto& v : q.mesh) take(v.position);
    }
    // r stays below l when there was nothing to measure. The empty box keeps collect() from
    // listing the object.
    if (r < l || !std::isfinite(l) || !std::isfinite(r) || !std::isfinite(t) || !std::isfinite(b)) {
        g.box = {0, 0, 0, 0};
        return;
    }
    // clamp far-off drawings so the integer maths stays sane
    auto lim = [](float v) { return std::clamp(v, -1e6f, 1e6f); };
    // Rounds outwards and adds a pixel on each side: 10.2 to 20.6 becomes 9 to 22, a width of 13.
    // Repainting is limited to these boxes, so a pixel drawn outside one could stay behind on
    // screen.
    int x0 = int(std::floor(lim(l))) - 1, y0 = int(std::floor(lim(t))) - 1;
    int x1 = int(std::ceil(lim(r))) + 1, y1 = int(std::ceil(lim(b))) + 1;
    g.box = {x0, y0, x1 - x0, y1 - y0};
}

void SdlRenderer::addText(Geometry& g, const std::string& text, double size, bool bold, uint32_t rgb, int align,
                          const Rect& box, bool field, bool wrap) {
    // Lays the text out at the size it has on screen, then converts positions back to local units
    // to place each line. The negated test also turns away a size that is not a number.
    if (text.empty() || !(size > 0)) return;
    const Matrix& m = g.sig.m;
    bool flat = g.sig.flat();
    runtime::Projective h = g.sig.plane();
    // in perspective, sized for the nearest part of the box, so none of it is blurred
    double s = flat ? std::sqrt(std::fabs(m.determinant())) : 0;
    if (!flat)
        for (Point c : runtime::clipToDepth(box, h.p, h.q, h.s, runtime::Projective::kNear))
            s = std::max(s, std::sqrt(std::fabs(Tessellator::localAffine(h, c).determinant())));
    // The square root of the determinant is the mean scale: a matrix that doubles both axes has
    // determinant 4 and s = 2, so size 12 is set at 24 pixels.
    int px = int(std::lround(std::clamp(size * s, 1.0, 512.0)));
    // s is 0 when no part of the box is in front of the viewer; 1 avoids the division.
    double unit = s > 0 ? 1.0 / s : 1;  // local units per pixel
    int wrapPx = wrap ? int(std::floor((box.width - 2 * kTextGutter) * s)) : 0;
    // Text without wrapping passes 0 as its width, so a wrapping field too narrow for its gutters
    // passes 1 to stay wrapped.
    std::vector<std::string> lines = text_.layout(text, px, bold, std::max(wrapPx, wrap ? 1 : 0));
    double skip = text_.lineSkip(px, bold) * unit;
    double total = skip * double(lines.size());
    // A field fills from the top, while a label's lines are centred as a block: three lines of 10
    // in a box 50 high start at 10.
    double y = field ? box.y + kTextGutter : box.y + box.height / 2 - total / 2;
    SDL_Color col = Tessellator::color(rgb, g.sig.alpha, g.sig.ct);
    // Only fields cut their text at the box; for labels the clip is too large to matter.
    Rect clip = field ? box : Rect{-1e9, -1e9, 2e9, 2e9};
    for (const auto& ln : lines) {
        TextCache::Line tex = text_.line(ln, px, bold);
        if (tex.texture) {
            double lw = tex.w * unit, lh = tex.h * unit;
            double x = align == 0   ? box.x + (field ? kTextGutter : 0)
                       : align == 2 ? box.right() - (field ? kTextGutter : 0) - lw
                                    : box.x + box.width / 2 - lw / 2;
            // the visible part of the line, in texels
            double vx0 = std::max(x, clip.x), vy0 = std::max(y, clip.y);
            double vx1 = std::min(x + lw, clip.right()), vy1 = std::min(y + lh, clip.bottom());
            int tx0 = std::clamp(int(std::lround((vx0 - x) * s)), 0, tex.w);
            int ty0 = std::clamp(int(std::lround((vy0 - y) * s)), 0, tex.h);
            int tx1 = std::clamp(int(std::lround((vx1 - x) * s)), 0, tex.w);
            int ty1 = std::clamp(int(std::lround((vy1 - y) * s)), 0, tex.h);
            if (tx1 > tx0 && ty1 > ty0) {
                Quad q;
                q.text = true;
                // The quad keeps what identifies the line, not its texture; drawItem() asks the
                // cache again, so stored geometry does not rely on a texture staying alive.
                q.line = ln;
                q.px = px;
                q.bold = bold;
                q.color = col;
                float u0 = float(tx0) / tex.w, u1 = float(tx1) / tex.w;
                float v0 = float(ty0) / tex.h, v1 = float(ty1) / tex.h;
                q.uv[0] = {u0, v0}; q.uv[1] = {u1, v0}; q.uv[2] = {u1, v1}; q.uv[3] = {u0, v1};
                // Computed from the rounded texels, not from the clip, so the cut piece is not
                // stretched.
                double lx0 = x + tx0 * unit, ly0 = y + ty0 * unit, lx1 = x + tx1 * unit, ly1 = y + ty1 * unit;
                if (!flat) {
                    meshQuad(q, h, {lx0, ly0, lx1 - lx0, ly1 - ly0}, q.uv[0], q.uv[2], std::max(tex.w, tex.h));
                } else if (axisAligned(m)) {
                    // texel for pixel, so text stays sharp
                    Point tl = m.apply({x, y});
                    // The origin of the whole line is rounded and the texels are counted from
                    // there, so clipping the left or top edge does not shift the remaining glyphs.
                    float px0 = float(std::lround(tl.x) + tx0), py0 = float(std::lround(tl.y) + ty0);
                    float px1 = px0 + float(tx1 - tx0), py1 = py0 + float(ty1 - ty0);
                    q.pos[0] = {px0, py0}; q.pos[1] = {px1, py0}; q.pos[2] = {px1, py1}; q.pos[3] = {px0, py1};
                } else {
                    q.pos[0] = fp(m.apply({lx0, ly0})); q.pos[1] = fp(m.apply({lx1, ly0}));
                    q.pos[2] = fp(m.apply({lx1, ly1})); q.pos[3] = fp(m.apply({lx0, ly1}));
                }
                // In perspective an empty mesh means nothing of the line is in front of the
                // viewer.
                if (flat || !q.mesh.empty()) g.quads.push_back(std::move(q));
            }
        }
        y += skip;
        // Further lines would start below the box and be clipped away entirely.
        if (field && y >= box.bottom()) break;
    }
}

void SdlRenderer::addBitmapQuad(Geometry& g, const std::shared_ptr<runtime::BitmapData>& data, const Rect& local,
                                bool smoothing) {
    if (!data || data->disposed() || local.empty()) return;
    Quad q;
    // Shares ownership, so the pixels live at least as long as the geometry that shows them.
    q.bitmap = data;
    q.smoothing = smoothing;
    q.alpha = g.sig.alpha;
    q.ct = g.sig.ct;
    const Matrix& m = g.sig.m;
    if (!g.sig.flat()) {
        meshQuad(q, g.sig.plane(), local, {0, 0}, {1, 1}, std::max(data->width(), data->height()));
        if (!q.mesh.empty()) g.quads.push_back(std::move(q));
        return;
    }
    q.pos[0] = fp(m.apply({local.x, local.y}));
    q.pos[1] = fp(m.apply({local.right(), local.y}));
    q.pos[2] = fp(m.apply({local.right(), local.bottom()}));
    q.pos[3] = fp(m.apply({local.x, local.bottom()}));
    q.uv[0] = {0, 0}; q.uv[1] = {1, 0}; q.uv[2] = {1, 1}; q.uv[3] = {0, 1};
    g.quads.push_back(std::move(q));
}

// Fills q.mesh with separate triangles, three vertices each. It stays empty when nothing of the
// rectangle is in front of the near plane, and callers then drop the quad. texels is the longer
// side of the texture.
void SdlRenderer::meshQuad(Quad& q, const runtime::Projective& h, const Rect& local, SDL_FPoint uv0, SDL_FPoint uv1,
                           int texels) {
    // A picture seen in perspective does not map affinely onto the screen, as a
    // triangle's texels do: it is cut into cells fine enough that none strays
    // from the true mapping by more than kStray pixels, and small enough on
    // screen for the software renderer's textured triangles (see drawItem).
    constexpr double kStray = 0.25;
    constexpr int kMaxCells = 64;                    // a side
    constexpr double kCellBudget = double(1 << 27);  // a cell's pixels times the texels of a side
    q.mesh.clear();
    if (!(local.width > 0 && local.height > 0)) return;
    using runtime::Projective;
    // The part in front of the near plane; only its points can be projected for the area below.
    auto outline = runtime::clipToDepth(local, h.p, h.q, h.s, Projective::kNear);
    if (outline.size() < 3) return;
    const Point corner[4] = {{local.x, local.y}, {local.right(), local.y}, {local.right(), local.bottom()},
                             {local.x, local.bottom()}};
    // With all four corners in front, no triangle needs clipping. Otherwise the error cannot be
    // measured at the corners, and the finest grid is used.
    bool whole = true;
    for (Point c : corner) whole = whole && h.inFront(c);
    double area = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        Point a = h.apply(outline[i]), b = h.apply(outline[(i + 1) % outline.size()]);
        // The shoelace sum, twice the signed area on screen; the sign depends on which way round
        // the outline runs.
        area += a.x * b.y - b.x * a.y;
    }
    area = std::fabs(area) / 2;
    double cells = kMaxCells;
    if (whole && std::isfinite(area)) {
        auto mid = [&](Point a, Point b) { return Point{(a.x + b.x) / 2, (a.y + b.y) / 2}; };
        double stray = 0;
        // Compares, along the four edges and both diagonals, where the midpoint really lands with
        // where an affine mapping would put it.
        for (auto [i, j] : {std::pair{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 2}, {1, 3}}) {
            Point truly = h.apply(mid(corner[i], corner[j]));
            Point straight = mid(h.apply(corner[i]), h.apply(corner[j]));
            stray = std::max(stray, std::hypot(truly.x - straight.x, truly.y - straight.y));
        }
        // Halving a cell's side quarters its error, hence the square root: a stray of 4 pixels
        // asks for 4 cells a side. A million pixels with 1024 texels a side ask for 3 by the
        // budget, and the larger number wins.
        cells = std::max(std::ceil(std::sqrt(stray / kStray)), std::ceil(std::sqrt(area * texels / kCellBudget)));
    }
    int n = int(std::clamp(std::isfinite(cells) ? cells : kMaxCells, 1.0, double(kMaxCells)));
    auto vertex = [&](Point l) {
        double fu = (l.x - local.x) / local.width, fv = (l.y - local.y) / local.height;
        SDL_FPoint uv{float(uv0.x + (uv1.x - uv0.x) * fu), float(uv0.y + (uv1.y - uv0.y) * fv)};
        // The white is replaced by the quad's colour in drawItem().
        return SDL_Vertex{fp(h.apply(l)), {255, 255, 255, 255}, uv};
    };
    auto at = [&](int i, int j) {
        // the last row and column land on the edges exactly
        return Point{i == n ? local.right() : local.x + local.width * i / n,
                     j == n ? local.bottom() : local.y + local.height * j / n};
    };
    auto triangle = [&](Point a, Point b, Point c) {
        if (whole) {
            q.mesh.insert(q.mesh.end(), {vertex(a), vertex(b), vertex(c)});
            return;
        }
        // Clipping a triangle can leave a polygon with more corners, which is cut into a fan from
        // its first point: four corners give two triangles.
        auto kept = Tessellator::clipToFront(h, {a, b, c});
        for (size_t k = 1; k + 1 < kept.size(); ++k)
            q.mesh.insert(q.mesh.end(), {vertex(kept[0]), vertex(kept[k]), vertex(kept[k + 1])});
    };
    q.mesh.reserve(size_t(n) * n * 6);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            // Neighbouring cells compute their shared corners the same way, so no gap opens
            // between them.
            Point p00 = at(i, j), p10 = at(i + 1, j), p11 = at(i + 1, j + 1), p01 = at(i, j + 1);
            triangle(p00, p10, p11);
            triangle(p00, p11, p01);
        }
}

// ------------------------------------------------------------------ drawing

void SdlRenderer::drawItem(const Item& it, bool forceSmoothing) {
    // Relies on the caller for the render target and clip, and on blending being on when it is
    // called.
    const Geometry& g = *it.geom;
    if (!g.tris.empty()) {
        // Opaque figures look the same without blending, which spares reading the target. It is
        // switched back on because later drawing counts on it.
        if (g.opaque) SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
        SDL_RenderGeometry(r_, nullptr, g.tris.data(), int(g.tris.size()), nullptr, 0);
        if (g.opaque) SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    }
    static const int idx[6] = {0, 1, 2, 0, 2, 3};
    for (const auto& q : g.quads) {
        SDL_Texture* tex = nullptr;
        SDL_Color col = q.color;
        int texW = 0, texH = 0;
        if (q.text) {
            TextCache::Line line = text_.line(q.line, q.px, q.bold);
            tex = line.texture;
            texW = line.w;
            texH = line.h;
        } else {
            // The cache is given alpha and colour transform and returns a texture together with
            // the colour to draw it with.
            auto use = bitmaps_.get(q.bitmap, q.alpha, q.ct, q.smoothing || forceSmoothing);
            tex = use.texture;
            col = use.mod;
            texW = q.bitmap->width();
            texH = q.bitmap->height();
        }
        if (!tex || col.a == 0) continue;
        if (!q.mesh.empty()) {
            // The colour goes into a reused copy, since the cached geometry is read-only here.
            scratch_.assign(q.mesh.begin(), q.mesh.end());
            for (auto& v : scratch_) v.color = col;
            if (!software_) {
                SDL_RenderGeometry(r_, tex, scratch_.data(), int(scratch_.size()), nullptr, 0);
                continue;
            }
            // lone triangles, for the reasons below; those off the target are skipped
            SDL_Rect area;
            if (SDL_RenderIsClipEnabled(r_)) SDL_RenderGetClipRect(r_, &area);
            else SDL_RenderGetViewport(r_, &area);
            for (size_t i = 0; i + 2 < scratch_.size(); i += 3) {
                const SDL_Vertex* t = &scratch_[i];
                float l = std::min({t[0].position.x, t[1].position.x, t[2].position.x});
                float r = std::max({t[0].position.x, t[1].position.x, t[2].position.x});
                float tp = std::min({t[0].position.y, t[1].position.y, t[2].position.y});
                float b = std::max({t[0].position.y, t[1].position.y, t[2].position.y});
                // One pixel of slack keeps triangles that rounding could still bring onto the
                // edge.
                if (r < area.x - 1 || l > area.x + area.w + 1 || b < area.y - 1 || tp > area.y + area.h + 1) continue;
                SDL_RenderGeometry(r_, tex, t, 3, nullptr, 0);
            }
            continue;
        }
        SDL_Vertex v[4];
        for (int i = 0; i < 4; ++i) v[i] = SDL_Vertex{q.pos[i], col, q.uv[i]};
        // text placed texel for pixel is a plain copy; turned text is triangles
        bool upright = q.text && q.pos[0].y == q.pos[1].y && q.pos[0].x == q.pos[3].x && q.pos[1].x > q.pos[0].x &&
                       q.pos[3].y > q.pos[0].y;
        if (software_ && !upright) {
            // SDL's software renderer turns a whole quad into a scaled blit, whose
            // texels shift under a clip; lone triangles are mapped the same clipped
            // or not, so a redrawn region matches the full frame. Its textured
            // triangles also read outside the texture once a texel coordinate times
            // the triangle's area on screen (in its fixed point) passes 2^31. So only
            // the part of the quad over the target is drawn, in tiles of at most
            // kTile texels a side that are small enough on screen to stay well below.
            constexpr int kTile = 256;
            constexpr double kTileBudget = double(1 << 29);  // a quarter of the limit
            constexpr int kMaxTilesPerSide = 64;
            // corners 0 (0,0), 1 (1,0), 3 (0,1): the quad is a parallelogram
            double ax = q.pos[1].x - q.pos[0].x, ay = q.pos[1].y - q.pos[0].y;
            double bx = q.pos[3].x - q.pos[0].x, by = q.pos[3].y - q.pos[0].y;
            double det = ax * by - ay * bx;
            // det is the quad's signed area in pixels; close to zero there is nothing to see and
            // the division below would blow up.
            if (!(std::fabs(det) > 1e-9)) continue;
            // the target's corners in the quad's own (u, w), for the range it covers
            SDL_Rect vp;
            SDL_RenderGetViewport(r_, &vp);
            double u0 = 1, u1 = 0, w0 = 1, w1 = 0;
            for (double px : {double(vp.x) - 1, double(vp.x + vp.w) + 1})
                for (double py : {double(vp.y) - 1, double(vp.y + vp.h) + 1}) {
                    double dx = px - q.pos[0].x, dy = py - q.pos[0].y;
                    // Solves for the position along the quad's two sides. For an upright quad of
                    // 100x50 at the origin, the point (25, 10) gives u = 0.25 and w = 0.2.
                    double u = (dx * by - dy * bx) / det, w = (ax * dy - ay * dx) / det;
                    u0 = std::min(u0, u); u1 = std::max(u1, u);
                    w0 = std::min(w0, w); w1 = std::max(w1, w);
                }
            u0 = std::max(u0, 0.0); u1 = std::min(u1, 1.0);
            w0 = std::max(w0, 0.0); w1 = std::min(w1, 1.0);
            // The quad lies wholly off the target when no range is left.
            if (!(u1 > u0 && w1 > w0)) continue;
            // A texture 600 texels wide and fully visible takes three tiles across.
            int nx = std::max(1, int(std::ceil(texW * (u1 - u0) / kTile)));
            int ny = std::max(1, int(std::ceil(texH * (w1 - w0) / kTile)));
            // The least number of tiles that keeps each within the budget. A 256x256 texture over
            // a million pixels needs about 1.9, so its single tile grows by a factor of 1.38 a
            // side, rounded up to 2x2.
            double need = std::fabs(det) * (u1 - u0) * (w1 - w0) * 4 * std::max(texW, texH) / kTileBudget;
            if (need > double(nx) * ny) {
                double grow = std::sqrt(need / (double(nx) * ny));
                nx = int(std::min(std::ceil(nx * grow), double(kMaxTilesPerSide)));
                ny = int(std::min(std::ceil(ny * grow), double(kMaxTilesPerSide)));
            }
            auto at = [&](double u, double w) {
                SDL_FPoint p{float(q.pos[0].x + ax * u + bx * w), float(q.pos[0].y + ay * u + by * w)};
                SDL_FPoint t{float(q.uv[0].x + (q.uv[1].x - q.uv[0].x) * u + (q.uv[3].x - q.uv[0].x) * w),
                             float(q.uv[0].y + (q.uv[1].y - q.uv[0].y) * u + (q.uv[3].y - q.uv[0].y) * w)};
                return SDL_Vertex{p, col, t};
            };
            for (int j = 0; j < ny; ++j)
                for (int i = 0; i < nx; ++i) {
                    // A tile's end and the next one's start come from the same expression, so
                    // tiles meet without seams.
                    double ua = u0 + (u1 - u0) * i / nx, ub = u0 + (u1 - u0) * (i + 1) / nx;
                    double wa = w0 + (w1 - w0) * j / ny, wb = w0 + (w1 - w0) * (j + 1) / ny;
                    SDL_Vertex t[4] = {at(ua, wa), at(ub, wa), at(ub, wb), at(ua, wb)};
                    // Two calls of one triangle each; together in one call they could be taken for
                    // a quad.
                    SDL_RenderGeometry(r_, tex, t, 4, idx, 3);
                    SDL_RenderGeometry(r_, tex, t, 4, idx + 3, 3);
                }
        } else {
            SDL_RenderGeometry(r_, tex, v, 4, idx, 6);
        }
    }
    ++stats_.drawn;
}

bool SdlRenderer::ensureOutput() {
    // SDL reports the size of the current target, so the output itself must be the target before
    // it is measured.
    SDL_SetRenderTarget(r_, nullptr);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r_, &w, &h);
    bool changed = w != outW_ || h != outH_;
    outW_ = w;
    outH_ = h;
    if (changed) {
        // Both textures have the old size. Returning true then makes render() draw the new frame
        // in full.
        if (frameTex_) SDL_DestroyTexture(frameTex_);
        if (underlay_) SDL_DestroyTexture(underlay_);
        frameTex_ = underlay_ = nullptr;
        underlayItems_.clear();
    }
    if (!persistent_ && !frameTex_ && w > 0 && h > 0) {
        frameTex_ = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (frameTex_) SDL_SetTextureBlendMode(frameTex_, SDL_BLENDMODE_NONE);
        else std::fprintf(stderr, "quorvel: no frame texture (%s); drawing straight to the window\n", SDL_GetError());
    }
    return changed;
}

void SdlRenderer::setFrameTarget() {
    SDL_SetRenderTarget(r_, frameTex_);  // nullptr: the output itself
    SDL_RenderSetClipRect(r_, nullptr);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::drawFull(const std::vector<Item>& items) {
    setFrameTarget();
    SDL_SetRenderDrawColor(r_, kBackground.r, kBackground.g, kBackground.b, kBackground.a);
    SDL_RenderClear(r_);
    for (const auto& it : items) drawItem(it, false);
    // Also tells render() to leave these figures as they are.
    stats_.full = true;
    stats_.regions = 1;
    stats_.pixels = long(outW_) * outH_;
}

// Paints the background and the lowest k items into the underlay, which stays the render target;
// the caller sets the frame target afterwards.
void SdlRenderer::buildUnderlay(const std::vector<Item>& items, int k) {
    if (!underlay_) {
        underlay_ = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, outW_, outH_);
        if (!underlay_) return;
        SDL_SetTextureBlendMode(underlay_, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(underlay_, SDL_ScaleModeNearest);
    }
    SDL_SetRenderTarget(r_, underlay_);
    SDL_RenderSetClipRect(r_, nullptr);
    SDL_SetRenderDrawColor(r_, kBackground.r, kBackground.g, kBackground.b, kBackground.a);
    SDL_RenderClear(r_);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    for (int i = 0; i < k; ++i) drawItem(items[i], false);
    underlayItems_.assign(items.begin(), items.begin() + k);
    // The copies serve only for comparison, and may outlast the cached geometry they pointed to.
    for (auto& it : underlayItems_) it.geom = nullptr;
}

// Returns the regions to repaint, and the index of the lowest drawing that changed, or cur.size()
// if none did. An item is stable when its signature is the same and it kept its order among the
// other stable ones.
std::vector<SDL_Rect> SdlRenderer::diff(const std::vector<Item>& cur, int& firstChanged) const {
    std::unordered_map<const DisplayObject*, int> oldIndex;
    oldIndex.reserve(prev_.size() * 2);
    for (int j = 0; j < int(prev_.size()); ++j) oldIndex[prev_[j].sig.obj] = j;
    // drawings unchanged since the last frame, with their old places
    std::vector<std::pair<int, int>> cand;
    cand.reserve(cur.size());
    for (int i = 0; i < int(cur.size()); ++i) {
        auto f = oldIndex.find(cur[i].sig.obj);
        if (f != oldIndex.end() && prev_[f->second].same(cur[i])) cand.push_back({i, f->second});
    }
    // keep the longest run that is still in the old order; whatever moved past
    // another drawing counts as changed
    std::vector<int> tailIdx, parent(cand.size(), -1);
    // Finds the longest rising run of old positions. With old order A B C D and new order A C D B,
    // the positions are 0 2 3 1, so A, C and D stay and only B is repainted. tailIdx[n] is the
    // candidate with the smallest old position that ends a run of n + 1.
    for (int c = 0; c < int(cand.size()); ++c) {
        int oldPos = cand[c].second;
        auto it = std::lower_bound(tailIdx.begin(), tailIdx.end(), oldPos,
                                   [&](int ci, int v) { return cand[ci].second < v; });
        int at = int(it - tailIdx.begin());
        if (at > 0) parent[c] = tailIdx[at - 1];
        if (it == tailIdx.end()) tailIdx.push_back(c);
        else *it = c;
    }
    std::vector<char> stableCur(cur.size(), 0), stableOld(prev_.size(), 0);
    // Follows the links back from the end of the longest run.
    for (int c = tailIdx.empty() ? -1 : tailIdx.back(); c >= 0; c = parent[c]) {
        stableCur[cand[c].first] = 1;
        stableOld[cand[c].second] = 1;
    }
    std::vector<SDL_Rect> regions;
    firstChanged = int(cur.size());
    for (int i = 0; i < int(cur.size()); ++i)
        if (!stableCur[i]) {
            firstChanged = std::min(firstChanged, i);
            addRegion(regions, cur[i].box, outW_, outH_);
        }
    // Whatever moved, changed or vanished also leaves pixels at its old place, which need
    // repainting too.
    for (int j = 0; j < int(prev_.size()); ++j)
        if (!stableOld[j]) addRegion(regions, prev_[j].box, outW_, outH_);
    return regions;
}

bool SdlRenderer::watchedChanged() const {
    for (const auto& w : watched_) {
        auto d = w.data.lock();
        // A bitmap that no longer exists counts as a change.
        if (!d || d->version() != w.version) return true;
    }
    return false;
}

bool SdlRenderer::render(const runtime::Stage& stage) {
    stats_ = {};
    if (ensureOutput()) valid_ = false;
    if (outW_ <= 0 || outH_ <= 0) return false;
    // The cheap way out: a still stage is not even walked.
    if (mode_ == Mode::Incremental && valid_ && stage.subtreeStamp() == lastStamp_ && !watchedChanged())
        return false;
    ++frame_;
    watched_.clear();
    std::vector<Item> cur;
    cur.reserve(prev_.size() + 16);
    Walk walk{cur, geometry_, &watched_, runtime::Projective::from(stage.viewMatrix())};
    // root is false, so the stage's own visibility, alpha, colour and matrix apply like any
    // child's.
    collect(stage, stage.viewMatrix(), 1, ColorTransform{}, false, walk);
    lastStamp_ = stage.subtreeStamp();
    stats_.items = int(cur.size());

    bool changed = true;
    if (mode_ == Mode::FullRedraw || !valid_) {
        drawFull(cur);
        underlayItems_.clear();
        // Keeps an underlay from being built until a later frame has shown which drawings hold
        // still.
        prevFirstChanged_ = 0;
    } else {
        int first = 0;
        auto regions = diff(cur, first);
        if (regions.empty()) {
            changed = false;
        } else {
            bool under = underlay_ && !underlayItems_.empty() && underlayItems_.size() <= cur.size();
            // The underlay holds only while its items are still the lowest ones, unchanged and in
            // the same order.
            for (size_t i = 0; under && i < underlayItems_.size(); ++i) under = underlayItems_[i].same(cur[i]);
            if (!under) underlayItems_.clear();
            // Wants the drawings below the first change to have held still for two changed frames
            // in a row: first changes at 10 and then at 8 give an underlay of the lowest 8.
            if (!under && first >= kMinUnderlay && prevFirstChanged_ >= first) {
                buildUnderlay(cur, first);
                under = !underlayItems_.empty();
            }
            prevFirstChanged_ = first;
            long dirty = 0;
            for (const auto& rg : regions) dirty += area(rg);
            // On a 1280x720 output this is reached above 460800 pixels. With an underlay the
            // regions are joined into one instead, because the bottom drawings come as a single
            // copy.
            if (dirty * 2 > long(outW_) * outH_) {
                // most of the screen: one pass beats drawing drawings once per region
                if (!under) {
                    drawFull(cur);
                    regions.clear();
                } else {
                    SDL_Rect all = regions[0];
                    for (const auto& rg : regions) all = unite(all, rg);
                    regions.assign(1, all);
                }
            }
            int start = under ? int(underlayItems_.size()) : 0;
            if (!regions.empty()) setFrameTarget();
            for (const auto& rg : regions) {
                SDL_RenderSetClipRect(r_, &rg);
                if (under) {
                    // Both textures have the output's size, so the region is copied onto the same
                    // place pixel for pixel.
                    SDL_RenderCopy(r_, underlay_, &rg, &rg);
                } else {
                    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
                    SDL_SetRenderDrawColor(r_, kBackground.r, kBackground.g, kBackground.b, kBackground.a);
                    SDL_RenderFillRect(r_, &rg);
                    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
                }
                // The region has just been wiped, so every item that reaches into it is drawn
                // again in order, changed or not.
                for (int i = start; i < int(cur.size()); ++i)
                    if (intersects(cur[i].box, rg)) drawItem(cur[i], false);
                stats_.pixels += area(rg);
            }
            SDL_RenderSetClipRect(r_, nullptr);
            if (!stats_.full) {
                stats_.regions = int(regions.size());
                stats_.underlay = under;
            }
        }
    }
    // Kept for the next diff(), which does not need their geometry; the loop below may erase it.
    prev_ = std::move(cur);
    for (auto it = geometry_.begin(); it != geometry_.end();)
        it = it->second.lastFrame + 2 < frame_ + 1 ? geometry_.erase(it) : std::next(it);
    text_.endFrame();
    if (frame_ % 120 == 0) bitmaps_.sweep();
    // The kept frame now matches prev_, which the next comparison depends on.
    valid_ = true;
    SDL_SetRenderTarget(r_, nullptr);
    return changed;
}

void SdlRenderer::present() {
    // A persistent output already holds the frame. Without a frame texture it was drawn straight
    // to the output as well.
    if (persistent_ || !frameTex_) return;
    SDL_SetRenderTarget(r_, nullptr);
    SDL_RenderSetClipRect(r_, nullptr);
    SDL_RenderCopy(r_, frameTex_, nullptr, nullptr);
}

// Reads the kept frame as it stands, so render() must have run before. The buffer gets w * h
// pixels, row after row without padding.
bool SdlRenderer::readFrame(std::vector<uint32_t>& argb, int& w, int& h) {
    if (outW_ <= 0 || outH_ <= 0) return false;
    w = outW_;
    h = outH_;
    argb.assign(size_t(w) * h, 0);
    SDL_SetRenderTarget(r_, frameTex_);
    bool ok = SDL_RenderReadPixels(r_, nullptr, SDL_PIXELFORMAT_ARGB8888, argb.data(), w * 4) == 0;
    SDL_SetRenderTarget(r_, nullptr);
    return ok;
}

// Draws the source over the bitmap's present content in a temporary texture, then reads the result
// back. m and ct replace the source's own placement and colour. The caller's render target is
// restored at the end.
void SdlRenderer::drawInto(runtime::BitmapData& into, const DisplayObject& source, const Matrix& m,
                           const ColorTransform& ct, bool smoothing) {
    int w = into.width(), h = into.height();
    if (into.disposed() || w <= 0 || h <= 0) return;
    SDL_Texture* before = SDL_GetRenderTarget(r_);
    SDL_Texture* target = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!target) {
        std::fprintf(stderr, "quorvel: cannot draw into a %dx%d bitmap (%s)\n", w, h, SDL_GetError());
        return;
    }
    // blending onto premultiplied pixels gives the right result over transparency
    auto& px = into.pixels();
    std::vector<uint32_t> pre(px);
    if (into.transparent())
        for (auto& p : pre) {
            uint32_t a = p >> 24;
            // Rounds to nearest: c = 200 with a = 128 gives 100.
            auto mul = [a](uint32_t c) { return (c * a + 127) / 255; };
            p = (a << 24) | (mul((p >> 16) & 0xff) << 16) | (mul((p >> 8) & 0xff) << 8) | mul(p & 0xff);
        }
    if (SDL_Texture* src = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h)) {
        SDL_UpdateTexture(src, nullptr, pre.data(), w * 4);
        // A plain copy, so alpha arrives in the target unchanged instead of being blended.
        SDL_SetTextureBlendMode(src, SDL_BLENDMODE_NONE);
        SDL_SetRenderTarget(r_, target);
        SDL_RenderSetClipRect(r_, nullptr);
        SDL_RenderCopy(r_, src, nullptr, nullptr);
        SDL_DestroyTexture(src);
    } else {
        SDL_SetRenderTarget(r_, target);
    }
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    // A cache of its own: under another matrix the source would overwrite the entries that the
    // screen's frames reuse.
    GeometryCache local;
    std::vector<Item> items;
    // what is in depth below the source is drawn as the stage shows it, seen from the source's own space
    runtime::Projective place = source.concatenatedTransform();
    // Without an inverse there is no way from the stage back to the source's space, so objects in
    // depth are left out.
    double det = place.determinant();
    Walk walk{items, local, nullptr, runtime::Projective::from(m).after(place.inverted()),
              det != 0 && std::isfinite(det)};
    collect(source, m, 1, ct, true, walk);
    for (const auto& it : items) drawItem(it, smoothing);
    // Has to happen while the temporary texture is still the render target.
    SDL_RenderReadPixels(r_, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), w * 4);
    SDL_SetRenderTarget(r_, before);
    SDL_DestroyTexture(target);
    for (auto& p : px) {
        // Undoes the premultiplication. Zero alpha is handled apart because it cannot be divided
        // by, and full alpha needs no change.
        uint32_t a = p >> 24;
        if (!into.transparent()) p |= 0xff000000u;
        else if (a == 0) p = 0;
        else if (a < 255)
            p = (a << 24) | (uint32_t(unpremultiply((p >> 16) & 0xff, a)) << 16) |
                (uint32_t(unpremultiply((p >> 8) & 0xff, a)) << 8) | unpremultiply(p & 0xff, a);
    }
    // The pixels were written through a plain reference, so the bitmap is told of the change here,
    // after the last write.
    into.touch();
}

}  // namespace backend
