/*
 * Draws the stick figure of a world object's Skeleton as the camera sees it, unless the object is
 * already pictured.
 */
#include "engine/skeleton/SkeletonRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonFigure.h"

namespace engine {

void SkeletonRenderer::draw(Painter& painter, const Camera& camera) const {
    const Skeleton* s = getComponent<Skeleton>();
    if (!s || skeleton_detail::pictured(*gameObject())) return;
    // The camera's world-to-screen map is affine; take it from three points.
    const Vector3 o = camera.worldToScreenPoint({0, 0, 0});
    const Vector3 ex = camera.worldToScreenPoint({1, 0, 0});
    const Vector3 ey = camera.worldToScreenPoint({0, 1, 0});
    // The screen steps for one world unit along x and along y are the matrix's columns, and the
    // origin's image is its translation. Depth plays no part.
    const Affine2D worldToScreen{ex.x - o.x, ex.y - o.y, ey.x - o.x, ey.y - o.y, o.x, o.y};
    skeleton_detail::drawFigure(painter, *s, worldToScreen * transform()->localToWorld(), s->data().height,
                                activeMaterial().color.a);
}

}  // namespace engine
