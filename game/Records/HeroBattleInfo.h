#pragma once
#include <array>

#include "Records/HeroBattleAssetData.h"
#include "Records/HeroSkill.h"
#include "Records/SvvRecords.h"

// The run's copy of the battle asset, so that a run never changes the asset.
struct HeroBattleInfo {
    float speed = 0, hp = 0, pickupRange = 0, damageBoost = 0;
    std::array<HeroSkill, SVV_SKILL_COUNT> skills{};
    static HeroBattleInfo fromBattleAsset(const HeroBattleAssetData& asset);
};
