#pragma once
// The stand-in look of a skeleton: a stick figure that moves with the animation on track 0, in the
// colour of its data, with a badge coloured by the animation's name, so that the state reads at a
// glance. It stands in only for a thing that has no picture of its own (see `pictured`).
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

class GameObject;
class Painter;
class Skeleton;

namespace skeleton_detail {

// `localToScreen` maps the figure's space (origin at its feet, y up, `height` units tall) to
// screen pixels; `alpha` multiplies every colour.
void drawFigure(Painter& painter, const Skeleton& skeleton, const Affine2D& localToScreen, float height,
                float alpha = 1.f);

// Whether the figure's object is already drawn by a picture: an enabled sprite renderer or canvas
// image with a sprite on the object itself, on its parent, or on one of the parent's other
// children. A stick figure over or beside a drawing only clutters it, so none is drawn then.
bool pictured(const GameObject& figure);

// The colour that stands for an animation name (the same name, the same colour).
Color stateColor(std::string_view animation);

}  // namespace skeleton_detail
}  // namespace engine
