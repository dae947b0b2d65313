/*
 * Declares one tier row of the pass with three reward cells, a framed level and its own copy of
 * the tier's data. setData is the way in, and updateUi refreshes from what it stored.
 */
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "Helper/SurvivalPassAsset.h"
#include "Popup/CellSurvivalPassReward.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One tier row.
class ILvSurvivalPass : public engine::Behaviour {
public:
    static constexpr std::string_view TEMPLATE = "Item/ILvSurvivalPass";

    engine::Ref<CellSurvivalPassReward> cellFree;
    engine::Ref<CellSurvivalPassReward> cellVip;
    engine::Ref<CellSurvivalPassReward> cellPremium;
    engine::Ref<engine::Image> frameLevel;
    engine::Ref<engine::Text> textLevel;

    int32_t itemIndex() const { return itemIndex_; }
    // Derived from the index rather than stored, so the two cannot drift apart: index 0 is level
    // 1.
    int32_t itemLevel() const { return itemIndex_ + 1; }
    const SurvivalPassAsset& asset() const { return asset_; }

    void setData(const SurvivalPassAsset& asset, int32_t index);
    void updateUi();
    static void setCellStatus(CellSurvivalPassReward* cell, PassRewardStatus status);
    const char* typeName() const override { return "ILvSurvivalPass"; }

private:
    SurvivalPassAsset asset_;
    int32_t itemIndex_ = 0;
};
