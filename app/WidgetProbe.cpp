/*
 * Finds named widgets in the live scene and samples a saved picture of it at the places where they
 * stand. For each name the object is looked up, its corners are projected to a pixel rectangle,
 * and the most frequent colour inside is counted; a step that yields nothing ends the work for
 * that name alone. The scene must still be loaded and laid out as it was when the picture was
 * written, since positions come from the objects and only colours from the file.
 */
#include "WidgetProbe.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace vessim::app {
namespace {

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;  // from the picture's top left
};

// The widget's rectangle in picture pixels (screen pixels run from the bottom left).
std::optional<PixelRect> rectOf(const engine::GameObject* go, int pictureHeight) {
    const auto* rt = dynamic_cast<const engine::RectTransform*>(go->transform());
    if (!rt) return std::nullopt;
    engine::Vector3 corners[4];
    rt->getWorldCorners(corners);
    const engine::Camera* camera = engine::Canvas::eventCameraOf(go);
    // The bounds start inside out so that the first corner replaces all four. Taking the extremes
    // of every corner gives a rotated widget its upright bounding box.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const engine::Vector3& c : corners) {
        const engine::Vector2 s = engine::Canvas::worldToScreenPoint(camera, c);
        x0 = std::min(x0, s.x), x1 = std::max(x1, s.x);
        y0 = std::min(y0, s.y), y1 = std::max(y1, s.y);
    }
    PixelRect r;
    r.x = static_cast<int>(std::lround(x0));
    // The top edge is the largest screen y, so it is the one flipped: in a picture 960 high, a
    // widget from y 840 to 900 gets y = 60 and h = 60. Nothing is scaled, so screen and picture
    // must have the same size.
    r.y = pictureHeight - static_cast<int>(std::lround(y1));
    r.w = static_cast<int>(std::lround(x1 - x0));
    r.h = static_cast<int>(std::lround(y1 - y0));
    return r;
}

// The colour of most pixels inside `r` (a little inside its edges, where outlines and rounded
// corners are), as 0xRRGGBB; none when the rectangle is off the picture.
std::optional<uint32_t> dominantColour(SDL_Surface* s, PixelRect r) {
    // An 80 x 40 widget loses 5 pixels on each side; one with a side under 8 loses none.
    const int inset = std::min(r.w, r.h) / 8;
    const int xa = std::max(0, r.x + inset), xb = std::min(s->w, r.x + r.w - inset);
    const int ya = std::max(0, r.y + inset), yb = std::min(s->h, r.y + r.h - inset);
    // This also keeps `counts` from being empty, which the dereference at the end relies on.
    if (xa >= xb || ya >= yb) return std::nullopt;
    std::map<uint32_t, int> counts;
    for (int y = ya; y < yb; ++y) {
        // The pitch is in bytes and may include padding, so the row is found before the cast to
        // pixels.
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = xa; x < xb; ++x) ++counts[row[x] & 0xFFFFFFu];
    }
    // On a tie the lowest colour value wins, as the map is ordered by colour and the first maximum
    // is returned.
    return std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

// A widget by its name, or by a path from a named root ("PopupStory/ButtonStart") where the name
// alone is ambiguous; only one that is active counts.
const engine::GameObject* widgetNamed(const std::string& name) {
    const size_t slash = name.find('/');
    // Without a slash, `substr(0, npos)` is the whole name. Only the first slash splits, so
    // "A/B/C" looks for "B/C" under "A".
    const engine::GameObject* root = engine::GameObject::find(std::string_view(name).substr(0, slash));
    if (!root || slash == std::string::npos) return root;
    const engine::Transform* t = root->transform()->find(std::string_view(name).substr(slash + 1));
    const engine::GameObject* go = t ? t->gameObject() : nullptr;
    return go && go->activeInHierarchy() ? go : nullptr;
}

}  // namespace

bool probeWidgets(const std::filesystem::path& picture, const std::vector<std::string>& names) {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(IMG_Load(picture.string().c_str()),
                                                                          &SDL_FreeSurface);
    if (!loaded) {
        std::fprintf(stderr, "vessim: cannot read %s back: %s\n", picture.string().c_str(), IMG_GetError());
        return false;
    }
    // `dominantColour` reads each pixel as one 32-bit value with red, green and blue in the low 24
    // bits, so whatever format was loaded is converted first.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> argb(
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0), &SDL_FreeSurface);
    if (!argb) {
        std::fprintf(stderr, "vessim: cannot read the pixels of %s: %s\n", picture.string().c_str(), SDL_GetError());
        return false;
    }
    bool allFound = true;
    for (const std::string& name : names) {
        const engine::GameObject* go = widgetNamed(name);
        const std::optional<PixelRect> r = go ? rectOf(go, argb->h) : std::nullopt;
        const std::optional<uint32_t> colour = r ? dominantColour(argb.get(), *r) : std::nullopt;
        if (!colour) {
            std::fprintf(stderr, "vessim: no widget named '%s' on the screen\n", name.c_str());
            allFound = false;
            continue;
        }
        // The rectangle is printed unclipped: it may reach past the picture's edges, though only
        // pixels within them were counted.
        std::printf("widget %s %d %d %d %d #%06X\n", name.c_str(), r->x, r->y, r->w, r->h, static_cast<unsigned>(*colour));
    }
    std::fflush(stdout);
    return allFound;
}

}  // namespace vessim::app
