/*
 * Ties a graphic to its UI node and runs the cross-fade of its renderer colour. crossFadeColor
 * either sets the colour at once or fills fade_ and joins the shared fading list; advanceFade then
 * moves the colour on by elapsed time and leaves the list at the end. A graphic is in that list
 * exactly while fade_.active is true, so the two must change together.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace engine {

const std::shared_ptr<const UiMaterial>& UiMaterial::greyscaleMaterial() {
    static const std::shared_ptr<const UiMaterial> m = std::make_shared<UiMaterial>(UiMaterial{"UI/Greyscale", true});
    return m;
}

void Graphic::onAttached() {
    UIBehaviour::onAttached();
    // The first graphic on a node keeps the slot, and the destructor clears it only for that
    // owner.
    if (UiNode* n = node(); n && !n->graphic) n->graphic = this;
}

Graphic::~Graphic() {
    if (UiNode* n = node(); n && n->graphic == this) n->graphic = nullptr;
    if (fade_.active) ui_detail::fadingGraphics().remove(this);
}

bool Graphic::hitTest(Vector2 localPoint) const {
    const RectTransform* rt = rectTransform();
    return rt && rt->rect().contains(localPoint);
}

Canvas* Graphic::canvas() const {
    Canvas* found = nullptr;
    // Climbs to the top without stopping early, so the outermost enabled canvas wins.
    for (const GameObject* g = gameObject(); g; g = g->parent()) {
        const auto* rt = RectTransform::cast(g->transform());
        if (rt && rt->uiNode().canvas && rt->uiNode().canvas->enabled()) found = rt->uiNode().canvas;
    }
    return found;
}

void Graphic::setRendererColor(Color c) {
    rendererColor_ = c;
    if (fade_.active) {
        fade_.active = false;
        ui_detail::fadingGraphics().remove(this);
    }
}

void Graphic::crossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB) {
    if (!useAlpha && !useRGB) return;
    Color to = target;
    if (!useRGB) to = rendererColor_.withAlpha(target.a);
    if (!useAlpha) to = Color(target.r, target.g, target.b, rendererColor_.a);
    // Written as a negated test so that NaN also lands here; advanceFade can then divide by the
    // duration.
    if (!(duration > 0) || !gameObject()->activeInHierarchy()) {
        setRendererColor(to);
        return;
    }
    const bool wasActive = fade_.active;
    // A fade started during another begins at the colour reached so far and is already in the
    // list.
    fade_ = Fade{true, ignoreTimeScale, useAlpha, useRGB, 0, duration, rendererColor_, to};
    if (!wasActive) {
        ui_detail::ensureSystems();
        ui_detail::fadingGraphics().add(this);
    }
}

void Graphic::crossFadeAlpha(float a, float duration, bool ignoreTimeScale) {
    crossFadeColor(Color(1, 1, 1, a), duration, ignoreTimeScale, true, false);
}

void Graphic::advanceFade(float scaledDt, float unscaledDt) {
    if (!fade_.active) return;
    fade_.elapsed += fade_.ignoreTimeScale ? unscaledDt : scaledDt;
    const float t = Mathf::clamp01(fade_.elapsed / fade_.duration);
    rendererColor_ = Color::lerp(fade_.from, fade_.to, t);
    if (t >= 1) {
        fade_.active = false;
        ui_detail::fadingGraphics().remove(this);
    }
}

}  // namespace engine
