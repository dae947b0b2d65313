#pragma once
#include <string>
#include <nlohmann/json.hpp>

#include "Helper/GearType.h"

// The pictures of one gear piece (sprite names).
struct GearAsset {
    GearType type = GearType::None;
    std::string iconGear, iconBlueprint, iconMini;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GearAsset, type, iconGear, iconBlueprint, iconMini)
