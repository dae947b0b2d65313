/*
 * Resizes the image once to cover the screen, normally after a one-frame wait started on enable.
 */
#include "Kestrum/UI/ImageSizeFitter.h"

#include "Helper/Device.h"
#include "engine/ui/RectTransform.h"

void ImageSizeFitter::awake() {
    if (!image) image = getComponent<engine::Image>();
}

void ImageSizeFitter::onEnable() {
    if (fitDelayed) startRoutine(fitRoutine());
    else fit();
}

engine::Routine ImageSizeFitter::fitRoutine() {
    co_await engine::nextFrame();
    fit();
    co_await engine::nextFrame();
}

void ImageSizeFitter::fit() {
    if (isFitted) return;
    engine::Image* img = image.get();
    if (!img) return;
    const engine::Rect sr = img->sprite().rect();
    // Without a usable sprite size nothing is marked as fitted, so a later enable tries again.
    if (!(sr.width > 0.f && sr.height > 0.f)) return;
    isFitted = true;
    const float a = sr.width / sr.height;
    engine::RectTransform* rt = img->rectTransform();
    if (!rt) return;
    // For a sprite aspect of 0.5 on a screen of 0.6, the width is matched and the height becomes
    // twice that width, more than the screen needs.
    if (Device::screenAspect > a) rt->setSizeDelta({Device::matchedHeightWidth, Device::matchedHeightWidth / a});
    else rt->setSizeDelta({a * Device::matchedHeightHeight, Device::matchedHeightHeight});
}
