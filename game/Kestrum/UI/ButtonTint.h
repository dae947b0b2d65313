#pragma once
// The tint that the multi-graphic buttons give the graphics beyond their own target: the colour of
// a state from a colour block, and the cross-fade of a list of graphics to it.
#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace ButtonTint {

// The block's colour of the state times its multiplier; opaque black for a state outside the five.
engine::Color stateColor(const engine::ColorBlock& block, engine::SelectionState state);
// Cross-fades each graphic (alpha included, ignoring the time scale): at once when instant, else
// over the block's fade duration.
void fadeTo(const std::vector<engine::Ref<engine::Graphic>>& graphics, engine::Color color, float duration);

}  // namespace ButtonTint
