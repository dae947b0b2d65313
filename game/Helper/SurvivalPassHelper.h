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

    static int32_t spentStamina() { return spentStamina_; }
    static float nextPassIndex() { return nextPassIndex_; }
    static int32_t nextPassIndexRounded() { return nextPassIndexRounded_; }  // levels reached
    static int32_t currentLevelStaminaProgress() { return currentLevelStaminaProgress_; }
    static int32_t lastClaimedPassFreeIndex() { return lastClaimedPassFreeIndex_; }
    static int32_t lastClaimedPassVipIndex() { return lastClaimedPassVipIndex_; }
    static int32_t lastClaimedPassPremiumIndex() { return lastClaimedPassPremiumIndex_; }
    // Levels that can be claimed at all: the levels reached, but no more than the pass has levels.
    static int32_t claimableLevelCount();

    static void onSpendStamina(int32_t amount);

    static int32_t getPassFreeRewardStatus(int32_t passIndex) { return statusOf(passIndex, lastClaimedPassFreeIndex_); }
    static int32_t getPassVipRewardStatus(int32_t passIndex) { return statusOf(passIndex, lastClaimedPassVipIndex_); }
    static int32_t getPassPremiumRewardStatus(int32_t passIndex) { return statusOf(passIndex, lastClaimedPassPremiumIndex_); }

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
        return passIndex < nextPassIndexRounded_ ? STATUS_CLAIMABLE : STATUS_LOCKED;
    }
    static void derive();
    static void reset();

    static inline int32_t spentStamina_ = 0;
    static inline float nextPassIndex_ = 0;
    static inline int32_t nextPassIndexRounded_ = 0;
    static inline int32_t currentLevelStaminaProgress_ = 0;
    static inline int32_t lastClaimedPassFreeIndex_ = -1;
    static inline int32_t lastClaimedPassVipIndex_ = -1;
    static inline int32_t lastClaimedPassPremiumIndex_ = -1;
};
