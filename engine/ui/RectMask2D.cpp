/*
 * Registers itself as the mask of its UI node and computes the clipping rectangles, in its own
 * space and in that of the root canvas.
 */
#include "engine/ui/RectMask2D.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiDraw.h"

namespace engine {

void RectMask2D::onAttached() {
    UIBehaviour::onAttached();
    // The first mask on an object keeps the slot; the destructor clears it only if it is still
    // this one.
    if (UiNode* n = node(); n && !n->mask) n->mask = this;
}

RectMask2D::~RectMask2D() {
    if (UiNode* n = node(); n && n->mask == this) n->mask = nullptr;
}

Rect RectMask2D::clipRect() const {
    const RectTransform* rt = rectTransform();
    if (!rt) return {};
    const Rect r = rt->rect();
    // Padding larger than the rectangle gives an empty clip, not a negative size.
    const float w = std::max(0.f, r.width - padding_.left - padding_.right);
    const float h = std::max(0.f, r.height - padding_.bottom - padding_.top);
    return {r.x + padding_.left, r.y + padding_.bottom, w, h};
}

Rect RectMask2D::canvasRect() const {
    const RectTransform* rt = rectTransform();
    if (!rt) return {};
    Canvas* canvas = nullptr;
    // The walk goes on to the top without stopping, so the outermost enabled canvas wins.
    for (GameObject* g = gameObject(); g; g = g->parent())
        if (auto* c = g->getComponent<Canvas>(); c && c->enabled()) canvas = c;
    if (!canvas || !canvas->rectTransform()) return rt->rect();
    const Affine2D toCanvas = canvas->rectTransform()->localToWorld().inverse() * rt->localToWorld();
    return ui_detail::screenBounds(toCanvas, rt->rect());
}

}  // namespace engine
