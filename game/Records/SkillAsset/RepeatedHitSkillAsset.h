#pragma once
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>

#include "Records/SkillAsset/SkillAsset.h"
#include "Records/SkillAsset/SkillAssetOf.h"

// Record classes of skills that hit several times per cast. Some of them answer their hit count and
// interval to the magic book; the others keep and copy the fields but answer 0.
template <class Derived, bool answersHitTimes>
class RepeatedHitSkillAsset : public SkillAssetOf<Derived> {
public:
    int32_t damageTimes = 0;     // hits per cast
    float damageInterval = 0;    // seconds between those hits

    int32_t getDamageTimes() const override { return answersHitTimes ? damageTimes : 0; }
    float getDamageInterval() const override { return answersHitTimes ? damageInterval : 0.f; }
    std::shared_ptr<SkillAsset> clone() const override {
        auto copy = SkillAsset::clone();
        auto& own = static_cast<RepeatedHitSkillAsset&>(*copy);
        own.damageTimes = damageTimes;
        own.damageInterval = damageInterval;
        return copy;
    }

protected:
    // A field left out keeps the class's start value.
    void readOwnFields(const nlohmann::json& j) override {
        damageTimes = j.value("damageTimes", damageTimes);
        damageInterval = j.value("damageInterval", damageInterval);
        if (this->hitsInPulses() && damageTimes <= 0)
            throw nlohmann::json::other_error::create(
                501, "skill " + enumName(this->skillId) + ": damageTimes is " + std::to_string(damageTimes) +
                         ", but its pulses need at least 1 (they would never end)", &j);
    }
};
