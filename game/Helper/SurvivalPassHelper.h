#pragma once
// The season pass: every 30 stamina spent since the season began opens one level, and each level
// has a reward on the free track and on two tracks the player unlocks (VIP and premium). The store
// keeps the spent stamina, the last claimed level of each track and the two unlock flags.
//
// Reward status of a level on a track: 2 claimed, 1 claimable, 0 locked.
#include <cstdint>

class SurvivalPassHelper {
public:
    static constexpr int32_t STAMINA_PER_LEVEL = 30;
    static constexpr int32_t STATUS_LOCKED = 0;
    static constexpr int32_t STATUS_CLAIMABLE = 1;
    static constexpr int32_t STATUS_CLAIMED = 2;
    static constexpr int32_t VIP_PRICE_CRYSTALS = 300;
    static constexpr int32_t PREMIUM_PRICE_CRYSTALS = 1000;

    static void init();

    // Read from the stored preferences at every call (they hold them in memory): no copy to be
    // stale or lost, whatever the order in which the stores are first used.
    static int32_t spentStamina();
    static float nextPassIndex() { return static_cast<float>(spentStamina()) / STAMINA_PER_LEVEL; }
    static int32_t nextPassIndexRounded() { return spentStamina() / STAMINA_PER_LEVEL; }  // levels reached
    static int32_t currentLevelStaminaProgress() { return spentStamina() % STAMINA_PER_LEVEL; }
    static int32_t lastClaimedPassFreeIndex();
    static int32_t lastClaimedPassVipIndex();
    static int32_t lastClaimedPassPremiumIndex();
    // Levels that can be claimed at all: the levels reached, but no more than the pass has levels.
    static int32_t claimableLevelCount();

    static void onSpendStamina(int32_t amount);

    static int32_t getPassFreeRewardStatus(int32_t passIndex) { return statusOf(passIndex, lastClaimedPassFreeIndex()); }
    static int32_t getPassVipRewardStatus(int32_t passIndex) { return statusOf(passIndex, lastClaimedPassVipIndex()); }
    static int32_t getPassPremiumRewardStatus(int32_t passIndex) { return statusOf(passIndex, lastClaimedPassPremiumIndex()); }

    static void setLastClaimedPassFreeIndex(int32_t index);
    static void setLastClaimedPassVipIndex(int32_t index);
    static void setLastClaimedPassPremiumIndex(int32_t index);

    static bool isPurchasedVipPack();
    static bool isPurchasedPremiumPack();
    static void setPurchasedVipPack();
    static void setPurchasedPremiumPack();

    // A new season: nothing spent, nothing claimed, both tracks locked again.
    static void resetSurvivalPass();

private:
    static int32_t statusOf(int32_t passIndex, int32_t lastClaimed) {
        if (passIndex <= lastClaimed) return STATUS_CLAIMED;
        return passIndex < nextPassIndexRounded() ? STATUS_CLAIMABLE : STATUS_LOCKED;
    }
};
