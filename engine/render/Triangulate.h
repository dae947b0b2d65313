#pragma once
// Triangles for a filled polygon, as indices into its points (three per triangle).
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine::sdl_detail {

// A convex polygon becomes a fan; any other is cut by ear clipping. A polygon that is not simple
// still gets triangles (a fan of what is left), never a hang. Fewer than three points: none.
void triangulate(std::span<const Vector2> p, std::vector<int>& out);

}  // namespace engine::sdl_detail
