#include "Game/Shared/FieldFrame.h"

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

// The free rows between the bands, and the camera's y that frames the field in them at `size`: of
// the heights that keep the field's bottom above the lower band and its top below the upper one,
// the one nearest the usual centre.
struct FreeRows {
    float top = 0, bottom = 0, screen = 0;
    float yFor(const FieldFrame& f, float size) const {
        const float unitsPerPixel = 2 * size / screen;
        const float lowest = f.fieldTop + size - top * unitsPerPixel;
        const float highest = f.fieldBottom + size - bottom * unitsPerPixel;
        return std::clamp(f.centreY, lowest, std::max(lowest, highest));
    }
};

std::optional<FreeRows> freeRows(const FieldFrame& f, const engine::Camera& camera) {
    FreeRows rows;
    rows.screen = static_cast<float>(camera.pixelHeight());
    rows.top = rows.screen;
    for (const auto& w : f.topBand) {
        float low = 0, high = 0;
        if (screenRows(w.get(), low, high)) rows.top = std::min(rows.top, low);
    }
    for (const auto& w : f.bottomBand) {
        float low = 0, high = 0;
        if (screenRows(w.get(), low, high)) rows.bottom = std::max(rows.bottom, high);
    }
    if (rows.screen <= 0 || rows.top - rows.bottom <= 1.f) return std::nullopt;  // no layout yet, or no room at all
    return rows;
}

}  // namespace

std::optional<FieldFrame::Placement> FieldFrame::placement() const {
    const engine::Camera* camera = getComponent<engine::Camera>();
    if (!camera || fieldTop <= fieldBottom) return std::nullopt;
    const std::optional<FreeRows> rows = freeRows(*this, *camera);
    if (!rows) return std::nullopt;
    const float span = fieldTop - fieldBottom;
    Placement p;
    p.size = std::max(baseSize, span * rows->screen / (2 * (rows->top - rows->bottom)));
    p.y = rows->yFor(*this, p.size);
    return p;
}

float FieldFrame::restingY() const {
    const engine::Camera* camera = getComponent<engine::Camera>();
    if (!camera) return centreY;
    const std::optional<FreeRows> rows = fieldTop > fieldBottom ? freeRows(*this, *camera) : std::nullopt;
    return rows ? rows->yFor(*this, camera->orthographicSize()) : centreY;
}

void FieldFrame::fit() {
    engine::Camera* camera = getComponent<engine::Camera>();
    const std::optional<Placement> p = placement();
    if (!camera || !p) return;
    camera->setOrthographicSize(p->size);
    if (!holdsPosition) return;
    engine::Vector3 at = transform()->position();
    at.y = p->y;
    transform()->setPosition(at);
}
