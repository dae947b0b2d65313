// The Brakkan records and stores: the skill upgrade rules across layers, the stat layers, the
// experience curve, the difficulty locks, the hero roster and the talents across a restart.
#include <gtest/gtest.h>

#include <string>

#include "Game/Brakkan/AssetHolderSurvivor.h"
#include "Helper/CharacterHelperSvv.h"
#include "Helper/CharacterInfoSvv.h"
#include "Helper/SkillHelperSurvivor.h"
#include "Records/SvvRecords.h"
#include "Records/SkillUpgrade.h"
#include "Records/HeroSkill.h"
#include "Records/SkillUpgradeStep.h"
#include "Records/UpgradeSingleTypeAsset.h"
#include "Records/HeroUpgradeInfo.h"
#include "Records/ThemeAsset.h"
#include "Game/Brakkan/TalentHelperSvv.h"
#include "Game/Brakkan/ThemeHelperSurvivor.h"
#include "Helper/HelperConstants.h"
#include "Helper/LevelHelperSvv.h"
#include "Helper/LocalizationHelper.h"
#include "Helper/SvvDifficultyHelper.h"
#include "engine/core/Prefs.h"
#include "support/Headless.h"

namespace {

using T = SvvUpgradeType;

// Builds an upgrade that changes the range and leaves the other values at their defaults, so a
// result can be worked out from one percentage.
SkillUpgrade rangeUp(float pct) {
    SkillUpgrade u;
    u.range = pct;
    return u;
}

// ---- skill records ----

TEST(SvvSkillRecords, PercentagesAddInsideALayerAndMultiplyBetweenLayers) {
    SkillBlackHole base;
    base.range = 2;
    base.interval = 3;
    SkillUpgrade run = rangeUp(20);
    // Stacking joins the two steps into one layer of 50 %, so the range goes 2 x 1.5 = 3, and the
    // separate 10 % layer makes it 3.3. Adding all three percentages would give 3.2.
    run.stack(rangeUp(30));
    // Half a second in total comes off the interval: 3 - 0.5 = 2.5. The second layer holds no
    // interval and takes nothing more.
    run.interval = 0.2f + 0.3f;
    HeroSkill built = base.clone();
    built.applyUpgrade(run).applyUpgrade(rangeUp(10));
    EXPECT_NEAR(built.range, 3.3f, 1e-5f);
    EXPECT_NEAR(built.interval, 2.5f, 1e-5f) << "interval steps are seconds taken off";
    EXPECT_EQ(base.range, 2) << "a clone leaves its record alone";

    SkillWhirlwind w;
    w.range = 1;
    SkillUpgrade twenty = rangeUp(20);
    // Two stacked steps of 20 % count as 40 %, giving 1.4. The same 20 % applied afterwards as its
    // own layer multiplies that: 1.4 x 1.2 = 1.68.
    twenty.stack(rangeUp(20));
    HeroSkill r = w.clone();
    r.applyUpgrade(twenty);
    EXPECT_NEAR(r.range, 1.4f, 1e-5f);
    r.applyUpgrade(rangeUp(20));
    EXPECT_NEAR(r.range, 1.68f, 1e-5f);
}

// The record is held by value as a plain HeroSkill, so an override in a more specific type would
// be lost in the copy. What selects the upgrade rule has to travel as data, such as the kind
// field.
struct RuleCase {
    HeroSkill record;
    const char* name;
    // expected after an upgrade of every value 10 on a record of every value 50: + gives 60,
    // subtract 40, x% 55, unchanged 50
    int32_t count;
    // Cases fill these fields by position, so their order has to match the columns of the table
    // below; swapping two floats here would compile and compare the wrong values.
    float damage, interval, duration, range, speed;
    int32_t goThrough;
};

// Works on its own copy and writes only the seven values, so the kind, and with it the upgrade
// rule, stays. Starting from 50 keeps the rules apart: adding 10 gives 60 and 10 % gives 55, while
// from 100 both would give 110.
HeroSkill allFifty(HeroSkill s) {
    s.count = 50;
    s.damage = s.interval = s.duration = s.range = s.speed = 50;
    s.goThroughCount = 50;
    return s;
}

TEST(SvvSkillRecords, EachRecordFollowsItsOwnRule) {
    const RuleCase cases[] = {
        //                              count damage interval duration range speed goThrough
        {SkillBasicAttack(), "sword",      60, 60, 40, 50, 55, 50, 50},
        {SkillMagicMissile(), "missile",   60, 60, 40, 50, 50, 50, 50},
        {SkillThrowAxe(), "axe",           60, 60, 40, 50, 50, 50, 60},
        {SkillSpinningOrb(), "orb",        60, 60, 50, 50, 55, 55, 50},
        {SkillElectricWave(), "wave",      60, 60, 40, 50, 55, 50, 50},
        {SkillFreeze(), "freeze",          60, 50, 40, 55, 55, 50, 50},
        {SkillBlackHole(), "black hole",   60, 60, 40, 55, 55, 50, 50},
        {SkillShuriken(), "shuriken",      60, 60, 40, 50, 50, 50, 60},
        {SkillThunderBomb(), "thunder",    60, 60, 40, 55, 50, 50, 50},
        {SkillLightningBeam(), "beam",     60, 60, 40, 55, 55, 50, 50},
        {SkillWhirlwind(), "whirlwind",    60, 60, 40, 50, 55, 50, 50},
    };
    // Every value of the upgrade is set, so a value that a skill's rule leaves out shows up as an
    // unchanged 50 rather than as a step that was never offered.
    SkillUpgrade up;
    up.count = 10;
    up.damage = up.interval = up.duration = up.range = up.speed = 10;
    up.goThroughCount = 10;
    for (const RuleCase& c : cases) {
        HeroSkill s = allFifty(c.record);
        HeroSkill& same = s.applyUpgrade(up);
        EXPECT_EQ(&same, &s) << c.name << ": the record itself comes back, so calls chain";
        EXPECT_EQ(s.count, c.count) << c.name;
        EXPECT_FLOAT_EQ(s.damage, c.damage) << c.name;
        EXPECT_FLOAT_EQ(s.interval, c.interval) << c.name;
        EXPECT_FLOAT_EQ(s.duration, c.duration) << c.name;
        EXPECT_FLOAT_EQ(s.range, c.range) << c.name;
        EXPECT_FLOAT_EQ(s.speed, c.speed) << c.name;
        EXPECT_EQ(s.goThroughCount, c.goThrough) << c.name;
    }
    // The base rule adds all seven, the interval too.
    HeroSkill base = allFifty(HeroSkill{});
    base.applyUpgradeBase(up);
    // The expected record borrows its kind from the result itself, so this comparison tests the
    // seven numbers and nothing about the kind.
    EXPECT_EQ(base, (HeroSkill{base.kind, 60, 60, 60, 60, 60, 60, 60}));
}

TEST(SvvSkillRecords, UpgradeSetsTruncateStatPercentagesAndStackSkills) {
    HeroUpgradeInfo info;
    // Stat percentages are cut toward zero, not rounded: 10.9 becomes 10 and -3.7 becomes -3,
    // where rounding down would give -4.
    info.addUpgrade({T::HpLimit, 10.9f, {}});
    info.addUpgrade({T::Speed, -3.7f, {}});
    // A heal has a number but belongs to no percentage: hpPercent has to stay 10 below, not rise
    // to 60.
    info.addUpgrade({T::HealHp, 50, {}});
    info.addUpgrade({T::ImmortalShield, 5, {}});
    // The constructor argument is the count. Adding this step twice sums both values, count 1 + 1
    // = 2 and damage 5 + 5 = 10.
    SkillUpgrade one(1);
    one.damage = 5;
    info.addUpgrade({T::Shuriken, 0, one});
    info.addUpgrade({T::Shuriken, 0, one});
    EXPECT_EQ(info.hpPercent, 10);
    EXPECT_EQ(info.speedPercent, -3);
    EXPECT_EQ(info.pickupRangePercent, 0);
    EXPECT_EQ(info.skill(T::Shuriken).count, 2);
    EXPECT_FLOAT_EQ(info.skill(T::Shuriken).damage, 10);
    // A skill that never had a step still answers, with an empty upgrade, so the lookup needs no
    // check for a missing type.
    EXPECT_EQ(info.skill(T::BasicAttack), SkillUpgrade{});
}

TEST(SvvSkillRecords, OnlyPickupRangeAndSkillTracksAdvance) {
    // Walks the type values 0 to 16 as numbers. Those from 6 up are the skill tracks; below 6 only
    // PickupRange moves on.
    for (int32_t v = 0; v <= 16; ++v) {
        UpgradeSingleTypeAsset track;
        track.type = static_cast<T>(v);
        // With a single step in the list, one increment takes an advancing track to its end, so
        // nextIndex 1 and fully upgraded go together. A track that stays at 0 can never be full.
        track.listStep = {SkillUpgradeStep{track.type, 1, {}}};
        track.indexIncrement();
        const bool advances = track.type == T::PickupRange || v >= 6;
        EXPECT_EQ(track.nextIndex, advances ? 1 : 0) << enumName(track.type);
        EXPECT_EQ(track.isFullyUpgraded(), advances) << "a heal track is offered again and again";
    }
    // A value outside the enum is shown as its number instead of failing.
    EXPECT_EQ(SkillHelperSurvivor::getUpgradingTitle(static_cast<T>(40)), "40");
}

TEST(SvvSkillRecords, DescriptionsPickTheirLinesByTypeAndValue) {
    // Each call asks for a line that the type does not have, or passes a value outside the enum,
    // and gets empty text back rather than some other type's line.
    EXPECT_EQ(SkillHelperSurvivor::getUpgradeDescriptionSpeed(T::Shuriken, 10), "");
    EXPECT_EQ(SkillHelperSurvivor::getUpgradeDescriptionDamage(T::Speed, 10), "");
    EXPECT_EQ(SkillHelperSurvivor::getUpgradeDescriptionDuration(T::Whirlwind, 10), "");
    EXPECT_EQ(SkillHelperSurvivor::getNonstakableTalentDescription(T::HealHp, 10), "");
    EXPECT_EQ(SkillHelperSurvivor::getSkillUpgradingDescription(0, {static_cast<T>(30), 1, {}}), "");
    // The first step of a skill not yet owned shows the skill's own description term.
    EXPECT_NE(SkillHelperSurvivor::getUpgradeDescriptionCount(T::Shuriken, 0, 1),
              SkillHelperSurvivor::getUpgradeDescriptionCount(T::Shuriken, 1, 1));
    // Freeze reads the same whether or not it is owned, unlike Shuriken above.
    EXPECT_EQ(SkillHelperSurvivor::getUpgradeDescriptionCount(T::Freeze, 0, 1),
              SkillHelperSurvivor::getUpgradeDescriptionCount(T::Freeze, 3, 1));
}

// A skill step's text joins the parts it changes with the separator, none before the first or after
// the last: a one-part step has no separator at all.
TEST(SvvSkillRecords, AStepsPartsAreJoinedWithoutAStraySeparator) {
    SkillUpgrade damage;
    damage.damage = 20;
    SkillUpgrade damageAndRange = damage;
    damageAndRange.range = 10;
    // The expected text is put together from the localized parts, so the test does not depend on
    // the wording of a language.
    const std::string sep = LocalizationHelper::getLocalizedText("svv_desc_separator");
    const std::string lead = LocalizationHelper::getLocalizedText("svv_desc_leading");
    // With no separator the joined and unjoined texts would look alike and the comparisons below
    // would prove nothing.
    ASSERT_FALSE(sep.empty());
    const std::string one = SkillHelperSurvivor::getUpgradeDescriptionDamage(T::Shuriken, 20);
    const std::string two = SkillHelperSurvivor::getUpgradeDescriptionRange(T::Shuriken, 10);
    ASSERT_FALSE(one.empty());
    ASSERT_FALSE(two.empty());
    EXPECT_EQ(SkillHelperSurvivor::getSkillValueDescription(T::Shuriken, 1, damage), lead + one);
    EXPECT_EQ(SkillHelperSurvivor::getSkillValueDescription(T::Shuriken, 1, damageAndRange), lead + one + sep + two);
}

// ---- the experience curve ----

TEST(SvvLevelCurve, XpToLevelFollowsTheThresholds) {
    // Between two thresholds the fraction is linear: 175 lies 75 into the 150 between 100 and 250,
    // so 2.5, and 260 lies 10 into the next 250, so 3.04. Negative experience counts as level 1.
    const struct {
        int64_t xp;
        float level;
    } cases[] = {{0, 1.f}, {50, 1.5f}, {90, 1.9f}, {100, 2.f}, {175, 2.5f}, {250, 3.f}, {260, 3.04f}, {4100, 10.f}, {-5, 1.f}};
    for (const auto& c : cases) EXPECT_NEAR(LevelHelperSvv::xpToLevel(c.xp), c.level, 1e-4f) << c.xp;
    // The whole level is cut down, never rounded up: 249 is one point short of level 3 and still
    // gives 2.
    const struct {
        int64_t xp;
        int32_t level;
    } rounded[] = {{0, 1}, {99, 1}, {100, 2}, {249, 2}, {250, 3}, {4099, 9}, {4100, 10}};
    for (const auto& c : rounded) EXPECT_EQ(LevelHelperSvv::xpToLevelRounded(c.xp), c.level) << c.xp;
    // Entry 0 is only a filler so that the index equals the level; level 1 itself starts at 0
    // experience.
    const float table[] = {0, 0, 100, 250, 500, 850, 1300, 1850, 2500, 3250, 4100};
    for (int32_t l = 1; l <= 10; ++l) EXPECT_FLOAT_EQ(LevelHelperSvv::getXpOfLevel(l), table[l]) << l;
    // The curve goes on beyond the thresholds listed above, and the largest 64-bit value must not
    // overflow on the way.
    EXPECT_GT(LevelHelperSvv::xpToLevel(INT64_MAX), 1e6f) << "a huge stored value still gives a level";
    EXPECT_EQ(LevelHelperSvv::getStadiumIndexAccordingToLevel(12), 2);
    EXPECT_EQ(LevelHelperSvv::getStadiumIndexAccordingToLevel(99), 9);
}

// Has no set-up of its own: each test calls the init of the store it uses, so it can also choose
// when loading happens after a restart.
class SvvStoresTest : public vessim::test::HeadlessTest {};

TEST_F(SvvStoresTest, AccountExperienceSharesTheUserExperienceKeyAndOnlyGrows) {
    LevelHelperSvv::initLevel();
    LevelHelperSvv::updateXp(0);
    LevelHelperSvv::updateXp(-10);
    // Zero and negative gains must not write at all; a missing key proves that, where a stored 0
    // would not.
    EXPECT_FALSE(engine::Prefs::hasKey(std::string(HelperText::KEY_USER_XP)));
    LevelHelperSvv::updateXp(175);
    EXPECT_EQ(engine::Prefs::getLong(std::string(HelperText::KEY_USER_XP)), 175);
    // After the restart the level can only come from the saved 175, which lies halfway between the
    // thresholds of level 2 and level 3.
    h.restart();
    LevelHelperSvv::initLevel();
    EXPECT_FLOAT_EQ(LevelHelperSvv::level(), 2.5f);
    EXPECT_EQ(LevelHelperSvv::levelInt(), 2);
    EXPECT_FLOAT_EQ(LevelHelperSvv::getCurrentLevelPercentage(), 0.5f);
}

TEST_F(SvvStoresTest, DifficultyLocksRiseWithWinsAndSurviveARestart) {
    SvvDifficultyHelper::init();
    // On a first start only difficulty 1 is open. A difficulty is locked while its number is above
    // the reached level.
    EXPECT_FALSE(SvvDifficultyHelper::isLocked(1));
    EXPECT_TRUE(SvvDifficultyHelper::isLocked(2));
    EXPECT_TRUE(SvvDifficultyHelper::isLocked(3));
    SvvDifficultyHelper::setReachedLevel(3);
    SvvDifficultyHelper::setReachedLevel(2);
    EXPECT_EQ(SvvDifficultyHelper::reached(), 3) << "never lowered";
    // 4 is one past the last difficulty, so the reached level is not an index into the list.
    SvvDifficultyHelper::setReachedLevel(4);  // won Hard
    h.restart();
    SvvDifficultyHelper::init();
    EXPECT_EQ(SvvDifficultyHelper::reached(), 4);
    EXPECT_FALSE(SvvDifficultyHelper::isLocked(3));
}

TEST_F(SvvStoresTest, RosterSelectionOwnershipAndFallback) {
    CharacterHelperSvv::init();
    EXPECT_EQ(CharacterHelperSvv::currentPlayerId(), 1) << "id 1 on a first start, not the free hero";
    const auto& roster = CharacterHelperSvv::listPlayerInfo();
    ASSERT_EQ(roster.size(), 7u);
    // Roster order and ids are separate things: the first entry, the hero without a price, has id
    // 2, while a first start selects id 1.
    EXPECT_EQ(roster[0].id, 2);
    // A free hero holds no currency at all rather than a price of zero, so the optional has to be
    // tested before it is read.
    EXPECT_FALSE(roster[0].currency.has_value());
    const CharacterInfoSvv* freeze = CharacterHelperSvv::getPlayerInfo(1);
    ASSERT_NE(freeze, nullptr);
    EXPECT_EQ(freeze->talentType, T::Freeze);
    EXPECT_FLOAT_EQ(freeze->buff.expGain, 0.2f);
    EXPECT_EQ(freeze->currency->value, 300);
    // The buff gives one count to the hero's own talent skill and nothing to the others.
    EXPECT_EQ(freeze->skillBuff.skill(T::Freeze).count, 1);
    EXPECT_EQ(freeze->skillBuff.skill(T::Shuriken).count, 0);
    EXPECT_EQ(CharacterHelperSvv::getPlayerInfo(42), nullptr);
    EXPECT_EQ(CharacterHelperSvv::getPlayerInfoOrFirst(42).id, 2) << "an unknown id plays the first hero";

    CharacterHelperSvv::setOwned(5);
    CharacterHelperSvv::setCurrentPlayerId(5);
    h.restart();
    CharacterHelperSvv::init();
    EXPECT_EQ(CharacterHelperSvv::currentPlayerId(), 5);
    EXPECT_TRUE(CharacterHelperSvv::isOwned(5));
    // Ownership is kept per id: buying hero 5 leaves hero 3 unowned after the reload.
    EXPECT_FALSE(CharacterHelperSvv::isOwned(3));
}

TEST_F(SvvStoresTest, TalentPurchasesKeepStoredCountsAcrossARestartEvenBeforeInit) {
    TalentHelperSvv::init();
    // The level is the index of the next step plus one, so it reads 1 before anything is bought.
    EXPECT_EQ(TalentHelperSvv::getCurrentTalentLevel(T::Speed), 1);
    TalentHelperSvv::increaseTalentLevel(T::Speed);
    TalentHelperSvv::increaseTalentLevel(T::Speed);
    h.restart();
    // No start-up step yet: the first purchase must still count on from the stored 2.
    TalentHelperSvv::increaseTalentLevel(T::Speed);
    // Counts 2 stored + 1 = 3. Had the purchase started from an unloaded 0, it would have written
    // 1 over the two steps already paid for.
    EXPECT_EQ(TalentHelperSvv::getNextTalentIndex(T::Speed), 3);
    h.restart();
    TalentHelperSvv::init();
    EXPECT_EQ(TalentHelperSvv::getNextTalentIndex(T::Speed), 3);

    // A type without a talent track answers as level 1 and maxed at once, and buying it changes
    // nothing, so its next index stays 0.
    EXPECT_EQ(TalentHelperSvv::getCurrentTalentLevel(T::Whirlwind), 1) << "no track of that type";
    EXPECT_TRUE(TalentHelperSvv::isMaxed(T::Whirlwind));
    TalentHelperSvv::increaseTalentLevel(T::Whirlwind);
    EXPECT_EQ(TalentHelperSvv::getNextTalentIndex(T::Whirlwind), 0);
    const UpgradeSingleTypeAsset* track = TalentHelperSvv::findTrack(T::HpLimit);
    ASSERT_NE(track, nullptr);
    // Buys two steps more than the track has; reading the size from the track keeps this valid
    // when steps are added or removed.
    for (size_t i = 0; i < track->listStep.size() + 2; ++i) TalentHelperSvv::increaseTalentLevel(T::HpLimit);
    EXPECT_EQ(TalentHelperSvv::getNextTalentIndex(T::HpLimit), int32_t(track->listStep.size())) << "stops at the maximum";
    EXPECT_TRUE(TalentHelperSvv::isMaxed(T::HpLimit));
}

TEST_F(SvvStoresTest, UnknownStoredThemeFallsBackToTheFirstTheme) {
    ThemeHelperSurvivor::init();
    EXPECT_EQ(ThemeHelperSurvivor::currentThemeId(), 0);
    // An id that no theme has is accepted as the current one, so it is the lookups that must cope:
    // the plain ones give null and -1, and only the OrFirst variant falls back.
    ThemeHelperSurvivor::setCurrentThemeId(77);
    EXPECT_EQ(ThemeHelperSurvivor::getThemeAsset(77), nullptr);
    EXPECT_EQ(ThemeHelperSurvivor::getThemeIndex(77), -1);
    const ThemeAsset* fallback = ThemeHelperSurvivor::getThemeAssetOrFirst(77);
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback, &AssetHolderSurvivor::shared().listThemeAsset.front());
    EXPECT_FALSE(ThemeHelperSurvivor::isThemeUnlocked(1));
    ThemeHelperSurvivor::setThemeUnlocked(1);
    EXPECT_TRUE(ThemeHelperSurvivor::isThemeUnlocked(1));
}

}  // namespace
