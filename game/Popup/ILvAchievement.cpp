/*
 * Fills an achievement's row and pays out its reward. The row's look follows the asset's
 * sortingIndex: below BAND_IN_PROGRESS it can be claimed, from BAND_CLAIMED on it is claimed, and
 * PopupAchievement::isInProgress decides the rest. A claim asks AchievementHelper instead of the
 * index, records the claim, shows the reward and then switches the row with setClaimed, without a
 * new setData.
 */
#include "Popup/ILvAchievement.h"

#include <algorithm>
#include <vector>

#include "Helper/AchievementHelper.h"
#include "Helper/GemGrade.h"
#include "Helper/LocalizationHelper.h"
#include "Kestrum/UI/UiWidgets.h"
#include "Kestrum/Utility/EnumNames.h"
#include "Kestrum/Utility/GameEvent.h"
#include "Popup/PopupAchievement.h"
#include "Popup/PopupKit.h"
#include "Popup/PopupListPackageReward.h"
#include "Popup/RewardIcon.h"

using UiWidgets::setShown;

namespace {

// The colours come from the achievements window while there is one; the literals stand in
// otherwise. Ready and claimed rows share the complete colour.
engine::Color titleColorOf(int32_t sortingIndex) {
    PopupAchievement* popup = PopupAchievement::instance();
    const engine::Color incomplete = popup ? popup->colorIncomplete : engine::Color::rgb(169, 176, 194);
    const engine::Color complete = popup ? popup->colorComplete : engine::Color::rgb(242, 201, 76);
    return PopupAchievement::isInProgress(sortingIndex) ? incomplete : complete;
}

std::string stageName(bool night, int32_t number) {
    return night ? PopupKit::localizedOr("stage_name_night", "Night {[VALUE]}", {std::to_string(number)})
                 : PopupKit::localizedOr("stage_name_day", "Day {[VALUE]}", {std::to_string(number)});
}

}  // namespace

std::string ILvAchievement::buildDescription(const AchievementAsset& a) {
    using A = AchievementId;
    const auto id = static_cast<int32_t>(a.achievementId);
    const std::string goal = std::to_string(a.completeValue);
    // The tests compare numeric ids, so each family must stay an unbroken run in AchievementId; an
    // id placed inside a run would get that family's text.
    if (id >= static_cast<int32_t>(A::PassNight1) && id <= static_cast<int32_t>(A::PassNight20))
        return LocalizationHelper::getLocalizedText(a.description, {stageName(true, a.completeValue)});
    if (id >= static_cast<int32_t>(A::PassDay1) && id <= static_cast<int32_t>(A::PassDay20))
        return LocalizationHelper::getLocalizedText(a.description, {stageName(false, a.completeValue)});
    // Ids count up in pairs: offsets 0 and 1 from CollectGemEpic1 give Epic, 2 and 3 the grade
    // after it, and so on. The order of the ids must therefore match the order of GemGrade.
    if (id >= static_cast<int32_t>(A::CollectGemEpic1) && id <= static_cast<int32_t>(A::CollectGemYellow10)) {
        // Two achievements per grade, from Epic up.
        const auto grade = static_cast<GemGrade>(static_cast<int32_t>(GemGrade::Epic) +
                                                 (id - static_cast<int32_t>(A::CollectGemEpic1)) / 2);
        return LocalizationHelper::getLocalizedText(a.description, {goal, enumName(grade)});
    }
    // The other achievements take the goal as their single value.
    return LocalizationHelper::getLocalizedText(a.description, {goal});
}

void ILvAchievement::setData(const AchievementAsset& a) {
    achievementAsset = a;
    if (engine::Image* image = icon.get()) image->setSprite(std::string_view(a.icon));
    PopupKit::setText(textContent, buildDescription(a));
    // Progress is capped at the goal, so 57 steps towards 50 read as 50/50.
    const int32_t step = std::min(AchievementHelper::getCurrentStep(a.achievementId), a.completeValue);
    PopupKit::setText(textTitle, PopupKit::localizedOr("achievement_title_format", "{[VALUE]} ({[VALUE2]}/{[VALUE3]})",
                                                       {LocalizationHelper::getLocalizedText(a.title), std::to_string(step),
                                                        std::to_string(a.completeValue)}));
    if (engine::Text* t = textTitle.get()) t->setColor(titleColorOf(a.sortingIndex));
    // The icon's own amount is hidden because textRewardAmount shows it.
    if (ItemResource* reward = RewardIcon::place(rewardIconContainer.get(), a.reward.rewardType, a.reward.amount))
        reward->hideTextAmount();
    PopupKit::setText(textRewardAmount, std::to_string(a.reward.amount));
    setShown(buttonIncomplete, PopupAchievement::isInProgress(a.sortingIndex));
    setShown(buttonComplete, a.sortingIndex < PopupAchievement::BAND_IN_PROGRESS);
    setShown(buttonClaimed, a.sortingIndex >= PopupAchievement::BAND_CLAIMED);
}

// Leaves the sortingIndex in achievementAsset as it was, so it passes the claimed band's first
// index to get the title colour.
void ILvAchievement::setClaimed() {
    setShown(buttonIncomplete, false);
    setShown(buttonComplete, false);
    setShown(buttonClaimed, true);
    if (engine::Text* t = textTitle.get()) t->setColor(titleColorOf(PopupAchievement::BAND_CLAIMED));
}

void ILvAchievement::onClickButtonClaim() {
    // One reward per achievement, however often the button is reached.
    if (AchievementHelper::isRewardClaimed(achievementAsset.achievementId) ||
        !AchievementHelper::isClaimable(achievementAsset))
        return;
    const std::string description = PopupKit::localizedOr("achievement_claim_desc", "Achievement reward");
    // Recorded before the reward window opens, so another click meets the check above and returns.
    AchievementHelper::setRewardClaimed(achievementAsset.achievementId);
    PopupListPackageReward::show(achievementAsset.reward.rewardType, achievementAsset.reward.amount, description, true);
    setClaimed();
    // Comes last, so whoever reacts to the event finds the reward already recorded as claimed.
    CheckNotificationEvent::trigger();
}
