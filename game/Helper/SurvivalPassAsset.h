#pragma once
// One level of the season pass: a reward on the free track and one on each of the two unlockable
// tracks (VIP and premium).
#include <nlohmann/json.hpp>

#include "Records/PackageItem.h"

struct SurvivalPassAsset {
    PackageItem rewardFree;
    PackageItem rewardVip;
    PackageItem rewardPremium;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SurvivalPassAsset, rewardFree, rewardVip, rewardPremium)

// The record type of a season's own settings; a season has none yet.
struct SurvivalGameAsset {};
