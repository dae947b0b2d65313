#include "Game/Day/FieldFrame.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {

// The lowest and highest screen rows (pixels from the bottom) a widget covers.
bool screenRows(const engine::GameObject* go, float& low, float& high) {
    auto* rect = go ? engine::RectTransform::cast(go->transform()) : nullptr;
    if (!rect) return false;
    engine::Vector3 corners[4];
    rect->getWorldCorners(corners);
    const engine::Camera* camera = engine::Canvas::eventCameraOf(go);
    const float a = engine::Canvas::worldToScreenPoint(camera, corners[0]).y;
    const float b = engine::Canvas::worldToScreenPoint(camera, corners[2]).y;
    low = std::min(a, b);
    high = std::max(a, b);
    return true;
}

}  // namespace

void FieldFrame::fit() {
    engine::Camera* camera = getComponent<engine::Camera>();
    if (!camera || fieldTop <= fieldBottom) return;
    const float screen = static_cast<float>(camera->pixelHeight());
    float freeTop = screen, freeBottom = 0.f;
    for (const auto& w : topBand) {
        float low = 0, high = 0;
        if (screenRows(w.get(), low, high)) freeTop = std::min(freeTop, low);
    }
    for (const auto& w : bottomBand) {
        float low = 0, high = 0;
        if (screenRows(w.get(), low, high)) freeBottom = std::max(freeBottom, high);
    }
    if (screen <= 0 || freeTop - freeBottom <= 1.f) return;  // no layout yet, or a screen with no room at all

    const float span = fieldTop - fieldBottom;
    const float size = std::max(baseSize, span * screen / (2 * (freeTop - freeBottom)));
    const float unitsPerPixel = 2 * size / screen;
    // The camera's y keeps the field's bottom above the lower band and its top below the upper one;
    // of the heights that do both, the one nearest the usual centre.
    const float lowest = fieldTop + size - freeTop * unitsPerPixel;
    const float highest = fieldBottom + size - freeBottom * unitsPerPixel;
    const float y = std::clamp(0.f, lowest, std::max(lowest, highest));
    camera->setOrthographicSize(size);
    engine::Vector3 p = transform()->position();
    p.y = y;
    transform()->setPosition(p);
}
