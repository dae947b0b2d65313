/*
 * Declares the row that setData fills from an achievement and that onClickButtonClaim later moves
 * to its claimed look.
 */
#pragma once
// One row of the achievements window: an achievement's title, progress and reward, and its
// claim button while ready.
#include <cstdint>
#include <string>
#include <string_view>

#include "Helper/AchievementAsset.h"
#include "engine/core/Core.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One achievement row.
class ILvAchievement : public engine::Behaviour {
public:
    static constexpr std::string_view TEMPLATE = "Item/ILvAchievement";
    static constexpr std::string_view ACTION_CLAIM = "ILvAchievement.onClickButtonClaim";

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> textTitle;
    engine::Ref<engine::Text> textContent;
    engine::Ref<engine::Transform> rewardIconContainer;
    engine::Ref<engine::Text> textRewardAmount;
    // One button object per state; setData picks by sortingIndex, and setClaimed leaves just the
    // last one shown.
    engine::Ref<engine::GameObject> buttonIncomplete;
    engine::Ref<engine::GameObject> buttonComplete;
    engine::Ref<engine::GameObject> buttonClaimed;
    // The row's own copy, set by setData and read by the claim, so setData has to run first.
    AchievementAsset achievementAsset;

    void setData(const AchievementAsset& achievement);
    // Static: the text depends on the asset alone, so it can be built without a row.
    static std::string buildDescription(const AchievementAsset& achievement);
    void setClaimed();
    void onClickButtonClaim();
    const char* typeName() const override { return "ILvAchievement"; }
};
