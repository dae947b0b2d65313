/*
 * Fills one icon slot from a chest's reward list, or hides the slot when the list has no entry at
 * its index.
 */
#include "Game/Home/ItemStageProgressionReward.h"

#include "Game/Home/ItemStageProgression.h"
#include "Helper/InventoryConstants.h"
#include "Helper/ProductPackageHelper.h"
#include "Helper/StageHelper.h"
#include "Kestrum/Utility/GameEvent.h"
#include "Kestrum/Utility/TUtils.h"
#include "Popup/PopupListPackageReward.h"
#include "Popup/RewardIcon.h"

void ItemStageProgressionReward::setData(int32_t chestIndex, int32_t rewardIndex) {
    const std::vector<PackageItem> rewards = ItemStageProgression::chestRewards(chestIndex);
    if (rewardIndex < 0 || static_cast<size_t>(rewardIndex) >= rewards.size()) {
        gameObject()->setActive(false);  // a chest with fewer rewards than icons
        return;
    }
    // Needed because an earlier call for a chest with fewer rewards may have switched this object
    // off.
    gameObject()->setActive(true);
    RewardIcon::place(iconHolder.get(), rewards[static_cast<size_t>(rewardIndex)]);
}
