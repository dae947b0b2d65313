/*
 * Adds a timed free claim to a shop package that can otherwise be bought. Loading picks the timed
 * reward, refreshSnapshot reads its state, and showPackage draws from that snapshot; a claim is
 * counted and then drawn again by the same path.
 */
#include "Game/Home/ItemGetFreePerDay.h"

#include "Helper/InventoryConstants.h"
#include "Kestrum/Utility/TUtils.h"

void ItemGetFreePerDay::onEnable() {
    loadPackage();
    showPackage();
}

void ItemGetFreePerDay::loadPackage() {
    ItemPackageNonIap::loadPackage();
    // The base call comes first because packageAsset is read here. Other package types leave
    // timedRewardId as it is.
    if (packageAsset && packageAsset->packageType == PackageType::Gold1) timedRewardId = TimedRewardId::PackageGold1;
}

void ItemGetFreePerDay::refreshSnapshot() {
    if (timedRewardId == TimedRewardId::None) {
        // With no snapshot the package counts as not free, so a tap buys it.
        snapshot.reset();
        return;
    }
    snapshot = TimedRewardHelper::getRewardSnapshot(timedRewardId);
}

void ItemGetFreePerDay::showPackage() {
    ItemPackageNonIap::showPackage();
    refreshSnapshot();
    const bool free = snapshot && snapshot->availableCount != 0;
    if (ItemNode* node = nodeWatchAd.get()) node->setPositive(free);
    if (engine::Text* limit = textLimit.get()) {
        if (free) {
            limit->gameObject()->setActive(true);
            limit->setText(TUtils::FormatString(InventoryText::FORMAT_LIMIT, snapshot->availableCount));
        } else {
            limit->gameObject()->setActive(false);
        }
    }
    showFreeCount();
}

void ItemGetFreePerDay::showFreeCount() {
    ItemText* count = itemTextFreeCount.get();
    if (!count) return;
    if (!snapshot || snapshot->availableCount == 0) {
        count->setActive(false);
        return;
    }
    const TimedRewardInfo* info = TimedRewardHelper::getRewardInfo(timedRewardId);
    count->setActive(true);
    count->setText(TUtils::FormatString(InventoryText::FORMAT_FREE_COUNT, snapshot->availableCount, info ? info->stepLimit : 0));
}

void ItemGetFreePerDay::onClick() {
    ItemNode* node = nodeWatchAd.get();
    // The tap follows the state the node shows, and a card without a node goes straight to buying.
    if (!node || !node->isPositive()) {
        buyPackage();
        return;
    }
    engine::Ref<ItemGetFreePerDay> self(this);
    watchAdToGetReward([self] {
        if (self) self->onFreeClaimed();
    });
}

void ItemGetFreePerDay::onFreeClaimed() {
    // Counted before drawing, as showPackage reads the snapshot anew.
    TimedRewardHelper::countToNextReward(timedRewardId, 1);
    showPackage();
}

// Updates the snapshot without drawing; hasNotification only reads it, so this has to run first
// for a current answer.
void ItemGetFreePerDay::refreshNotification() {
    loadPackage();
    refreshSnapshot();
}

bool ItemGetFreePerDay::hasNotification() { return snapshot && snapshot->availableCount > 0; }
