/*
 * Keeps a step count and a claimed flag for each achievement in the preferences. Progress arrives
 * in two ways: nights and days report a number reached, which can only raise the step, while
 * kills, heroes and gems report an amount that is added. Each id of a group stores its own copy of
 * the progress, so one event writes several keys. The hero steps are also set once from the heroes
 * already owned.
 */
#include "Helper/AchievementHelper.h"

#include <string>

#include "Helper/HeroHelper.h"
#include "Helper/PersistenceAsset.h"
#include "Helper/ProgressConstants.h"
#include "Kestrum/Utility/SaturatingMath.h"
#include "Helper/StoredValue.h"
#include "Kestrum/Utility/PlayerPrefsX.h"
#include "Kestrum/Utility/TUtils.h"
#include "engine/core/Prefs.h"

namespace {
using A = AchievementId;

std::string stepKey(A id) { return std::string(ProgressText::KEY_ACHIEVEMENT_STEP_PREFIX) + enumName(id); }
std::string claimedKey(A id) { return std::string(ProgressText::KEY_ACHIEVEMENT_CLAIMED_PREFIX) + enumName(id); }
const std::string KEY_HERO_COUNT_TAKEN(ProgressText::KEY_ACHIEVEMENT_HERO_COUNT_TAKEN);

void raiseEach(std::initializer_list<A> ids, int32_t value) {
    for (const A id : ids) AchievementHelper::setStepValidateHigher(id, value);
}
void increaseEach(std::initializer_list<A> ids, int32_t steps, bool alsoSave = true) {
    for (const A id : ids) AchievementHelper::increaseStep(id, steps, alsoSave);
}
}  // namespace

void AchievementHelper::init() { TUtils::scheduledCallback(0, [] { countOwnedHeroesOnce(); }); }

void AchievementHelper::countOwnedHeroesOnce() {
    if (PlayerPrefsX::GetBool(KEY_HERO_COUNT_TAKEN, false)) return;
    // The flag is stored before the count, so later calls return above and cannot overwrite steps
    // that setAchivementUnlockHero has added since.
    PlayerPrefsX::SetBool(KEY_HERO_COUNT_TAKEN, true);
    engine::Prefs::save();
    int32_t owned = 0;
    for (const HeroAsset& hero : PersistenceAsset::instance().listHero)
        if (HeroHelper::isOwned(hero.id)) ++owned;
    // Sets rather than adds, because the owned heroes include those already counted by an unlock:
    // with 3 owned and a step of 1 the result is 3, not 4.
    setStep(A::UnlockHero2, owned);
    setStep(A::UnlockHero5, owned);
}

int32_t AchievementHelper::getCurrentStep(A id) { return storedCount(stepKey(id)); }

void AchievementHelper::setStep(A id, int32_t value, bool alsoSave) {
    // Without alsoSave the new value waits for a later save, which lets a caller group several
    // changes into one.
    engine::Prefs::setInt(stepKey(id), value);
    if (alsoSave) engine::Prefs::save();
}

void AchievementHelper::increaseStep(A id, int32_t steps, bool alsoSave) {
    // The saturating sum holds a huge count at the limit instead of letting it wrap to a negative
    // step.
    setStep(id, saturatingAdd(getCurrentStep(id), steps), alsoSave);
}

void AchievementHelper::setStepValidateHigher(A id, int32_t value) {
    // An equal or lower value writes nothing: replaying night 7 after night 10 leaves the step at
    // 10.
    if (value > getCurrentStep(id)) setStep(id, value);
}

bool AchievementHelper::isRewardClaimed(A id) { return PlayerPrefsX::GetBool(claimedKey(id), false); }

void AchievementHelper::setRewardClaimed(A id) {
    // Records the claim only; the reward itself is not granted here.
    PlayerPrefsX::SetBool(claimedKey(id), true);
    engine::Prefs::save();
}

bool AchievementHelper::isClaimable(const AchievementAsset& a) {
    return getCurrentStep(a.achievementId) >= a.completeValue && !isRewardClaimed(a.achievementId);
}

void AchievementHelper::setAchivementPassNight(int32_t number) {
    // All six ids get the same number, so passing night 5 also puts PassNight20 at step 5 towards
    // its own goal.
    raiseEach({A::PassNight1, A::PassNight3, A::PassNight5, A::PassNight10, A::PassNight15, A::PassNight20}, number);
}

void AchievementHelper::setAchivementPassDay(int32_t number) {
    raiseEach({A::PassDay1, A::PassDay3, A::PassDay5, A::PassDay10, A::PassDay15, A::PassDay20}, number);
}

void AchievementHelper::setAchivementKillReaper(int32_t count) {
    increaseEach({A::KillReaper10, A::KillReaper50, A::KillReaper100}, count);
}

void AchievementHelper::setAchivementKillMonster(int32_t count) {
    increaseEach({A::KillMonster500, A::KillMonster5000, A::KillMonster50000}, count);
}

void AchievementHelper::setAchivementUnlockHero() { increaseEach({A::UnlockHero2, A::UnlockHero5}, 1); }

void AchievementHelper::setAchivementCollectGem(GemGrade gemGrade, int32_t count, bool alsoSave) {
    const auto grade = static_cast<int32_t>(gemGrade);
    // The range check protects the formula below. Epic is 4, giving 2 * 4 + 13 = 21 and 22; grade
    // 3 would give 19 and 20, which are the hero achievements, and a grade above Mythic would pass
    // the last id, 28.
    if (grade < static_cast<int32_t>(GemGrade::Epic) || grade > static_cast<int32_t>(GemGrade::Mythic)) return;
    // Epic 21, 22; Legendary 23, 24; Nonpareil 25, 26; Mythic 27, 28.
    increaseEach({static_cast<A>(2 * grade + 13), static_cast<A>(2 * grade + 14)}, count, alsoSave);
}
