#pragma once
// The stand-in look of a skeleton: a stick figure that moves with the animation on track 0, in the
// colour of its data, with a badge coloured by the animation's name and the name as a label, so
// that the state reads at a glance.
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

class Painter;
class Skeleton;

namespace skeleton_detail {

// `localToScreen` maps the figure's space (origin at its feet, y up, `height` units tall) to
// screen pixels; `alpha` multiplies every colour.
void drawFigure(Painter& painter, const Skeleton& skeleton, const Affine2D& localToScreen, float height,
                float alpha = 1.f);

// The colour that stands for an animation name (the same name, the same colour).
Color stateColor(std::string_view animation);

}  // namespace skeleton_detail
}  // namespace engine
