// The gem inventories of the three plans, inlays, combining, locks and new marks, the random
// draws, and start-ups over damaged stored gems.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "Helper/AchievementHelper.h"
#include "Helper/CrystalHelper.h"
#include "Helper/DiamondHelper.h"
#include "Helper/GameplayHelper.h"
#include "Helper/GearHelper.h"
#include "Helper/GemHelper.h"
#include "Helper/GoldHelper.h"
#include "Helper/StageHelper.h"
#include "Helper/StaminaHelper.h"
#include "Kestrum/Utility/PlayerPrefsX.h"
#include "Progress2TestSupport.h"
#include "engine/core/Prefs.h"

namespace {
using namespace p2;

// Exercises the whole life of a gem: packed into a number, gained, inlaid, returned, combined,
// locked and loaded again after a restart. A gain goes into the inventories of all three plans,
// while an inlay takes the gem out of the selected plan's inventory only, so one gem can serve in
// several plans. Inlays and plan changes also refresh the buff records and the power point, which
// the tests use to see the effect. Restarts separate what was saved from what lived only in
// memory.
class GemTest : public Progress2Test {
protected:
    static bool holds(const std::vector<int32_t>& list, int32_t gem) { return std::find(list.begin(), list.end(), gem) != list.end(); }
    // The plan is used as an index without a check, so it must be 0, 1 or 2.
    static bool inInventory(int plan, int32_t gem) { return holds(GemHelper::listInventoryGems()[static_cast<size_t>(plan)], gem); }
    const int32_t rare = gemNumber(GemGrade::Rare, GearType::Staff, GemEffect::CritDmg);
};

// Packing must be reversible even for the None values at 0. Validity is stricter: grade and effect
// must be set, but gear 0 is allowed, because a gem without a gear fits any of them.
TEST_F(GemTest, TheGemNumberRoundTripsForEveryGradeGearAndEffect) {
    for (int grade = 0; grade <= 7; ++grade)
        for (int gear = 0; gear <= 6; ++gear)
            for (int effect = 0; effect <= 48; ++effect) {
                const GemId id(static_cast<GemGrade>(grade), static_cast<GearType>(gear), static_cast<GemEffect>(effect));
                const int32_t raw = gemIdToRawData(id);
                ASSERT_EQ(rawDataToGemId(raw), id) << raw;
                EXPECT_EQ(isValidGemNumber(raw), grade >= 1 && effect >= 1) << raw;
            }
    // The number holds the grade from bit 12 up, the gear in the next four bits and the effect in
    // the low byte: 3, 4 and 3 here.
    EXPECT_EQ(gemNumber(GemGrade::Rare, GearType::Staff, GemEffect::AttackBoost), 0x3403);
    // Each value breaks the layout in its own way: -13315 is the negated 0x3403, 8 << 12 is a
    // grade above 7, 0x3431 holds effect 49 where 48 is the last, and 0x3700 has gear 7 and no
    // effect.
    for (int32_t bad : {0, -1, -13315, 8 << 12 | 0x101, 0x3431, 0x3700, INT32_MAX}) EXPECT_FALSE(isValidGemNumber(bad)) << bad;
}

TEST_F(GemTest, AGemGainedOnPlanOneJoinsEveryPlanAndInlaysFollowThePlan) {
    GemHelper::setFormationIndex(1);
    GemHelper::addGemToAllInventories(rare, true, false);
    for (int plan = 0; plan < 3; ++plan) EXPECT_TRUE(inInventory(plan, rare)) << plan;
    EXPECT_TRUE(GemHelper::isNewGem(rare));
    // Saved once, at the end, only when asked.
    EXPECT_TRUE(engine::Prefs::dirty());
    // The gem was added without a save, so the restart must lose it. The second round adds it with
    // a save and keeps it.
    restartGame();
    for (int plan = 0; plan < 3; ++plan) EXPECT_FALSE(inInventory(plan, rare)) << plan;
    GemHelper::addGemToAllInventories(rare, true, true);
    restartGame();
    for (int plan = 0; plan < 3; ++plan) EXPECT_TRUE(inInventory(plan, rare)) << plan;
    EXPECT_FALSE(GemHelper::isNewGem(rare));  // nothing is new after a restart
    // Plan 1 outlived the first restart as well, so choosing a plan stores it without waiting for
    // a gem to be saved.
    EXPECT_EQ(GemHelper::currentFormationIndex(), 1);

    // Inlaid in plan 0: it leaves inventory 0 only; the night buff and the power point follow.
    GemHelper::setFormationIndex(0);
    ASSERT_TRUE(GemHelper::inlayGemCurrentFormation(GearType::Staff, rare));
    EXPECT_FALSE(inInventory(0, rare));
    EXPECT_TRUE(inInventory(1, rare) && inInventory(2, rare));
    EXPECT_EQ(GemHelper::getInlaidGemInGear(0, GearType::Staff), (std::vector<int32_t>{rare}));
    EXPECT_FLOAT_EQ(GameplayHelper::buildGemBuffIngameNight().turretCritDmg(), 0.1f + 0.05f * 2);
    // "Other" is measured from the selected plan: the gem sits in plan 0, so the answer is no from
    // there and yes from plans 1 and 2.
    EXPECT_FALSE(GemHelper::isAlreadyInlaidInOtherPlan(rare));
    GemHelper::setFormationIndex(1);
    EXPECT_TRUE(GemHelper::isAlreadyInlaidInOtherPlan(rare));
    // Changing the plan alone rebuilt the buff: plan 1 has no inlays, so the crit bonus of 0.2 is
    // gone.
    EXPECT_FLOAT_EQ(GameplayHelper::buildGemBuffIngameNight().turretCritDmg(), 0.f);
    GemHelper::setFormationIndex(2);
    EXPECT_TRUE(GemHelper::isAlreadyInlaidInOtherPlan(rare));
}

TEST_F(GemTest, InlayRulesOfOneGear) {
    StageHelper::setSelectingGameMode(GameMode::Day);
    // Gear None makes this gem fit any gear, so the Hood accepts it, unlike the robe gem below.
    const int32_t commonBoost = gemNumber(GemGrade::Common, GearType::None, GemEffect::AttackBoost);
    const int32_t epicBoost = gemNumber(GemGrade::Epic, GearType::Hood, GemEffect::AttackBoost);
    const int32_t robeOnly = gemNumber(GemGrade::Common, GearType::Robe, GemEffect::RampartStrength);
    for (int32_t g : {commonBoost, epicBoost, robeOnly}) GemHelper::addGemToAllInventories(g, false, true);

    EXPECT_FALSE(GemHelper::inlayGemCurrentFormation(GearType::Hood, robeOnly));  // made for another gear
    EXPECT_FALSE(GemHelper::inlayGemCurrentFormation(GearType::Hood, rare));      // not owned
    ASSERT_TRUE(GemHelper::inlayGemCurrentFormation(GearType::Hood, commonBoost));
    // The base of 100 plus 10 for a Common boost by day.
    EXPECT_EQ(GearHelper::powerPoint(), 110);
    // A better gem of an inlaid effect takes its slot, and the lesser one comes back.
    ASSERT_TRUE(GemHelper::inlayGemCurrentFormation(GearType::Hood, epicBoost));
    EXPECT_EQ(GemHelper::getInlaidGemInGearCurrentFormation(GearType::Hood), (std::vector<int32_t>{epicBoost}));
    EXPECT_TRUE(inInventory(0, commonBoost));
    // The Epic boost gives 10 + 5 x 3 = 25. It replaces the Common one instead of adding to it,
    // otherwise this would read 135.
    EXPECT_EQ(GearHelper::powerPoint(), 125);
    // A lesser one is refused: a gear holds no two gems of one effect.
    EXPECT_FALSE(GemHelper::inlayGemCurrentFormation(GearType::Hood, commonBoost));

    // Five slots at most.
    for (GemEffect e : {GemEffect::CritDmg, GemEffect::SkillDmg, GemEffect::SkillCd, GemEffect::FireDmg, GemEffect::DmgBossBoost}) {
        const int32_t g = gemNumber(GemGrade::Common, GearType::Hood, e);
        GemHelper::addGemToAllInventories(g, false, true);
        EXPECT_EQ(GemHelper::inlayGemCurrentFormation(GearType::Hood, g), e != GemEffect::DmgBossBoost) << enumName(e);
    }
    EXPECT_EQ(GemHelper::getInlaidGemInGearCurrentFormation(GearType::Hood).size(), 5u);
}

TEST_F(GemTest, CombiningRemovesTheGemsFromEveryPlan) {
    const int32_t a = gemNumber(GemGrade::Refined, GearType::Staff, GemEffect::CritDmg);
    const int32_t b = gemNumber(GemGrade::Refined, GearType::Staff, GemEffect::SkillDmg);
    GemHelper::addGemToAllInventories(a, false, true);
    GemHelper::addGemToAllInventories(b, false, true);
    GemHelper::setFormationIndex(2);
    // Gem a now sits in a slot of plan 2 but still lies in the inventories of plans 0 and 1, so
    // combining has to clean up both kinds of place.
    ASSERT_TRUE(GemHelper::inlayGemCurrentFormation(GearType::Staff, a));
    GemHelper::setFormationIndex(0);
    EXPECT_TRUE(GemHelper::isAlreadyInlaidInOtherPlan(a));  // the combine window asks first

    // Combining works from the selected plan, 0, whose inventory still holds both gems. Two
    // Refined staff gems become one Rare staff gem with a drawn effect.
    const int32_t made = GemHelper::combineGems({a, b});
    ASSERT_NE(made, 0);
    const GemId madeId = rawDataToGemId(made);
    EXPECT_EQ(madeId.grade, GemGrade::Rare);
    EXPECT_EQ(madeId.gear, GearType::Staff);
    EXPECT_NE(madeId.effect, GemEffect::IceBoltReleaseIceStorm);  // undroppable effects are never drawn
    for (int plan = 0; plan < 3; ++plan) {
        EXPECT_FALSE(inInventory(plan, a)) << plan;
        EXPECT_FALSE(inInventory(plan, b)) << plan;
        EXPECT_TRUE(inInventory(plan, made)) << plan;
    }
    // The slot is emptied to 0 and not erased, so the list keeps its length.
    EXPECT_EQ(GemHelper::getInlaidGemInGear(2, GearType::Staff), (std::vector<int32_t>{0}));
    // 0 is never a valid gem number, so it can stand for "nothing was made".
    EXPECT_EQ(GemHelper::combineGems({a}), 0);  // no longer owned
    const int32_t mythic = gemNumber(GemGrade::Mythic, GearType::Ring, GemEffect::CritDmg);
    GemHelper::addGemToAllInventories(mythic, false, true);
    EXPECT_EQ(GemHelper::combineGems({mythic}), 0);  // nothing above Mythic
}

TEST_F(GemTest, EachGemGainedCountsOnceForTheCollection) {
    using A = AchievementId;
    const int32_t mythic = gemNumber(GemGrade::Mythic, GearType::Ring, GemEffect::CritDmg);
    GemHelper::addGemToAllInventories(mythic, true, true);
    // The gain reaches three inventories but counts once, and it moves the goals for one gem and
    // for ten alike.
    EXPECT_EQ(AchievementHelper::getCurrentStep(A::CollectGemYellow1), 1);
    EXPECT_EQ(AchievementHelper::getCurrentStep(A::CollectGemYellow10), 1);
    // Inlaid, taken out and inlaid again: a gem coming back counts nothing (it may show as new).
    ASSERT_TRUE(GemHelper::inlayGemCurrentFormation(GearType::Ring, mythic));
    // Clears the mark from the gain, so that the mark checked below can only come from the gem's
    // return.
    GemHelper::removeFromListNewGem(mythic);
    ASSERT_TRUE(GemHelper::returnInlaidGemInGearCurrentFormation(GearType::Ring, mythic));
    EXPECT_TRUE(inInventory(0, mythic));
    EXPECT_TRUE(GemHelper::isNewGem(mythic));
    EXPECT_EQ(AchievementHelper::getCurrentStep(A::CollectGemYellow1), 1);
    // The first return emptied the slot. Accepting a second one would put the same gem into the
    // inventory twice.
    EXPECT_FALSE(GemHelper::returnInlaidGemInGearCurrentFormation(GearType::Ring, mythic));  // no longer inlaid
    // Gems that are not new (moved, combined away) count nothing either.
    GemHelper::addGemToCurrentInventory(mythic);
    EXPECT_EQ(AchievementHelper::getCurrentStep(A::CollectGemYellow1), 1);
    GemHelper::addGemToAllInventories(gemNumber(GemGrade::Epic, GearType::Ring, GemEffect::CritDmg), true, true);
    EXPECT_EQ(AchievementHelper::getCurrentStep(A::CollectGemEpic1), 1);
    // The Epic gem moves its own goal and leaves the Mythic one where it was.
    EXPECT_EQ(AchievementHelper::getCurrentStep(A::CollectGemYellow1), 1);
}

TEST_F(GemTest, InventoriesAreSortedAndLocksAndNewMarksKeepNoRepeats) {
    const int32_t low = gemNumber(GemGrade::Common, GearType::Hood, GemEffect::CritDmg);
    const int32_t high = gemNumber(GemGrade::Epic, GearType::Hood, GemEffect::CritDmg);
    GemHelper::addGemToAllInventories(low, true, true);
    GemHelper::addGemToAllInventories(high, true, true);
    GemHelper::addGemToAllInventories(low, true, true);
    // The inventory puts the higher grade first and keeps both copies of the low gem. The list of
    // new gems holds each number once, in the order of gain.
    EXPECT_EQ(GemHelper::listCurrentInventoryGem(), (std::vector<int32_t>{high, low, low}));
    EXPECT_EQ(GemHelper::listNewGem(), (std::vector<int32_t>{low, high}));
    // Removes a single copy, so one low gem stays. A gem that is not owned and a plan outside 0 to
    // 2 both return false and change nothing.
    EXPECT_TRUE(GemHelper::removeGemFromInventory(0, low, true));
    EXPECT_FALSE(GemHelper::removeGemFromInventory(0, rare, true));
    EXPECT_FALSE(GemHelper::removeGemFromInventory(3, low, true));
    EXPECT_EQ(GemHelper::listCurrentInventoryGem(), (std::vector<int32_t>{high, low}));

    GemHelper::addToListLockedGem(low);
    GemHelper::addToListLockedGem(low);
    EXPECT_EQ(GemHelper::listLockedGem(), (std::vector<int32_t>{low}));
    // Locks are stored and survive the restart, and so does their removal further down. New marks
    // are not stored, so that list starts empty.
    restartGame();
    EXPECT_TRUE(GemHelper::isGemLocked(low));
    GemHelper::removeFromListLockedGem(low);
    restartGame();
    EXPECT_FALSE(GemHelper::isGemLocked(low));
    EXPECT_TRUE(GemHelper::listNewGem().empty());
    // Bad plan indices are refused.
    GemHelper::setFormationIndex(3);
    GemHelper::setFormationIndex(-1);
    EXPECT_EQ(GemHelper::currentFormationIndex(), 0);
    // A gain for plan 5 has nowhere to go and must not touch memory outside the three inventories.
    // Reading from a bad plan gives an empty list.
    GemHelper::addGemToInventory(5, low, true, true);
    EXPECT_TRUE(GemHelper::getInlaidGemInGear(7, GearType::Hood).empty());
}

TEST_F(GemTest, RandomDrawsRespectGradesGearsAndUndroppableRecords) {
    // No seed is set, so these checks state rules that must hold for any draw, not particular
    // results.
    for (int i = 0; i < 200; ++i) {
        const GemId staff = rawDataToGemId(GemHelper::getRandomGemWithGrade(GemGrade::Legendary));
        EXPECT_EQ(staff.grade, GemGrade::Legendary);
        EXPECT_NE(staff.effect, GemEffect::IceBoltReleaseIceStorm);
        // A drawn gem has a real gear from 1 to 6, never None.
        EXPECT_GE(static_cast<int>(staff.gear), 1);
        EXPECT_LE(static_cast<int>(staff.gear), 6);
        // RampartStrength belongs to the robe, so the gear must follow from the effect whenever it
        // is drawn.
        if (staff.effect == GemEffect::RampartStrength) {
            EXPECT_EQ(staff.gear, GearType::Robe);
        }
        const GemEffect e = GemHelper::getRandomGemEffect(GemGrade::Epic, GearType::Hood);
        EXPECT_NE(e, GemEffect::RampartStrength);  // made for the robe
        EXPECT_NE(e, GemEffect::IceBoltReleaseIceStorm);
    }
    // The undroppable record still answers value lookups.
    ASSERT_NE(GemHelper::getGemAsset(GemEffect::IceBoltReleaseIceStorm), nullptr);
    // No gem can be made without a grade, and 0 reports that.
    EXPECT_EQ(GemHelper::getRandomGemWithGrade(GemGrade::None), 0);

    // With a single entry the draw is certain, so each of the three rewards must be an Epic with
    // its matching reward type.
    WeightedRandomizer<GemGrade> onlyEpic;
    onlyEpic.Add(GemGrade::Epic, 1);
    const auto list = GemHelper::getListGemReward(onlyEpic, 3);
    ASSERT_EQ(list.size(), 3u);
    for (const PackageItem& p : list) {
        EXPECT_EQ(p.rewardType, PackageRewardType::GemEpic);
        EXPECT_EQ(p.amount, 1);
        EXPECT_EQ(rawDataToGemId(p.itemId).grade, GemGrade::Epic);
    }
    // The name is made of gear and grade; the effect does not appear in it.
    EXPECT_EQ(GemHelper::buildGemName(GemId(GemGrade::Rare, GearType::Staff, GemEffect::CritDmg)), "Staff Rare");
}

TEST_F(GemTest, AStartUpOverDamagedGemValuesStillLoadsEveryBalanceAfterThem) {
    const int32_t kept = gemNumber(GemGrade::Rare, GearType::Hood, GemEffect::CritDmg);
    GemHelper::addGemToAllInventories(kept, false, true);
    // Written straight to the preferences, past the checks of an inlay. Only the first number is
    // sound: the others are negative, far too large, or carry effect 49.
    PlayerPrefsX::SetIntArray("gem_inlay_Hood_0", {kept, -5, 0x7FFFFFFF, 0x3431});
    PlayerPrefsX::SetIntArray("gem_inventory_1", {kept, 99999999, -1});
    engine::Prefs::setString("gem_inlay_Robe_0", "not a packed array");
    engine::Prefs::setInt("gem_formation_index", 9);
    // The balances are changed without saving, and the one save below stores them together with
    // the damaged gems. A start-up that broke off at the gems would leave these values unread.
    DiamondHelper::setValue(321, false);
    GoldHelper::setValue(654, false);
    CrystalHelper::setValue(77, false);
    StaminaHelper::setStamina(12);
    engine::Prefs::save();

    restartGame();
    EXPECT_EQ(DiamondHelper::value(), 321);
    EXPECT_EQ(GoldHelper::value(), 654);
    EXPECT_EQ(CrystalHelper::value(), 77);
    EXPECT_EQ(StaminaHelper::stamina(), 12);
    // The stored plan 9 does not exist, so the first plan is selected.
    EXPECT_EQ(GemHelper::currentFormationIndex(), 0);
    // An inventory drops bad numbers entirely, whereas the gear below keeps their places as 0 so
    // that its four slots stay in position.
    EXPECT_EQ(GemHelper::listInventoryGems()[1], (std::vector<int32_t>{kept}));
    // The damaged slots read as empty; the sound gem still counts.
    EXPECT_EQ(GemHelper::getInlaidGemInGear(0, GearType::Hood), (std::vector<int32_t>{kept, 0, 0, 0}));
    EXPECT_TRUE(GemHelper::getInlaidGemInGear(0, GearType::Robe).empty());
    // One Rare crit gem gives 0.1 + 0.05 x 2 = 0.2, so the zeros beside it add nothing.
    EXPECT_FLOAT_EQ(GameplayHelper::buildGemBuffIngameNight().critDmg, 0.2f);
    // The damage is reported under its key in the log, and no exception is raised on the way.
    EXPECT_TRUE(h.logged("gem_inlay_Hood_0"));
    EXPECT_EQ(h.exceptions(), 0);
}

}  // namespace
