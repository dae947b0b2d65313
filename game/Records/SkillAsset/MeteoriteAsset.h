#pragma once
// The record of the Meteorite skill: the wait between the mark on the ground and the impact.
#include "Records/SkillAsset/SkillAsset.h"
#include "Records/SkillAsset/SkillAssetOf.h"

class MeteoriteAsset : public SkillAssetOf<MeteoriteAsset> {
public:
    float explosionDelay = 0;  // seconds

    std::shared_ptr<SkillAsset> clone() const override {
        auto copy = SkillAsset::clone();
        static_cast<MeteoriteAsset&>(*copy).explosionDelay = explosionDelay;
        return copy;
    }

protected:
    void readOwnFields(const nlohmann::json& j) override { explosionDelay = j.value("explosionDelay", 0.f); }
};
