/*
 * Draws world text at a pixel size worked out from the font size, the object's y scale and the
 * camera. The text is measured first so that labels far off the screen are skipped, then drawn
 * once or, with a shadow, twice.
 */
#include "engine/render/TextRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderBackend.h"

namespace engine {

void TextRenderer::draw(Painter& painter, const Camera& cam) const {
    if (text_.empty() || color_.a <= 0 || fontSize_ <= 0) return;
    const Transform& t = *transform();
    const Vector3 s = t.lossyScale();
    const float ppu = cam.pixelsPerUnit();
    // Font size 4 at y scale 1 and 100 pixels per unit gives 4 x 0.1 x 100 = 40 pixels. The
    // absolute value keeps the text upright on a flipped object.
    const float px = fontSize_ * kWorldUnitsPerPoint * std::fabs(s.y) * ppu;
    if (px < 1 || px > 4000) return;  // too small to read, or absurdly large
    const Vector3 at = cam.worldToScreenPoint(t.position());
    const Vector2 box{box_.x * std::fabs(s.x) * ppu, box_.y * std::fabs(s.y) * ppu};
    const Rect r{at.x - box.x / 2, at.y - box.y / 2, box.x, box.y};
    const Vector2 screen = render::screenSize();
    const Vector2 extent = TextMetrics::current().measure(text_, px, bold_);
    // Alignment can put the text on either side of the point, so the whole extent is allowed for
    // in both directions, not half of it.
    if (at.x + extent.x + box.x < 0 || at.x - extent.x - box.x > screen.x || at.y + extent.y + box.y < 0 ||
        at.y - extent.y - box.y > screen.y)
        return;
    TextStyle st;
    st.pixelSize = px;
    st.color = color_;
    st.bold = bold_;
    st.alignH = alignH_;
    st.alignV = alignV_;
    if (shadow_) {
        TextStyle sh = st;
        // Tied to the text's alpha, so that both fade out together.
        sh.color = Color(0, 0, 0, 0.5f * color_.a);
        const float off = std::max(1.f, px * 0.07f);
        painter.drawText(text_, {r.x + off * 0.5f, r.y - off, r.width, r.height}, sh);
    }
    painter.drawText(text_, r, st);
}

}  // namespace engine
