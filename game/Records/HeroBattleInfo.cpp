/*
 * Copies the authored asset's four base values and each of its skill records into a new,
 * independent run record.
 */
#include "Records/HeroBattleInfo.h"

HeroBattleInfo HeroBattleInfo::fromBattleAsset(const HeroBattleAssetData& asset) {
    HeroBattleInfo info;
    info.speed = asset.speed;
    info.hp = asset.hp;
    info.pickupRange = asset.pickupRange;
    info.damageBoost = asset.damageBoost;
    for (size_t i = 0; i < info.skills.size(); ++i) info.skills[i] = asset.skills[i].clone();
    return info;
}
