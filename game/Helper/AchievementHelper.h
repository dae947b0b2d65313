#pragma once
// Achievement progress: one step counter and one claimed flag per achievement id, stored under keys
// made from the id's name, and one setter per kind of progress. The goals and rewards are the
// AchievementAsset records of the game database. An achievement is claimable when its step has
// reached the goal and it was not claimed.
#include <cstdint>

#include "Helper/AchievementAsset.h"
#include "Helper/GemGrade.h"

class AchievementHelper {
public:
    // Schedules, for the next frame, the one-time count of the heroes already owned.
    static void init();
    // The one-time count itself: when not yet taken, marks it taken and writes the number of owned
    // heroes as the step of both hero achievements.
    static void countOwnedHeroesOnce();

    static int32_t getCurrentStep(AchievementId id);
    // A step is saved at once unless `alsoSave` is false (the caller saves it with what it belongs to).
    static void setStep(AchievementId id, int32_t value, bool alsoSave = true);
    static void increaseStep(AchievementId id, int32_t steps, bool alsoSave = true);
    static void setStepValidateHigher(AchievementId id, int32_t value);
    static bool isRewardClaimed(AchievementId id);
    static void setRewardClaimed(AchievementId id);
    static bool isClaimable(const AchievementAsset& achievement);

    static void setAchivementPassNight(int32_t number);
    static void setAchivementPassDay(int32_t number);
    static void setAchivementKillReaper(int32_t count);
    static void setAchivementKillMonster(int32_t count);
    static void setAchivementUnlockHero();
    // Only Epic to Mythic gems count.
    static void setAchivementCollectGem(GemGrade gemGrade, int32_t count, bool alsoSave = true);
};
