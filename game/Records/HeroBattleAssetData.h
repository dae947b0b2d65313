#pragma once
#include <array>

#include <nlohmann/json.hpp>

#include "Records/HeroSkill.h"
#include "Records/SvvRecords.h"

// The authored base values of the hero and its eleven base skill records, director order.
struct HeroBattleAssetData {
    float speed = 3.f;
    float hp = 100.f;
    float pickupRange = 1.5f;
    float damageBoost = 0.f;  // a percentage
    std::array<HeroSkill, SVV_SKILL_COUNT> skills{};
};
void from_json(const nlohmann::json& j, HeroBattleAssetData& v);
