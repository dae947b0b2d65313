/*
 * After each frame's updates, measures the listed HUD widgets in screen pixels and keeps the
 * largest room needed at each edge. Those four maxima last from frame to frame until the screen
 * size changes, and are handed to the camera's limiter in world units. It needs a Camera and a
 * CameraAreaLimiter on its own object.
 */
#include "Game/Night/NightCameraFrame.h"

#include <algorithm>
#include <string_view>

#include "Kestrum/Utility/CameraAreaLimiter.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace {

enum class Edge { Left, Right, Bottom, Top };

// The HUD's widgets that stand along an edge of the screen, by the edge they cover.
struct Framing {
    std::string_view widget;
    Edge edge;
};
// Widgets are matched by object name, so renaming one in the HUD drops it from the measuring
// without an error. No entry uses Bottom, so that inset stays 0.
constexpr Framing FRAMING[] = {
    {"IngameGold", Edge::Top},   {"SurvivalMapTimer", Edge::Top}, {"IngameEnergy", Edge::Top},   {"EndlessTimer", Edge::Top},
    {"ReaperLevel", Edge::Top},  {"PlayerShortcut", Edge::Left},  {"DoorHpEndless", Edge::Left}, {"PropRepair", Edge::Right},
    {"PropShield", Edge::Right}, {"PropStun", Edge::Right},       {"BossShortcut", Edge::Right},
};

// Searches depth first and returns the first match; `t` itself is not compared.
engine::GameObject* findBelow(engine::Transform* t, std::string_view name) {
    for (engine::Transform* child : t->children()) {
        if (child->gameObject()->name() == name) return child->gameObject();
        if (engine::GameObject* found = findBelow(child, name)) return found;
    }
    return nullptr;
}

// The screen rectangle of what the widget draws (its shown pictures and texts), or none.
bool drawnRect(engine::GameObject* widget, engine::Rect& out) {
    if (!widget->activeInHierarchy()) return false;
    bool any = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (engine::Graphic* graphic : widget->getComponentsInChildren<engine::Graphic>()) {
        // Nearly transparent graphics (alpha below 0.05) take no room, so an invisible touch area
        // does not widen the frame.
        if (!graphic->isActiveAndEnabled() || graphic->color().a < 0.05f) continue;
        auto* rt = engine::RectTransform::cast(graphic->transform());
        if (!rt) continue;
        engine::Vector3 c[4];
        rt->getWorldCorners(c);
        const engine::Camera* camera = engine::Canvas::eventCameraOf(graphic->gameObject());
        const engine::Vector2 a = engine::Canvas::worldToScreenPoint(camera, c[0]);
        // Corners 0 and 2 are opposite ones, enough for an upright rectangle; the min and max
        // below put them in order even when the widget is mirrored.
        const engine::Vector2 b = engine::Canvas::worldToScreenPoint(camera, c[2]);
        const float lx = std::min(a.x, b.x), hx = std::max(a.x, b.x), ly = std::min(a.y, b.y), hy = std::max(a.y, b.y);
        if (!any)
            x0 = lx, y0 = ly, x1 = hx, y1 = hy;
        else
            x0 = std::min(x0, lx), y0 = std::min(y0, ly), x1 = std::max(x1, hx), y1 = std::max(y1, hy);
        any = true;
    }
    if (any) out = {x0, y0, x1 - x0, y1 - y0};
    return any;
}

}  // namespace

void NightCameraFrame::lateUpdate() {
    auto* camera = getComponent<engine::Camera>();
    auto* limiter = getComponent<CameraAreaLimiter>();
    if (!camera || !limiter) return;
    const int32_t w = engine::Screen::width(), h = engine::Screen::height();
    // Maxima measured on another screen size mean nothing here, so they start again from 0.
    if (w != screenWidth_ || h != screenHeight_) {
        screenWidth_ = w, screenHeight_ = h;
        left_ = right_ = bottom_ = top_ = 0;
    }
    // The HUD may appear after the camera, so the search repeats each frame while the reference is
    // empty.
    if (!hud_) hud_ = engine::GameObject::find("NightHud");
    engine::GameObject* hud = hud_.get();
    if (!hud) return;
    const float width = static_cast<float>(w), height = static_cast<float>(h);
    for (const Framing& f : FRAMING) {
        engine::GameObject* widget = findBelow(hud->transform(), f.widget);
        engine::Rect r;
        if (!widget || !drawnRect(widget, r)) continue;
        switch (f.edge) {
            case Edge::Left:
                left_ = std::max(left_, r.xMax() + GAP);
                break;
            case Edge::Right:
                // Right and top are measured from the far side: on a 1920 pixel wide screen a
                // widget starting at x = 1800 needs 1920 - 1800 + 8 = 128 pixels.
                right_ = std::max(right_, width - r.xMin() + GAP);
                break;
            case Edge::Bottom:
                bottom_ = std::max(bottom_, r.yMax() + GAP);
                break;
            case Edge::Top:
                top_ = std::max(top_, height - r.yMin() + GAP);
                break;
        }
    }
    const float ppu = camera->pixelsPerUnit();
    // Guards the divisions below; written this way it also stops a NaN. The limiter then keeps its
    // earlier insets. At 64 pixels per unit, 128 pixels become 2 units.
    if (!(ppu > 0.f)) return;
    limiter->setInsets(left_ / ppu, right_ / ppu, bottom_ / ppu, top_ / ppu);
}
