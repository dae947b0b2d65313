/*
 * Resizes the image once to cover its parent, reading the parent's size when the fit runs rather
 * than on enable.
 */
#include "Kestrum/UI/ImageSizeFitterLocal.h"

#include "engine/ui/RectTransform.h"

void ImageSizeFitterLocal::awake() {
    if (!image) image = getComponent<engine::Image>();
}

void ImageSizeFitterLocal::onEnable() {
    if (fitDelayed) startRoutine(fitRoutine());
    else fit();
}

engine::Routine ImageSizeFitterLocal::fitRoutine() {
    co_await engine::nextFrame();
    co_await engine::nextFrame();
    fit();
}

void ImageSizeFitterLocal::fit() {
    if (isFitted) return;
    engine::Image* img = image.get();
    if (!img) return;
    const engine::Rect sr = img->sprite().rect();
    if (!(sr.width > 0.f && sr.height > 0.f)) return;
    engine::RectTransform* rt = img->rectTransform();
    const engine::RectTransform* parent = rt ? engine::RectTransform::cast(rt->parent()) : nullptr;
    if (!parent) return;
    // Set only once a sprite size and a parent are found, so a failed attempt can be repeated at
    // the next enable.
    isFitted = true;
    const float a = sr.width / sr.height;
    const float pw = parent->sizeDelta().x, ph = parent->sizeDelta().y;
    // Covering the parent means comparing with the parent's own shape, whatever the screen's is.
    const float parentAspect = ph > 0.f ? pw / ph : 0.f;
    // A square sprite in a 400 by 200 parent (aspect 2 against 1) becomes 400 by 400; a 300 by 100
    // sprite (aspect 3) becomes 600 by 200.
    if (parentAspect > a) rt->setSizeDelta({pw, pw / a});
    else rt->setSizeDelta({a * ph, ph});
}
