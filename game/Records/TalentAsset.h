#pragma once
// One row of a talent tree (the night's and the tower defence's have the same shape): a talent on
// the left and, when `hasRight`, a second one on the right. Ownership is stored per talent id.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "Records/PlayerBuff.h"
#include "Records/TalentSingle.h"

struct TalentAsset {
    TalentSingle talentLeft;
    bool hasRight = false;
    TalentSingle talentRight;    // only when hasRight
    int32_t requireReached = 0;  // reached stage number from which the row's talents can be bought
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TalentAsset, talentLeft, hasRight, talentRight, requireReached)
