/*
 * Draws a skeleton as lines and circles posed by the entry on track 0, and decides when that
 * figure should give way to artwork. drawFigure places its points in figure space, scaled by the
 * height and mirrored by the flips, and maps each to screen pixels. The pose follows from the
 * entry's time alone, so nothing is kept between frames. drawFigure does not ask pictured itself;
 * its callers must do so first.
 */
#include "engine/skeleton/SkeletonFigure.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Painter.h"
#include "engine/render/Palette.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Image.h"

namespace engine::skeleton_detail {
namespace {

// Converts a hue in [0, 1) from HSV to RGB: c is the chroma, x the middle channel, and m lifts all
// three so that the strongest reaches v. A hue of 0.5 gives hp = 3 and x = c, so green and blue
// are 0.95 and red is 0.4275.
Color fromHue(float h) {
    // Bright, readable colours: full saturation at 0.55, value 0.95.
    const float s = 0.55f, v = 0.95f;
    const float c = v * s;
    const float hp = h * 6.f;
    const float x = c * (1 - std::fabs(std::fmod(hp, 2.f) - 1));
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hp) % 6) {
        case 0: r = c; g = x; break;
        case 1: r = x; g = c; break;
        case 2: g = c; b = x; break;
        case 3: g = x; b = c; break;
        case 4: r = x; b = c; break;
        default: r = c; b = x; break;
    }
    const float m = v - c;
    return {r + m, g + m, b + m, 1};
}

bool hasPicture(const GameObject& go) {
    for (const SpriteRenderer* r : go.getComponents<SpriteRenderer>())
        if (r->enabled() && r->sprite().valid()) return true;
    for (const Image* i : go.getComponents<Image>())
        if (i->enabled() && i->sprite().valid()) return true;
    return false;
}

}  // namespace

// The search goes one level up and no further: pictures on a grandparent or on the figure's own
// children do not count.
bool pictured(const GameObject& figure) {
    if (hasPicture(figure)) return true;
    const GameObject* parent = figure.parent();
    if (!parent) return false;
    if (hasPicture(*parent)) return true;
    for (const Transform* child : parent->transform()->children())
        if (child->gameObject() != &figure && hasPicture(*child->gameObject())) return true;
    return false;
}

Color stateColor(std::string_view animation) {
    uint32_t h = 2166136261u;  // FNV-1a: stable across runs and machines
    // The cast keeps bytes above 127 from being sign-extended, which would make the hash depend on
    // whether char is signed.
    for (char ch : animation) h = (h ^ static_cast<uint8_t>(ch)) * 16777619u;
    return fromHue(static_cast<float>(h % 360u) / 360.f);
}

void drawFigure(Painter& painter, const Skeleton& s, const Affine2D& toScreen, float height, float alpha) {
    const auto entry = s.current(0);
    const std::string label = entry ? entry->animationName() : std::string();
    Color body = Palette::get("skeleton", Color::rgb(232, 226, 212));
    if (!s.data().color.empty())
        if (auto c = Palette::parse(s.data().color)) body = *c;
    body.a *= alpha;
    Color cue = entry ? stateColor(label) : Color::rgb(140, 140, 150);
    cue.a *= alpha;

    // The pose: limbs swing with a looping animation; a single play lifts the arms as it runs.
    float swing = 0, lift = 0;
    if (entry && entry->duration() > 0) {
        // The phase is the fraction of the current play. Half way through a play that does not
        // loop, lift is 1 and the hands are at 0.9 of the height instead of 0.5.
        const float phase = entry->animationTime() / entry->duration();
        if (entry->loop()) swing = std::sin(phase * 2.f * Mathf::PI) * 0.45f;
        else lift = entry->isComplete() ? 0.f : std::sin(phase * Mathf::PI);
    }
    const float sx = s.flipX() ? -1.f : 1.f, sy = s.flipY() ? -1.f : 1.f;
    // Flips mirror about the feet, so a vertical flip hangs the figure below its origin.
    const auto P = [&](float x, float y) { return toScreen.apply({x * height * sx, y * height * sy}); };
    const float unit = Vector2::distance(P(0, 0), P(0, 1));  // pixels per figure height
    // The negated comparison also catches a NaN; figures of half a pixel or less are not drawn.
    if (!(unit > 0.5f) || !std::isfinite(unit)) return;
    const float w = std::max(2.f, unit * 0.05f);

    const Vector2 hip = P(0, 0.45f), neck = P(0, 0.78f), shoulder = P(0, 0.74f);
    painter.drawLine(hip, P(0.16f * std::sin(swing), 0.f), w, body);
    painter.drawLine(hip, P(-0.16f * std::sin(swing), 0.f), w, body);
    painter.drawLine(hip, neck, w, body);
    const float armY = 0.5f + 0.4f * lift;
    painter.drawLine(shoulder, P(0.2f - 0.1f * std::sin(swing), armY + 0.05f * std::sin(swing)), w, body);
    painter.drawLine(shoulder, P(-0.2f + 0.1f * std::sin(swing), armY - 0.05f * std::sin(swing)), w, body);
    const Vector2 head = P(0, 0.88f);
    painter.fillCircle(head, unit * 0.1f, body);
    // The state cue: a badge over the chest in the animation's colour (a name under the feet would
    // read as a debugging label to a player).
    painter.fillCircle(P(0, 0.62f), unit * 0.05f, cue);
}

}  // namespace engine::skeleton_detail
