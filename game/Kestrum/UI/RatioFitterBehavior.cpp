/*
 * Checks for changes on enabling and on each update, and recomputes the placement only when
 * something differs. checkChanges compares the sprite flag, the entries and the screen size with
 * remembered copies and sets isDirty; SetByRatio then picks two neighbouring entries, blends them
 * at currRatio and writes the result to the transform and, if wanted, the sprite.
 */
#include "Kestrum/UI/RatioFitterBehavior.h"

#include <algorithm>

#include "engine/platform/Screen.h"

// No earlier copy counts as different, so a new entry gets applied. Positions may differ by less
// than 1e-5 in distance (1e-10 squared); ratio and scale must match exactly.
bool RatioToImage::IsEqual(const RatioToImage* o) const {
    if (!o) return false;
    const engine::Vector3 d = lPosition - o->lPosition;
    return sprite == o->sprite && ratio == o->ratio && lScale == o->lScale && d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f;
}

void AspectRatioBehavior::step() {
    checkChanges();
    if (isDirty) SetByRatio();
}

void AspectRatioBehavior::checkChanges() {
    isDirty = false;
    if (updateSprites != updateSpritesOld) {
        updateSpritesOld = updateSprites;
        isDirty = true;
        return;
    }
    if (ratiosOld.size() < ratios.size()) ratiosOld.resize(ratios.size());
    bool changed = false;
    for (size_t i = 0; i < ratios.size(); ++i) {
        const RatioToImage* old = ratiosOld[i] ? &*ratiosOld[i] : nullptr;
        if (!ratios[i].IsEqual(old)) {
            ratiosOld[i] = ratios[i];
            changed = true;
        }
    }
    if (changed) {
        isDirty = true;
        return;
    }
    const int32_t w = engine::Screen::width(), h = engine::Screen::height();
    if (w == lastScreenWidth && h == lastScreenHeight) return;
    lastScreenWidth = w;
    lastScreenHeight = h;
    // A 1080 x 1920 screen gives 0.5625; a height of zero gives 0 instead of a division by zero.
    currRatio = h > 0 ? static_cast<float>(w) / static_cast<float>(h) : 0.f;
    isDirty = true;
}

RatioToImage AspectRatioBehavior::interpolateRatio(float r, const RatioToImage* a, const RatioToImage* b) {
    if (!a) return b ? *b : RatioToImage{};
    if (!b) return *a;
    // Equal ratios would make the divisor below zero.
    if (a->ratio == b->ratio) return *a;
    const RatioToImage& lo = a->ratio < b->ratio ? *a : *b;
    const RatioToImage& hi = a->ratio < b->ratio ? *b : *a;
    // With entries at 0.5 and 0.75, r = 0.5625 gives t = 0.25, so scales 1 and 1.4 blend to 1.1.
    // At r = 1, t is 2 and the scale goes on to 1.8.
    const float t = (r - lo.ratio) / (hi.ratio - lo.ratio);
    RatioToImage out;
    out.ratio = r;
    out.lScale = lo.lScale + (hi.lScale - lo.lScale) * t;
    out.lPosition = lo.lPosition + (hi.lPosition - lo.lPosition) * t;
    out.sprite = t >= 0.5f ? hi.sprite : lo.sprite;
    return out;
}

void AspectRatioBehavior::SetByRatio() {
    if (ratios.empty()) return;
    // Sorts a copy: checkChanges compares ratios by index, so reordering the original would look
    // like an edit.
    std::vector<RatioToImage> sorted = ratios;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const RatioToImage& x, const RatioToImage& y) { return x.ratio < y.ratio; });
    RatioToImage result;
    result.lPosition = {0, 0, 0};
    result.lScale = 1;
    if (sorted.size() == 1) {
        result = sorted.front();
    } else if (currRatio <= sorted.front().ratio) {
        lowerEntry = sorted[0];
        upperEntry = sorted[1];
        result = interpolateRatio(currRatio, &sorted[0], &sorted[1]);
    } else if (currRatio >= sorted.back().ratio) {
        const size_t n = sorted.size();
        lowerEntry = sorted[n - 2];
        upperEntry = sorted[n - 1];
        result = interpolateRatio(currRatio, &sorted[n - 2], &sorted[n - 1]);
    } else {
        for (size_t i = 0; i + 1 < sorted.size(); ++i) {
            // The half-open range gives a ratio that falls exactly on an inner entry to one pair
            // only, with t = 0.
            if (sorted[i].ratio <= currRatio && currRatio < sorted[i + 1].ratio) {
                lowerEntry = sorted[i];
                upperEntry = sorted[i + 1];
                result = interpolateRatio(currRatio, &sorted[i], &sorted[i + 1]);
                break;
            }
        }
    }
    resultEntry = result;
    if (updateSprites) setSprite(result.sprite);
    transform()->setLocalPosition(result.lPosition);
    transform()->setLocalScale({result.lScale, result.lScale, result.lScale});
    isDirty = false;
}

void AspectRatioBehavior::setSprite(const engine::Sprite& sprite) {
    // An Image takes precedence; the sprite renderer is looked up only on objects without one.
    if (!cachedImage) cachedImage = getComponent<engine::Image>();
    if (engine::Image* img = cachedImage.get()) {
        img->setSprite(sprite);
        img->setNativeSize();
        return;
    }
    if (!cachedSpriteRenderer) cachedSpriteRenderer = getComponent<engine::SpriteRenderer>();
    if (engine::SpriteRenderer* sr = cachedSpriteRenderer.get()) sr->setSprite(sprite);
}
