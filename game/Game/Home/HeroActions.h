#pragma once
// What the hero page and the hero card do alike: buy a hero with diamonds, and stand the animated
// preview of a hero in a container.
#include <cstdint>

#include "engine/core/Core.h"

struct HeroAsset;

namespace HeroActions {

// Whether the hero is on sale for diamonds now (a diamond price, not owned).
bool isForSaleWithDiamonds(const HeroAsset& hero);
// Pays the hero's diamond price and owns it (the store also selects it), logging the spending.
// False, with nothing changed, when it is not for sale or the diamonds are short (the diamond
// store shows its toast then). The caller posts OnHeroChangedEvent.
bool buyWithDiamonds(const HeroAsset& hero);
// A new copy of the hero's animated preview under `container`; none without a template for it.
engine::GameObject* placePreview(engine::Transform* container, int32_t heroId);

}  // namespace HeroActions
