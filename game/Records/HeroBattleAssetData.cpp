/*
 * Reads a hero's battle numbers and skills from JSON, with defaults for absent numbers.
 */
#include "Records/HeroBattleAssetData.h"

#include <array>
#include <cstdint>

namespace {
// The order must match skillTypeAt(): entry i names the field read for type i. A name too few
// would leave a null pointer at the end.
constexpr std::array<const char*, SVV_SKILL_COUNT> BATTLE_SKILL_FIELDS{
    "basicAttack", "magicMissile", "throwAxe",  "spinningOrb",   "electricWave", "freeze",
    "blackHole",   "shuriken",     "thunderBomb", "lightningBeam", "whirlwind"};
}

void from_json(const nlohmann::json& j, HeroBattleAssetData& v) {
    v.speed = j.value("speed", 3.f);
    v.hp = j.value("hp", 100.f);
    v.pickupRange = j.value("pickupRange", 1.5f);
    v.damageBoost = j.value("damageBoost", 0.f);
    for (int32_t i = 0; i < SVV_SKILL_COUNT; ++i) {
        HeroSkill& s = v.skills[static_cast<size_t>(i)];
        const char* field = BATTLE_SKILL_FIELDS[static_cast<size_t>(i)];
        if (j.contains(field)) readHeroSkill(j.at(field), s, skillTypeAt(i));
        else s.kind = skillTypeAt(i);
    }
}
