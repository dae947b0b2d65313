#pragma once
// An ice bolt, or a shard of one (the skill: IceBolt.h).
#include <cstdint>
#include <memory>

#include "Game/Day/EffectLinker.h"
#include "Game/Day/SkillDirector/SkillProjectile.h"

struct IceBoltProjectileData {
    int32_t subProjectileCount = 0;  // shards released by a bolt's first hit
    float knockbackSpeed = 0;
    float frostbiteDuration = 0;     // seconds; frostbite is laid when above 0
    float freezeDuration = 0;        // seconds; a freeze is laid when above 0
    void cloneFrom(const IceBoltProjectileData& from) { *this = from; }
};

class IceBoltProjectile : public SkillProjectile {
public:
    static inline const EffectLinker effectFrozen = EffectLinker::make(StatusEffectType::Frozen, EffectSourceSkill::IceBolt);
    static inline const EffectLinker effectFrostbite =
        EffectLinker::make(StatusEffectType::Frostbite, EffectSourceSkill::IceBolt);

    std::shared_ptr<IceBoltProjectileData> projectileData;
    bool isSubProjectile = false;
    bool hasSplit = false;

    void onHitEnemy(Enemy* enemy) override;

    const char* typeName() const override { return "IceBoltProjectile"; }

private:
    void shatter(Enemy* enemy, int32_t count);
};
