/*
 * Fits the stick figure of the Skeleton on the same object to the rectangle and draws it, unless
 * the object is already pictured.
 */
#include "engine/skeleton/SkeletonCanvasView.h"

#include "engine/core/GameObject.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonFigure.h"

namespace engine {

void SkeletonCanvasView::draw(Painter& painter, const UiDrawContext& ctx) const {
    const Skeleton* s = getComponent<Skeleton>();
    const RectTransform* rt = rectTransform();
    if (!s || !rt || skeleton_detail::pictured(*gameObject())) return;
    const Rect r = rt->rect();
    if (r.height <= 0) return;
    // Figure space: feet at the rectangle's bottom centre, one unit per figure height.
    const float k = r.height / s->data().height;
    // A rectangle at x 10, 100 wide and 80 tall, with a data height of 1.6, gives k = 50 and puts
    // the feet at x 60.
    const Affine2D fit{k, 0, 0, k, r.x + r.width / 2, r.y};
    skeleton_detail::drawFigure(painter, *s, ctx.localToScreen * fit, s->data().height,
                                drawColor().a * ctx.groupAlpha);
}

}  // namespace engine
