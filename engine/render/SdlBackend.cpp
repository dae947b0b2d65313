// The SDL2 backend: a window with a hardware (else software) renderer, or a software picture in
// memory. Shapes are drawn as triangles (SDL_RenderGeometry); texts with SDL2_ttf in DejaVu Sans.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_syswm.h>
#include <SDL_ttf.h>
#include <dlfcn.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SdlEvents.h"
#include "engine/render/SpritePaint.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// ---------------------------------------------------------------------------------------------
// The display going away

// Xlib's answer to a lost connection is exit() from inside whatever call met it; the static
// destructors then close the window through the dead connection, where Xlib waits for a reply that
// never comes, spinning a core for good. So the loss is taken here instead: it is noted, the calls
// in progress return with an error, and the window is no longer touched; the frame loop sees it and
// quits as on a close (progress saved).
std::atomic<bool> g_displayLost{false};

#if defined(SDL_VIDEO_DRIVER_X11)
int onDisplayIoError(Display*) {
    if (!g_displayLost.exchange(true)) std::fprintf(stderr, "vessim: the window's display went away\n");
    return 0;
}
void onDisplayIoErrorExit(Display*, void*) { g_displayLost = true; }
#endif

// Takes the loss of the window's X display as above, where the window is on one (SDL loads libX11
// itself: its two setters are looked up there).
void watchDisplay(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11 || !info.info.x11.display) return;
    void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (!x11) return;
    using IoHandler = int (*)(Display*);
    using SetIoHandler = IoHandler (*)(IoHandler);
    using ExitHandler = void (*)(Display*, void*);
    using SetExitHandler = void (*)(Display*, ExitHandler, void*);
    if (auto set = reinterpret_cast<SetIoHandler>(dlsym(x11, "XSetIOErrorHandler"))) set(onDisplayIoError);
    // Older Xlib has no exit handler: its IO handler above is then the last word before exit().
    if (auto set = reinterpret_cast<SetExitHandler>(dlsym(x11, "XSetIOErrorExitHandler")))
        set(info.info.x11.display, onDisplayIoErrorExit, nullptr);
    dlclose(x11);
#else
    (void)window;
#endif
}

// ---------------------------------------------------------------------------------------------
// Fonts

std::vector<fs::path> fontFolders() {
    std::vector<fs::path> dirs;
    if (const char* env = std::getenv("VESSIM_FONT_DIR"); env && *env) dirs.emplace_back(env);
    if (!Resources::assetRoot().empty()) dirs.push_back(Resources::assetRoot() / "fonts");
    for (const char* d : {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/TTF", "/usr/share/fonts/dejavu",
                          "/usr/share/fonts/truetype", "/usr/local/share/fonts"})
        dirs.emplace_back(d);
    return dirs;
}

std::optional<fs::path> findFont(const char* file) {
    for (const auto& dir : fontFolders()) {
        std::error_code ec;
        if (fs::is_regular_file(dir / file, ec)) return dir / file;
    }
    return std::nullopt;
}

constexpr int kMaxFontPixels = 400;

// Fonts opened at whole pixel sizes; a fractional size is drawn from the nearest one, scaled.
class FontSet {
public:
    FontSet() {
        regularFile_ = findFont("DejaVuSans.ttf");
        boldFile_ = findFont("DejaVuSans-Bold.ttf");
        if (!regularFile_) {
            std::string where;
            for (const auto& d : fontFolders()) where += "\n  " + d.string();
            std::fprintf(stderr,
                         "vessim: the font DejaVuSans.ttf was not found (install the Debian package "
                         "fonts-dejavu-core, or set VESSIM_FONT_DIR); looked in:%s\n"
                         "vessim: texts are drawn as bars until then\n",
                         where.c_str());
        } else if (!boldFile_) {
            std::fprintf(stderr, "vessim: DejaVuSans-Bold.ttf not found: bold texts use the regular face\n");
        }
    }
    ~FontSet() {
        for (auto& [key, f] : fonts_)
            if (f) TTF_CloseFont(f);
    }
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    bool available() const { return regularFile_.has_value(); }
    static int wholeSize(float px) { return std::clamp(static_cast<int>(std::lround(px)), 1, kMaxFontPixels); }

    TTF_Font* font(int size, bool bold) {
        if (!regularFile_) return nullptr;
        const int key = size * 2 + (bold ? 1 : 0);
        auto it = fonts_.find(key);
        if (it != fonts_.end()) return it->second;
        const fs::path& file = bold && boldFile_ ? *boldFile_ : *regularFile_;
        TTF_Font* f = TTF_OpenFont(file.string().c_str(), size);
        if (!f) std::fprintf(stderr, "vessim: cannot open %s: %s\n", file.string().c_str(), TTF_GetError());
        fonts_[key] = f;
        return f;
    }

private:
    std::optional<fs::path> regularFile_, boldFile_;
    std::map<int, TTF_Font*> fonts_;
};

class TtfMetrics final : public TextMetrics {
public:
    explicit TtfMetrics(FontSet& fonts) : fonts_(fonts) {}
    float lineWidth(std::string_view text, float px, bool bold) const override {
        if (text.empty() || px <= 0) return 0;
        const int size = FontSet::wholeSize(px);
        TTF_Font* f = fonts_.font(size, bold);
        if (!f) return TextMetrics::fixed().lineWidth(text, px, bold);
        int w = 0, h = 0;
        const std::string s(text);
        if (TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) return TextMetrics::fixed().lineWidth(text, px, bold);
        return static_cast<float>(w) * px / static_cast<float>(size);
    }
    LineMetrics line(float px, bool bold) const override {
        const int size = FontSet::wholeSize(std::max(px, 1.f));
        TTF_Font* f = fonts_.font(size, bold);
        if (!f) return TextMetrics::fixed().line(px, bold);
        const float k = px / static_cast<float>(size);
        return {static_cast<float>(TTF_FontAscent(f)) * k, static_cast<float>(-TTF_FontDescent(f)) * k,
                static_cast<float>(TTF_FontLineSkip(f)) * k};
    }

private:
    FontSet& fonts_;
};

// ---------------------------------------------------------------------------------------------
// Triangulation

float signedArea(std::span<const Vector2> p) {
    float a = 0;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) a += p[j].x * p[i].y - p[i].x * p[j].y;
    return a / 2;
}

float cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool inTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

// Ear clipping of a simple polygon; indices into `p`. A polygon that is not simple still gets
// triangles (a fan of what is left), never a hang.
bool convex(std::span<const Vector2> p) {
    const size_t n = p.size();
    int sign = 0;
    for (size_t i = 0; i < n; ++i) {
        const float c = cross(p[i], p[(i + 1) % n], p[(i + 2) % n]);
        const int s = c > 1e-6f ? 1 : (c < -1e-6f ? -1 : 0);
        if (s == 0) continue;
        if (sign == 0) sign = s;
        else if (s != sign) return false;
    }
    return true;
}

void triangulate(std::span<const Vector2> p, std::vector<int>& out) {
    out.clear();
    const int n = static_cast<int>(p.size());
    if (n < 3) return;
    if (convex(p)) {  // circles, ellipses, most icons: a fan will do
        for (int i = 1; i + 1 < n; ++i) out.insert(out.end(), {0, i, i + 1});
        return;
    }
    std::vector<int> idx(static_cast<size_t>(n));
    const bool ccw = signedArea(p) >= 0;
    for (int i = 0; i < n; ++i) idx[static_cast<size_t>(i)] = ccw ? i : n - 1 - i;
    int guard = 0;
    while (idx.size() > 3 && guard < n * n) {
        ++guard;
        bool clipped = false;
        const size_t m = idx.size();
        for (size_t i = 0; i < m; ++i) {
            const int a = idx[(i + m - 1) % m], b = idx[i], c = idx[(i + 1) % m];
            if (cross(p[a], p[b], p[c]) <= 0) continue;  // reflex or flat corner
            bool empty = true;
            for (size_t k = 0; k < m && empty; ++k) {
                const int q = idx[k];
                if (q != a && q != b && q != c && inTriangle(p[q], p[a], p[b], p[c])) empty = false;
            }
            if (!empty) continue;
            out.insert(out.end(), {a, b, c});
            idx.erase(idx.begin() + static_cast<long>(i));
            clipped = true;
            break;
        }
        if (!clipped) break;
    }
    for (size_t i = 1; i + 1 < idx.size(); ++i) out.insert(out.end(), {idx[0], idx[i], idx[i + 1]});
}

SDL_Color toSdl(Color c) {
    auto b = [](float v) { return static_cast<Uint8>(std::lround(Mathf::clamp01(v) * 255.f)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

// ---------------------------------------------------------------------------------------------
// Painter

class SdlPainter final : public Painter {
public:
    SdlPainter(SDL_Renderer* r, FontSet& fonts, const TextMetrics& metrics) : r_(r), fonts_(fonts), metrics_(metrics) {}
    ~SdlPainter() override { clearTextCache(); }
    SdlPainter(const SdlPainter&) = delete;
    SdlPainter& operator=(const SdlPainter&) = delete;

    void begin(Vector2 size) {
        size_ = size;
        clips_.clear();
        SDL_RenderSetClipRect(r_, nullptr);
        ++frame_;
        if (frame_ % 120 == 0) evictText();
    }

    void fillRect(const Rect& rect, Color c, float rotation, std::optional<Vector2> pivot) override {
        if (c.a <= 0 || rect.width <= 0 || rect.height <= 0) return;
        if (rotation == 0) {
            // Upright: SDL's own rectangle fill, much cheaper than triangles in software.
            const SDL_Color col = toSdl(c);
            SDL_SetRenderDrawColor(r_, col.r, col.g, col.b, col.a);
            const SDL_FRect f{rect.x, sdlY(rect.yMax()), rect.width, rect.height};
            SDL_RenderFillRectF(r_, &f);
            return;
        }
        Vector2 q[4];
        rotatedCorners(rect, rotation, pivot.value_or(rect.center()), q);
        const int tri[6] = {0, 1, 2, 0, 2, 3};
        geometry(q, 4, tri, 6, c);
    }

    void fillRoundedRect(const Rect& rect, float radius, Color c, float rotation, std::optional<Vector2> pivot) override {
        if (c.a <= 0 || rect.width <= 0 || rect.height <= 0) return;
        const float rad = std::min({radius, rect.width / 2, rect.height / 2});
        if (rad < 0.5f) return fillRect(rect, c, rotation, pivot);
        const int seg = std::clamp(static_cast<int>(rad / 3), 3, 16);
        // Corner centres, counter-clockwise from the bottom-right.
        const Vector2 centres[4] = {{rect.xMax() - rad, rect.yMin() + rad}, {rect.xMax() - rad, rect.yMax() - rad},
                                    {rect.xMin() + rad, rect.yMax() - rad}, {rect.xMin() + rad, rect.yMin() + rad}};
        if (rotation == 0 && c.a >= 1) {
            // Upright and opaque: a cross of rectangles and four corner fans. The rectangles reach a
            // pixel into the fans: SDL fills rectangles and triangles by different rules, and opaque
            // overlap is invisible where a crack would not be.
            const float o = std::min(1.f, rad);
            fillRect({rect.x + rad - o, rect.y, rect.width - 2 * (rad - o), rect.height}, c, 0, {});
            fillRect({rect.x, rect.y + rad - o, rad, rect.height - 2 * (rad - o)}, c, 0, {});
            fillRect({rect.xMax() - rad, rect.y + rad - o, rad, rect.height - 2 * (rad - o)}, c, 0, {});
            for (int k = 0; k < 4; ++k) {
                pts_.clear();
                pts_.push_back(centres[k]);
                cornerArc(centres[k], rad, k, seg, pts_);
                fan(pts_, c);
            }
            return;
        }
        pts_.clear();
        for (int k = 0; k < 4; ++k) cornerArc(centres[k], rad, k, seg, pts_);
        if (rotation != 0) {
            const Vector2 pv = pivot.value_or(rect.center());
            const float a = rotation * Mathf::Deg2Rad, ca = std::cos(a), sa = std::sin(a);
            for (auto& p : pts_) p = rotateAbout(p, pv, ca, sa);
        }
        fan(pts_, c);
    }

    void fillCircle(Vector2 o, float radius, Color c) override {
        if (c.a <= 0 || radius <= 0) return;
        const int n = std::clamp(static_cast<int>(radius * 0.7f), 10, 96);
        pts_.clear();
        for (int i = 0; i < n; ++i) {
            const float t = 2 * Mathf::PI * static_cast<float>(i) / static_cast<float>(n);
            pts_.push_back({o.x + radius * std::cos(t), o.y + radius * std::sin(t)});
        }
        fan(pts_, c);
    }

    void fillPolygon(std::span<const Vector2> points, Color c) override {
        if (c.a <= 0 || points.size() < 3) return;
        triangulate(points, idx_);
        geometry(points.data(), static_cast<int>(points.size()), idx_.data(), static_cast<int>(idx_.size()), c);
    }

    void drawLine(Vector2 a, Vector2 b, float width, Color c) override {
        if (c.a <= 0) return;
        const Vector2 d = b - a;
        const float len = d.magnitude();
        if (len < 1e-4f) return;
        const Vector2 nrm = Vector2{-d.y, d.x} / len * (std::max(width, 1.f) / 2);
        const Vector2 q[4] = {a - nrm, b - nrm, b + nrm, a + nrm};
        const int tri[6] = {0, 1, 2, 0, 2, 3};
        geometry(q, 4, tri, 6, c);
    }

    void drawText(std::string_view text, const Rect& box, const TextStyle& st) override {
        if (text.empty() || st.color.a <= 0 || st.pixelSize <= 0 || !std::isfinite(st.pixelSize)) return;
        const LineMetrics lm = metrics_.line(st.pixelSize, st.bold);
        int lines = 1;
        for (char ch : text) lines += ch == '\n';
        const float total = lm.height * static_cast<float>(lines);
        float top = box.yMax();
        if (st.alignV == TextAlignV::Middle) top = box.center().y + total / 2;
        else if (st.alignV == TextAlignV::Bottom) top = box.yMin() + total;
        size_t start = 0;
        for (int i = 0; i < lines; ++i) {
            const size_t nl = text.find('\n', start);
            const std::string_view one = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
            start = nl == std::string_view::npos ? text.size() : nl + 1;
            if (one.empty()) continue;
            const float w = metrics_.lineWidth(one, st.pixelSize, st.bold);
            float x = box.xMin();
            if (st.alignH == TextAlignH::Center) x = box.center().x - w / 2;
            else if (st.alignH == TextAlignH::Right) x = box.xMax() - w;
            const float lineTop = top - lm.height * static_cast<float>(i);
            textLine(one, x, lineTop, w, lm, st);
        }
    }

    void drawImage(const Sprite& sprite, const Rect& rect, const ImageStyle& style) override {
        paintSprite(*this, sprite, rect, style);
    }

    void pushClip(const Rect& rect) override {
        SDL_Rect c = toSdlRect(rect);
        if (!clips_.empty()) {
            SDL_Rect both;
            if (!SDL_IntersectRect(&clips_.back(), &c, &both)) both = {0, 0, 0, 0};
            c = both;
        }
        clips_.push_back(c);
        applyClip();
    }

    void popClip() override {
        if (clips_.empty()) return;  // unbalanced: ignore rather than corrupt the stack
        clips_.pop_back();
        applyClip();
    }

    Vector2 size() const override { return size_; }

private:
    struct CachedText {
        SDL_Texture* tex = nullptr;
        int w = 0, h = 0;
        uint64_t used = 0;
    };

    float sdlY(float y) const { return size_.y - y; }

    // The quarter circle of corner k (0 bottom-right, then counter-clockwise), appended to `out`.
    static void cornerArc(Vector2 centre, float rad, int k, int seg, std::vector<Vector2>& out) {
        const float start = -90.f + 90.f * static_cast<float>(k);
        for (int i = 0; i <= seg; ++i) {
            const float a = (start + 90.f * static_cast<float>(i) / static_cast<float>(seg)) * Mathf::Deg2Rad;
            out.push_back({centre.x + rad * std::cos(a), centre.y + rad * std::sin(a)});
        }
    }

    SDL_Rect toSdlRect(const Rect& r) const {
        const int x0 = static_cast<int>(std::floor(r.xMin())), x1 = static_cast<int>(std::ceil(r.xMax()));
        const int y0 = static_cast<int>(std::floor(sdlY(r.yMax()))), y1 = static_cast<int>(std::ceil(sdlY(r.yMin())));
        return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }

    void applyClip() {
        if (clips_.empty()) {
            SDL_RenderSetClipRect(r_, nullptr);
            return;
        }
        SDL_Rect c = clips_.back();
        if (c.w <= 0 || c.h <= 0) c = {-10, -10, 1, 1};  // nothing visible (an empty rect means "no clip" to SDL)
        SDL_RenderSetClipRect(r_, &c);
    }

    void geometry(const Vector2* pts, int n, const int* indices, int count, Color c) {
        verts_.resize(static_cast<size_t>(n));
        const SDL_Color col = toSdl(c);
        for (int i = 0; i < n; ++i) verts_[static_cast<size_t>(i)] = {{pts[i].x, sdlY(pts[i].y)}, col, {0, 0}};
        SDL_RenderGeometry(r_, nullptr, verts_.data(), n, indices, count);
    }

    void fan(const std::vector<Vector2>& pts, Color c) {
        idx_.clear();
        for (int i = 1; i + 1 < static_cast<int>(pts.size()); ++i) idx_.insert(idx_.end(), {0, i, i + 1});
        geometry(pts.data(), static_cast<int>(pts.size()), idx_.data(), static_cast<int>(idx_.size()), c);
    }

    void textLine(std::string_view text, float x, float lineTop, float width, const LineMetrics& lm, const TextStyle& st) {
        const int size = FontSet::wholeSize(st.pixelSize);
        TTF_Font* font = fonts_.font(size, st.bold);
        if (!font) {
            // No font: a bar where the text would be, so the layout still shows.
            fillRect({x, lineTop - lm.ascent * 0.8f, width, lm.ascent * 0.6f}, st.color.withAlpha(st.color.a * 0.5f), 0, {});
            return;
        }
        CachedText* t = cached(text, size, st.bold, font);
        if (!t || !t->tex) return;
        const SDL_Color col = toSdl(st.color);
        SDL_SetTextureColorMod(t->tex, col.r, col.g, col.b);
        SDL_SetTextureAlphaMod(t->tex, col.a);
        const float k = st.pixelSize / static_cast<float>(size);
        const SDL_FRect dst{x, sdlY(lineTop), static_cast<float>(t->w) * k, static_cast<float>(t->h) * k};
        SDL_RenderCopyF(r_, t->tex, nullptr, &dst);
    }

    CachedText* cached(std::string_view text, int size, bool bold, TTF_Font* font) {
        std::string key(text);
        key += '\x1f';
        key += std::to_string(size * 2 + (bold ? 1 : 0));
        auto it = texts_.find(key);
        if (it == texts_.end()) {
            CachedText ct;
            const std::string s(text);
            if (SDL_Surface* surf = TTF_RenderUTF8_Blended(font, s.c_str(), SDL_Color{255, 255, 255, 255})) {
                ct.tex = SDL_CreateTextureFromSurface(r_, surf);
                ct.w = surf->w;
                ct.h = surf->h;
                SDL_FreeSurface(surf);
                if (ct.tex) SDL_SetTextureBlendMode(ct.tex, SDL_BLENDMODE_BLEND);
            }
            it = texts_.emplace(std::move(key), ct).first;
        }
        it->second.used = frame_;
        return &it->second;
    }

    // Texts not drawn for a few seconds are let go (counters change their text every frame).
    void evictText() {
        for (auto it = texts_.begin(); it != texts_.end();) {
            if (frame_ - it->second.used > 120) {
                if (it->second.tex) SDL_DestroyTexture(it->second.tex);
                it = texts_.erase(it);
            } else {
                ++it;
            }
        }
    }

    void clearTextCache() {
        for (auto& [k, t] : texts_)
            if (t.tex) SDL_DestroyTexture(t.tex);
        texts_.clear();
    }

    SDL_Renderer* r_;
    FontSet& fonts_;
    const TextMetrics& metrics_;
    Vector2 size_{};
    std::vector<SDL_Rect> clips_;
    std::vector<SDL_Vertex> verts_;
    std::vector<Vector2> pts_;
    std::vector<int> idx_;
    std::unordered_map<std::string, CachedText> texts_;
    uint64_t frame_ = 0;
};

// ---------------------------------------------------------------------------------------------
// Backend

class SdlBackend final : public RenderBackend {
public:
    ~SdlBackend() override {
        if (sizeToken_) Screen::sizeChanged().remove(sizeToken_);
        painter_.reset();
        fonts_.reset();
        // A window whose display is gone is left as it is: closing it would wait on the dead
        // connection for ever. The process is about to end, which frees it all.
        const bool keepWindow = window_ && g_displayLost;
        if (renderer_ && !keepWindow) SDL_DestroyRenderer(renderer_);
        if (window_ && !keepWindow) SDL_DestroyWindow(window_);
        if (surface_) SDL_FreeSurface(surface_);
        if (ttf_) TTF_Quit();
        if (window_ && !keepWindow) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    static std::unique_ptr<SdlBackend> window(const render::WindowOptions& o) {
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");  // a touch screen drives the single pointer
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            std::fprintf(stderr, "vessim: cannot start SDL video: %s\n", SDL_GetError());
            return nullptr;
        }
        std::unique_ptr<SdlBackend> b(new SdlBackend());
        Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | (o.resizable ? SDL_WINDOW_RESIZABLE : 0);
        b->window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      std::max(1, o.width), std::max(1, o.height), flags);
        if (!b->window_) {
            std::fprintf(stderr, "vessim: cannot open a window: %s\n", SDL_GetError());
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
            return nullptr;
        }
        const Uint32 vsync = o.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
        b->renderer_ = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_ACCELERATED | vsync);
        if (!b->renderer_) b->renderer_ = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_SOFTWARE);
        if (!b->renderer_) {
            std::fprintf(stderr, "vessim: cannot create a renderer: %s\n", SDL_GetError());
            return nullptr;
        }
        SDL_SetWindowMinimumSize(b->window_, 180, 180);  // small, either way up
        watchDisplay(b->window_);
        if (!b->finish("window")) return nullptr;
        // The game turning the screen (an orientation swap, a simulated device) resizes the window.
        SdlBackend* raw = b.get();
        b->sizeToken_ = Screen::sizeChanged().add([raw](int32_t w, int32_t h) { raw->resizeTo(w, h); });
        return b;
    }

    static std::unique_ptr<SdlBackend> offscreen(int w, int h) {
        std::unique_ptr<SdlBackend> b(new SdlBackend());
        b->surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::clamp(w, 1, 8192), std::clamp(h, 1, 8192), 32,
                                                     SDL_PIXELFORMAT_ARGB8888);
        if (!b->surface_) {
            std::fprintf(stderr, "vessim: cannot make a %d x %d picture: %s\n", w, h, SDL_GetError());
            return nullptr;
        }
        b->renderer_ = SDL_CreateSoftwareRenderer(b->surface_);
        if (!b->renderer_) {
            std::fprintf(stderr, "vessim: cannot create a software renderer: %s\n", SDL_GetError());
            return nullptr;
        }
        return b->finish("offscreen") ? std::move(b) : nullptr;
    }

    const char* name() const override { return name_; }

    void beginFrame(Color bg) override {
        if (lostWindow()) return;
        SDL_RenderSetClipRect(renderer_, nullptr);
        const SDL_Color c = toSdl(bg);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
        SDL_RenderClear(renderer_);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        painter_->begin(outputSize());
    }

    Painter& painter() override { return *painter_; }

    void endFrame() override {
        if (lostWindow()) return;
        SDL_RenderSetClipRect(renderer_, nullptr);
        if (window_) {
            if (!pendingShot_.empty()) {
                writeWindowPicture(pendingShot_);
                pendingShot_.clear();
            }
            SDL_RenderPresent(renderer_);
        } else {
            SDL_RenderFlush(renderer_);
        }
        frameDone_ = true;
    }

    const TextMetrics& metrics() const override { return *metrics_; }

    Vector2 outputSize() const override {
        int w = 1, h = 1;
        if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w < 1 || h < 1) return {1, 1};
        return {static_cast<float>(w), static_cast<float>(h)};
    }

    bool saveScreenshot(const fs::path& file) override {
        if (window_) {
            // The window's last frame is gone once presented: the next one is written instead.
            pendingShot_ = file;
            return true;
        }
        if (!frameDone_) {
            std::fprintf(stderr, "vessim: no frame drawn yet: %s not written\n", file.string().c_str());
            return false;
        }
        return writePng(surface_, file);
    }

    SDL_Window* sdlWindow() const { return window_; }

    // A screen size in pixels asked for by the game: the window takes it (in its own points).
    void resizeTo(int32_t w, int32_t h) {
        if (!window_) return;
        const Vector2 out = outputSize();
        if (static_cast<int32_t>(out.x) == w && static_cast<int32_t>(out.y) == h) return;
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        const float kx = ww > 0 ? static_cast<float>(ww) / out.x : 1.f, ky = wh > 0 ? static_cast<float>(wh) / out.y : 1.f;
        SDL_SetWindowSize(window_, std::max(1, static_cast<int>(std::lround(static_cast<float>(w) * kx))),
                          std::max(1, static_cast<int>(std::lround(static_cast<float>(h) * ky))));
    }

private:
    SdlBackend() = default;

    bool lostWindow() const { return window_ && g_displayLost; }

    bool finish(const char* name) {
        name_ = name;
        if (TTF_Init() != 0) {
            std::fprintf(stderr, "vessim: cannot start SDL_ttf: %s\n", TTF_GetError());
            return false;
        }
        ttf_ = true;
        fonts_ = std::make_unique<FontSet>();
        metrics_ = std::make_unique<TtfMetrics>(*fonts_);
        painter_ = std::make_unique<SdlPainter>(renderer_, *fonts_, *metrics_);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        return true;
    }

    static bool writePng(SDL_Surface* s, const fs::path& file) {
        std::error_code ec;
        if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
        if (IMG_SavePNG(s, file.string().c_str()) != 0) {
            std::fprintf(stderr, "vessim: cannot write %s: %s\n", file.string().c_str(), IMG_GetError());
            return false;
        }
        return true;
    }

    void writeWindowPicture(const fs::path& file) {
        const Vector2 size = outputSize();
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.x), static_cast<int>(size.y), 32,
                                                        SDL_PIXELFORMAT_ARGB8888);
        if (!s) return;
        if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0)
            writePng(s, file);
        else
            std::fprintf(stderr, "vessim: cannot read the window's picture: %s\n", SDL_GetError());
        SDL_FreeSurface(s);
    }

    const char* name_ = "sdl";
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool ttf_ = false;
    bool frameDone_ = false;
    fs::path pendingShot_;
    Signal<int32_t, int32_t>::Token sizeToken_ = 0;
    std::unique_ptr<FontSet> fonts_;
    std::unique_ptr<TtfMetrics> metrics_;
    std::unique_ptr<SdlPainter> painter_;
};

}  // namespace

namespace render {

std::unique_ptr<RenderBackend> createWindow(const WindowOptions& options) { return SdlBackend::window(options); }
std::unique_ptr<RenderBackend> createOffscreen(int width, int height) { return SdlBackend::offscreen(width, height); }

bool displayLost() { return g_displayLost; }

int pollEvents(const std::function<void(const SDL_Event&)>& handler) {
    if (!SDL_WasInit(SDL_INIT_EVENTS) || g_displayLost) return 0;
    int n = 0;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        ++n;
        // The drawable size after a resize (by the user or by resizeTo) is the screen's size.
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            if (auto* sdl = dynamic_cast<SdlBackend*>(installed()); sdl && sdl->sdlWindow()) {
                const Vector2 out = sdl->outputSize();
                Screen::setSize(static_cast<int32_t>(out.x), static_cast<int32_t>(out.y));
            }
        }
        if (handler) handler(e);
    }
    return n;
}

Vector2 windowToScreen(float x, float y) {
    const Vector2 out = screenSize();
    auto* sdl = dynamic_cast<SdlBackend*>(installed());
    float sx = 1, sy = 1;
    if (sdl && sdl->sdlWindow()) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(sdl->sdlWindow(), &ww, &wh);
        if (ww > 0 && wh > 0) {
            sx = out.x / static_cast<float>(ww);
            sy = out.y / static_cast<float>(wh);
        }
    }
    return {x * sx, out.y - y * sy};
}

}  // namespace render
}  // namespace engine
