/*
 * Shows one progression chest as claimed, openable or closed, and pays it out on a tap. setData
 * must run first, since it stores the stage, the chest index and the day threshold that isOpenable
 * and the tap rely on. The game mode is not stored but read from StageHelper on each call, so the
 * item has to be set again after the mode changes.
 */
#include "Game/Home/ItemStageProgression.h"

#include "Helper/InventoryConstants.h"
#include "Helper/ProductPackageHelper.h"
#include "Helper/StageHelper.h"
#include "Kestrum/Utility/GameEvent.h"
#include "Kestrum/Utility/TUtils.h"
#include "Popup/PopupListPackageReward.h"
#include "Popup/RewardIcon.h"

namespace {
bool daySelected() { return StageHelper::selectingGameMode() == GameMode::Day; }
}  // namespace

std::vector<PackageItem> ItemStageProgression::chestRewards(int32_t chestIndex) {
    // Night chests share one reward list whatever their index. In day mode the index picks the
    // list, and one out of range gives no rewards.
    if (!daySelected()) return StageHelper::nightChestRewards();
    const auto& chests = StageHelper::dayChestRewards();
    if (chestIndex < 0 || static_cast<size_t>(chestIndex) >= chests.size()) return {};
    return chests[static_cast<size_t>(chestIndex)];
}

bool ItemStageProgression::isOpenable() const {
    if (StageHelper::isStageProgressionChestClaimed(stageIndex, chestIndex)) return false;
    const float percent = StageHelper::getStageRetainedPercent(stageIndex);
    // The comparison is strict: a threshold of 0.5 stays shut at exactly 0.5, and 0 opens with any
    // progress above 0. The second test is what lets the chest with threshold 1 open at full
    // clearance.
    return percent > clearanceThreshold || percent == 1.f;
}

void ItemStageProgression::setData(int32_t stage, int32_t itemIndex) {
    stageIndex = stage;
    chestIndex = itemIndex;
    if (engine::Text* text = textClearance.get()) {
        if (daySelected()) {
            text->gameObject()->setActive(true);
            text->setText(std::string(chestIndex == 0   ? InventoryText::CLEARANCE_CHEST_0
                                      : chestIndex == 1 ? InventoryText::CLEARANCE_CHEST_1
                                                        : InventoryText::CLEARANCE_CHEST_OTHER));
        } else {
            text->gameObject()->setActive(false);
        }
    }
    // Only day mode writes the threshold; at night isOpenable compares with the value already
    // held.
    if (daySelected()) clearanceThreshold = chestIndex == 0 ? 0.f : chestIndex == 1 ? 0.5f : 1.f;
    const bool claimed = StageHelper::isStageProgressionChestClaimed(stageIndex, chestIndex);
    const bool openable = isOpenable();
    // Exactly one of the three pictures is on, with claimed taking precedence over the other two.
    if (engine::GameObject* g = chestOpened.get()) g->setActive(claimed);
    if (engine::GameObject* g = chestOpening.get()) g->setActive(!claimed && openable);
    if (engine::GameObject* g = chestClosed.get()) g->setActive(!claimed && !openable);
    for (size_t i = 0; i < listItemReward.size(); ++i)
        if (ItemStageProgressionReward* icon = listItemReward[i].get()) icon->setData(chestIndex, static_cast<int32_t>(i));
}

void ItemStageProgression::onClickChestOpening() {
    // A chest opens once, and only when it can be opened.
    if (!isOpenable()) return;
    if (engine::GameObject* g = chestOpened.get()) g->setActive(true);
    if (engine::GameObject* g = chestOpening.get()) g->setActive(false);
    // Marked as claimed before the rewards are worked out and shown, so another tap is turned away
    // by isOpenable.
    StageHelper::setIsStageProgressionChestClaimed(stageIndex, chestIndex);
    const std::vector<PackageItem> rewards =
        ProductPackageHelper::validateListPackageItem(chestRewards(chestIndex), 1.f, nullptr);
    PopupListPackageReward::show(rewards, "", true);
    // Captures nothing, so the notification check does not depend on this item still existing when
    // it runs.
    TUtils::scheduledCallback(0.f, [] { CheckNotificationEvent::trigger(); });
}
