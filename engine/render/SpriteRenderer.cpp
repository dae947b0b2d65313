/*
 * Places a sprite on the screen and passes it to the painter as one image with a rectangle, a turn
 * and flips. SpriteRenderer::draw takes the unrotated rectangle from localBounds, which depends on
 * the size for the current draw mode, and toScreen maps it through the object's transform and the
 * camera. Empty, fully transparent, zero-sized and off-screen sprites stop before the painter is
 * called.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderBackend.h"

namespace engine {

ScreenQuad toScreen(const Camera& cam, const Transform& t, const Rect& local) {
    const Affine2D m = t.localToWorld();
    const float z = t.position().z;
    const Vector2 c = m.apply(local.center());
    const Vector2 ax = m.applyVector({local.width, 0});
    const Vector2 ay = m.applyVector({0, local.height});
    const float ppu = cam.pixelsPerUnit();
    const Vector3 sc = cam.worldToScreenPoint({c.x, c.y, z});
    ScreenQuad q;
    const float w = ax.magnitude() * ppu, h = ay.magnitude() * ppu;
    q.rect = {sc.x - w / 2, sc.y - h / 2, w, h};
    q.rotation = (ax.x == 0 && ax.y == 0) ? 0.f : std::atan2(ax.y, ax.x) * Mathf::Rad2Deg;
    q.mirrored = (ax.x * ay.y - ax.y * ay.x) < 0;
    // A y flip alone also lands here: turn 0 + 180, combined with the x flip that draw toggles for
    // mirrored quads, equals a y flip.
    if (q.mirrored) q.rotation += 180;  // a negative x scale turns the x axis around
    const float sx = local.width != 0 ? ax.magnitude() / std::fabs(local.width) : 1.f;
    const float sy = local.height != 0 ? ay.magnitude() / std::fabs(local.height) : 1.f;
    q.scale = std::sqrt(sx * sy) * ppu;
    const Vector2 screen = render::screenSize();
    // Half the diagonal would be enough: for 100 x 100 that is about 71, and this gives 150.
    const float reach = (w + h) * 0.75f;  // covers any turn
    q.visible = sc.x + reach >= 0 && sc.x - reach <= screen.x && sc.y + reach >= 0 && sc.y - reach <= screen.y &&
                std::isfinite(sc.x) && std::isfinite(sc.y);
    return q;
}

void SpriteRenderer::setDrawMode(SpriteDrawMode m) {
    // Only leaving Simple takes the sprite's size, which overwrites an earlier setSize; going from
    // Sliced to Tiled keeps the size already set.
    if (m != SpriteDrawMode::Simple && drawMode_ == SpriteDrawMode::Simple && sprite_) size_ = sprite_.worldSize();
    drawMode_ = m;
}

Vector2 SpriteRenderer::size() const {
    if (drawMode_ == SpriteDrawMode::Simple) return sprite_ ? sprite_.worldSize() : Vector2{};
    return size_;
}

Rect SpriteRenderer::localBounds() const {
    const Vector2 s = size();
    const Vector2 pv = sprite_.pivot();
    // Flipping mirrors the sprite about its pivot.
    const float px = flipX_ ? 1 - pv.x : pv.x, py = flipY_ ? 1 - pv.y : pv.y;
    // With pivot x 0.25 and width 2 the left edge is at -0.5, or at -1.5 when flipped.
    return {-px * s.x, -py * s.y, s.x, s.y};
}

void SpriteRenderer::draw(Painter& painter, const Camera& cam) const {
    if (!sprite_ || color_.a <= 0) return;
    const Rect local = localBounds();
    if (local.width <= 0 || local.height <= 0) return;
    const ScreenQuad q = toScreen(cam, *transform(), local);
    if (!q.visible) return;
    ImageStyle st;
    st.tint = color_;
    st.rotation = q.rotation;
    st.flipX = flipX_ != q.mirrored;
    st.flipY = flipY_;
    st.greyscale = grey_;
    st.sliced = drawMode_ != SpriteDrawMode::Simple;
    // Screen pixels per sprite pixel: 50 screen pixels per unit over a sprite's 100 per unit gives
    // 0.5.
    st.sliceScale = q.scale / sprite_.pixelsPerUnit();
    painter.drawImage(sprite_, q.rect, st);
}

}  // namespace engine
