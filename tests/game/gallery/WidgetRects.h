#pragma once
// Where a page's named widgets stand on the screen, and a check that none covers another: what a
// player sees as one widget sliding under the next.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace gallery {

// The named widgets of a page, as the player sees them: each shown one's rectangle on the screen.
struct Widget {
    std::string name;
    engine::Rect rect;
};
inline engine::Rect screenRect(const engine::GameObject* go) {
    engine::Vector3 c[4];
    engine::RectTransform::cast(go->transform())->getWorldCorners(c);
    engine::Camera* camera = engine::Canvas::eventCameraOf(go);
    const engine::Vector2 a = engine::Canvas::worldToScreenPoint(camera, c[0]);
    const engine::Vector2 b = engine::Canvas::worldToScreenPoint(camera, c[2]);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}
// A world sprite's rectangle on the screen, in the pixels of the widgets' rectangles (seen through
// the main camera).
inline engine::Rect worldScreenRect(const engine::SpriteRenderer* r) {
    const engine::Camera* camera = engine::Camera::main();
    const engine::Rect local = r->localBounds();
    const engine::Vector3 a = camera->worldToScreenPoint(r->transform()->transformPoint({local.x, local.y, 0.f}));
    const engine::Vector3 b = camera->worldToScreenPoint(r->transform()->transformPoint({local.xMax(), local.yMax(), 0.f}));
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}
inline std::vector<Widget> shownWidgets(engine::GameObject* root, const std::vector<std::string>& paths) {
    std::vector<Widget> out;
    for (const std::string& path : paths) {
        engine::Transform* t = root->transform()->find(path);
        EXPECT_NE(t, nullptr) << path;
        if (!t || !t->gameObject()->activeInHierarchy()) continue;
        if (auto* group = t->gameObject()->getComponent<engine::CanvasGroup>(); group && group->alpha() < 0.05f) continue;
        out.push_back({path, screenRect(t->gameObject())});
    }
    return out;
}

// No two of the widgets cover each other (a pixel of rounding aside), and each lies within `screen`.
inline void expectApart(const std::vector<Widget>& widgets, const engine::Rect& screen, const std::string& shot) {
    constexpr float kSlack = 1.f;  // screen pixels
    for (size_t i = 0; i < widgets.size(); ++i) {
        const engine::Rect& a = widgets[i].rect;
        if (widgets[i].name.find("/Box") == std::string::npos) {  // a stage box may slide out at the sides
            EXPECT_TRUE(a.xMin() >= screen.xMin() - kSlack && a.xMax() <= screen.xMax() + kSlack && a.yMin() >= screen.yMin() - kSlack &&
                        a.yMax() <= screen.yMax() + kSlack)
                << shot << ": " << widgets[i].name << " leaves the picture";
        }
        for (size_t j = i + 1; j < widgets.size(); ++j) {
            const engine::Rect& b = widgets[j].rect;
            const float w = std::min(a.xMax(), b.xMax()) - std::max(a.xMin(), b.xMin());
            const float hgt = std::min(a.yMax(), b.yMax()) - std::max(a.yMin(), b.yMin());
            EXPECT_FALSE(w > kSlack && hgt > kSlack) << shot << ": " << widgets[i].name << " overlaps " << widgets[j].name
                << " (" << a.x << "," << a.y << " " << a.width << "x" << a.height << " and " << b.x << "," << b.y << " " << b.width << "x" << b.height << ")";
        }
    }
}

}  // namespace gallery
