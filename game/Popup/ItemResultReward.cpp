/*
 * Shows one reward of the result strip and can double the number displayed. setData keeps the
 * item, places its icon and pops the entry in; showDouble changes only the shown amount and pops
 * again.
 */
#include "Popup/ItemResultReward.h"

#include <string>

#include "Kestrum/Utility/SaturatingMath.h"
#include "Kestrum/UI/UiBuild.h"
#include "Popup/PanelResultReward.h"
#include "Popup/RewardIcon.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/LayoutGroup.h"

namespace {

bool isGemKind(PackageRewardType type) {
    const auto t = static_cast<int32_t>(type);
    // Relies on the enum keeping the gem kinds in one unbroken run from Gem to GemMythic.
    return t >= static_cast<int32_t>(PackageRewardType::Gem) && t <= static_cast<int32_t>(PackageRewardType::GemMythic);
}

}  // namespace

void ItemResultReward::setData(const PackageItem& item) {
    reward = item;
    shownAmount_ = item.amount;
    resourceIcon = RewardIcon::place(iconHolder.get(), item);
    if (ItemResource* icon = resourceIcon.get()) icon->alwaysAlignCenter = true;
    popIn();
}

bool ItemResultReward::isItemGem() const { return isGemKind(reward.rewardType); }

void ItemResultReward::showDouble() {
    // Doubles the stored reward, not the shown amount, so repeating it changes nothing: 30 becomes
    // 60 and stays 60. The saturating add keeps a huge amount from overflowing.
    shownAmount_ = saturatingAdd(reward.amount, reward.amount);
    if (ItemResource* icon = resourceIcon.get()) icon->setCount(shownAmount_);
    popIn();
}

void ItemResultReward::popIn() {
    // Set at once, so a repeated pop starts again from 1.5.
    transform()->setLocalScale({POP_SCALE, POP_SCALE, POP_SCALE});
    engine::Tween::scale(transform(), 1.f, POP_SECONDS).setUpdate(true).setLink(gameObject());
}
