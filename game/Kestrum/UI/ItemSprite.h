#pragma once
// The picture of every item kind a player holds, wins or pays with: the one table that the top
// bar's counters, the reward and price pictures of every window and the flying icons read, so
// that one kind looks the same everywhere.
#include <cstdint>
#include <string>
#include <string_view>

#include "Records/PackageRewardType.h"
#include "engine/ui/Image.h"

namespace ItemSprite {

// The sprite of a kind. itemId picks a gem's own grade or a rune's skill; 0 gives the kind's face.
std::string of(PackageRewardType rewardType, int32_t itemId = 0);

// What a player holds that is no reward kind: the gem refining stone and a run's energy.
inline constexpr std::string_view REFINING_STONE = "Currency/RefiningStone";
inline constexpr std::string_view ENERGY = "Currency/Energy";

// Paints an image with its kind's sprite and marks it with the kind (nothing without an image);
// returns the image.
engine::Image* paint(engine::Image* image, PackageRewardType rewardType, int32_t itemId = 0);

}  // namespace ItemSprite
