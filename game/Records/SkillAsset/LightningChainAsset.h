#pragma once
// The record of the LightningChain skill: how many times the chain jumps on.
#include <cstdint>

#include "Records/SkillAsset/SkillAsset.h"
#include "Records/SkillAsset/SkillAssetOf.h"

class LightningChainAsset : public SkillAssetOf<LightningChainAsset> {
public:
    int32_t ejectionsTimes = 0;

    std::shared_ptr<SkillAsset> clone() const override {
        auto copy = SkillAsset::clone();
        static_cast<LightningChainAsset&>(*copy).ejectionsTimes = ejectionsTimes;
        return copy;
    }

protected:
    void readOwnFields(const nlohmann::json& j) override { ejectionsTimes = j.value("ejectionsTimes", 0); }
};
