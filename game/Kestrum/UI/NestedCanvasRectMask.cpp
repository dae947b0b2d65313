/*
 * Does nothing without both a mask and a graphic on its own object.
 */
#include "Kestrum/UI/NestedCanvasRectMask.h"

#include "engine/ui/Graphic.h"

void NestedCanvasRectMask::start() {
    const engine::RectMask2D* mask = parentRectMask.get();
    engine::Graphic* graphic = getComponent<engine::Graphic>();
    if (!mask || !graphic) return;
    const engine::Rect r = mask->canvasRect();
    const engine::RectMask2D::Padding& p = mask->padding();
    const float x0 = r.x + p.left, y0 = r.y + p.bottom;
    const float x1 = r.x + r.width - p.right, y1 = r.y + r.height - p.top;
    // Turns corners back into a size: x 0, width 100 and paddings 10 and 20 give x 10, width 70.
    graphic->enableRectClipping({x0, y0, x1 - x0, y1 - y0});
}
