// Gem values and descriptions, and the gem buff records built from the selected plan's inlays.
#include <gtest/gtest.h>

#include "Helper/GameplayHelper.h"
#include "Helper/GemHelper.h"
#include "Helper/HeroHelper.h"
#include "Helper/StageHelper.h"
#include "Progress2TestSupport.h"

namespace {
using namespace p2;

// Turns gem grades into values, description texts and buff records, and checks the numbers at each
// stage. The value and description tests pass hand-made gem lists straight to GemHelper, so they
// need no owned gems. The record tests go through the stored state instead: they select a mode,
// inlay gems or choose a hero, and read what GameplayHelper built. That state is shared, so the
// order matters: mode and hero come first, then an inlay or an explicit rebuild, then the read.
class GemBuffTest : public Progress2Test {
protected:
    // The gem has to be in the inventory before it can be inlaid, so it is added first, without a
    // new mark and with a save. The inlay itself refreshes the buff records, which is why callers
    // read them without a rebuild. ASSERT_TRUE ends only this helper on failure; the calling test
    // carries on.
    void inlay(GemGrade grade, GearType gear, GemEffect effect) {
        const int32_t g = gemNumber(grade, gear, effect);
        GemHelper::addGemToAllInventories(g, false, true);
        ASSERT_TRUE(GemHelper::inlayGemCurrentFormation(gear, g)) << enumName(effect);
    }
    // Builds bare gem ids that are never added to an inventory. The gear is Hood for every effect,
    // even for RampartStrength, because the value and description lookups here depend only on
    // grade and effect.
    static std::vector<GemId> group(GemEffect effect, std::initializer_list<GemGrade> grades) {
        std::vector<GemId> out;
        for (GemGrade g : grades) out.emplace_back(g, GearType::Hood, effect);
        return out;
    }
};

TEST_F(GemBuffTest, ValuesSumTheGradesAndTheNightCountsOnlyTheBestOfTwoEffects) {
    const GemAsset* crit = GemHelper::getGemAsset(GemEffect::CritDmg);
    const GemAsset* boss = GemHelper::getGemAsset(GemEffect::DmgBossBoost);
    const GemAsset* strike = GemHelper::getGemAsset(GemEffect::LightningStrikeDmg);
    const auto twoRare = [](GemEffect e) { return group(e, {GemGrade::Rare, GemGrade::Rare}); };
    // The base counts once and every grade above Common adds a step. Two Rare gems are two steps
    // each, so the sum is 0.1 + 0.05 x 4 = 0.3. For the boss and lightning effects the night takes
    // only the best gem, which gives 0.1 + 0.05 x 2 = 0.2.
    EXPECT_FLOAT_EQ(GemHelper::getGemValue(GameMode::Night, crit, twoRare(GemEffect::CritDmg)), 0.3f);
    EXPECT_FLOAT_EQ(GemHelper::getGemValue(GameMode::Night, boss, twoRare(GemEffect::DmgBossBoost)), 0.2f);
    EXPECT_FLOAT_EQ(GemHelper::getGemValue(GameMode::Night, strike, twoRare(GemEffect::LightningStrikeDmg)), 0.2f);
    // The same two boss gems by day: the best-only rule is gone and all four steps count.
    EXPECT_FLOAT_EQ(GemHelper::getGemValue(GameMode::Day, boss, twoRare(GemEffect::DmgBossBoost)), 0.3f);
    // Epic is three steps above Common, so the better gem alone gives 0.25.
    EXPECT_FLOAT_EQ(GemHelper::getGemValue(GameMode::Night, boss, group(GemEffect::DmgBossBoost, {GemGrade::Common, GemGrade::Epic})),
                    0.1f + 0.05f * 3);
    // The value holder sums in every mode.
    EXPECT_FLOAT_EQ(GemHelper::getGemValueHolder(GameMode::Night, boss, twoRare(GemEffect::DmgBossBoost)).value, 0.3f);
    // A missing gem record yields zero instead of being dereferenced.
    EXPECT_FLOAT_EQ(GemHelper::getGemValue(GameMode::Day, nullptr, twoRare(GemEffect::CritDmg)), 0.f);

    const GemAsset* wall = GemHelper::getGemAsset(GemEffect::RampartStrength);
    // The second value of the rampart gem is its armour, 2 for each grade counted from Common as
    // 1: Common 2, Refined 4, Epic 8. Effects without a second value report 0.
    EXPECT_FLOAT_EQ(GemHelper::getGemValueHolder(GameMode::Day, wall, group(GemEffect::RampartStrength, {GemGrade::Common})).secondValue, 2.f);
    EXPECT_FLOAT_EQ(GemHelper::getGemValueHolder(GameMode::Day, wall, group(GemEffect::RampartStrength, {GemGrade::Epic})).secondValue, 8.f);
    EXPECT_FLOAT_EQ(GemHelper::getGemValueHolder(GameMode::Day, crit, twoRare(GemEffect::CritDmg)).secondValue, 0.f);
}

TEST_F(GemBuffTest, DescriptionsFillTheValueAsAPercentOrAsItIs) {
    // The terms are not translated in the fixture: they are their own format.
    gems->listGem[6].descriptionNight = "{0:0.##}";          // RampartFirstDefense
    gems->listGem[7].descriptionNight = "{0:0.##}";          // CloseRangeDmgBoost
    gems->listGem[0].description = "+{0:0.##}";              // AttackBoost
    gems->listGem[4].description = "{0:0.##}%";              // CritDmg
    gems->listGem[5].description = "{0:0.##} / {1:0.##}";    // RampartStrength
    // One Common gem adds no steps, so the texts below show the bare base value.
    const auto one = [](GemEffect e) { return group(e, {GemGrade::Common}); };
    EXPECT_EQ(GemHelper::getGemDescription(GameMode::Night, one(GemEffect::RampartFirstDefense)), "0.3");
    // Both night effects have the value 0.3 here, but this one is scaled by 100 before it is
    // filled in, while the line above prints it unscaled. The percent sign is not added by the
    // code: it appears only where the format holds one, as for CritDmg.
    EXPECT_EQ(GemHelper::getGemDescription(GameMode::Night, one(GemEffect::CloseRangeDmgBoost)), "30");
    EXPECT_EQ(GemHelper::getGemDescription(GameMode::Day, one(GemEffect::AttackBoost)), "+10");
    EXPECT_EQ(GemHelper::getGemDescription(GameMode::Day, group(GemEffect::CritDmg, {GemGrade::Refined})), "15%");
    // Both placeholders are filled from one gem: 50 + 25 = 75 strength and 2 x 2 = 4 armour.
    EXPECT_EQ(GemHelper::getGemDescription(GameMode::Day, group(GemEffect::RampartStrength, {GemGrade::Refined})), "75 / 4");
    EXPECT_EQ(GemHelper::getGemDescription(GameMode::Day, {}), "");
}

// With nothing inlaid the records must hold plain zeros, since leftovers from an earlier build
// would show up as a bonus.
TEST_F(GemBuffTest, NoGemsLeaveEveryRecordEmpty) {
    StageHelper::setSelectingGameMode(GameMode::Night);
    GameplayHelper::rebuildGemBuff();
    const GemBuffOutgame out = GameplayHelper::gemBuffOutgame();
    EXPECT_EQ(out.attackBoost, 0);
    EXPECT_FLOAT_EQ(out.arcaneMissileDmg, 0.f);
    EXPECT_FALSE(out.heroPerkTornado);  // hero 5 plays, but the night is selected
    EXPECT_FLOAT_EQ(GameplayHelper::gemBuffIngame().critDmg, 0.f);
    EXPECT_EQ(GameplayHelper::gemBuffIngame().rampartHp, 0);
    EXPECT_FLOAT_EQ(GameplayHelper::buildGemBuffIngameNight().turretDmgBonus(), 0.f);
    // The duration is passed by reference and changed in place, so without gems it has to come
    // back as it went in.
    float duration = 3.f;
    GameplayHelper::applyDebuffDurationFromGem(duration);
    EXPECT_FLOAT_EQ(duration, 3.f);
}

TEST_F(GemBuffTest, PenetrationGemsAndTheNightBossBoost) {
    StageHelper::setSelectingGameMode(GameMode::Day);
    inlay(GemGrade::Common, GearType::Staff, GemEffect::ArcaneMissileDmgPenetration);  // 0.1
    // This is a copy taken now; the gems inlaid further down do not change it.
    GemBuffOutgame out = GameplayHelper::gemBuffOutgame();
    EXPECT_FLOAT_EQ(out.arcaneMissileDmg, 0.1f);
    EXPECT_EQ(out.arcaneMissilePenetration, 1);

    inlay(GemGrade::Rare, GearType::Staff, GemEffect::DmgBossBoost);  // night 0.1 + 0.05 x 2 = 0.2
    const GemBuffIngameNight night = GameplayHelper::buildGemBuffIngameNight();
    EXPECT_FLOAT_EQ(night.turretDmgBonus(), -0.2f);
    EXPECT_FLOAT_EQ(night.turretExtraShot(), 1.f);
    EXPECT_FLOAT_EQ(night.oreGainBonus(), 0.1f);
    // One Rare boss gem is worth 0.2 in both modes, because best-only and sum agree for a single
    // gem.
    EXPECT_FLOAT_EQ(GameplayHelper::gemBuffIngame().dmgBossBoost, 0.2f);  // day value, 0.1 + 0.05 x 2

    inlay(GemGrade::Refined, GearType::Robe, GemEffect::RampartStrength);  // day 50 + 25 = 75, armour 4
    inlay(GemGrade::Epic, GearType::Boot, GemEffect::RampartFirstDefense);  // 1 + 0.5 x 3 = 2.5
    // The four gems sit in three gears of one plan, and the record gathers them all. The
    // first-defense field is an integer, so 2.5 loses its fraction.
    const GemBuffIngame in = GameplayHelper::gemBuffIngame();
    EXPECT_EQ(in.rampartHp, 75);
    EXPECT_EQ(in.rampartArmor, 4);
    EXPECT_EQ(in.rampartFirstDefense, 2);  // cut toward zero
    // Rebuilding twice gives the same values: fresh records each time.
    GameplayHelper::rebuildGemBuff();
    // If a rebuild added to the old record, the rampart would read 150 or more here instead of 75.
    GameplayHelper::rebuildGemBuff();
    EXPECT_EQ(GameplayHelper::gemBuffIngame().rampartHp, 75);
    EXPECT_FLOAT_EQ(GameplayHelper::gemBuffOutgame().arcaneMissileDmg, 0.1f);
}

TEST_F(GemBuffTest, TheDayHeroAddsItsPerk) {
    struct Case {
        int hero;
        float frostnova, arcane, lightning, effectValue, effectDuration;
        bool sphere, log, tornado, laser;
    };
    // One row for each hero. The frostnova column serves both damage and range, which share the
    // value 0.05. Hero 8 has no perk in these fields, so its row also proves that hero 7's values
    // do not linger.
    const Case cases[] = {
        {1, 0.05f, 0, 0, 0, 0, false, false, false, false}, {2, 0, 0.15f, 0, 0, 0, false, false, false, false},
        {3, 0, 0, 0, 0, 0, true, false, false, false},      {4, 0, 0, 0, 0, 0, false, true, false, false},
        {5, 0, 0, 0, 0, 0, false, false, true, false},      {6, 0, 0, 0, 0, 0, false, false, false, true},
        {7, 0, 0, 0.05f, 0.2f, 5, false, false, false, false}, {8, 0, 0, 0, 0, 0, false, false, false, false},
    };
    StageHelper::setSelectingGameMode(GameMode::Day);
    for (const Case& c : cases) {
        HeroHelper::setCurrentPlayerId(c.hero);
        // The perk is written into the outgame record during the rebuild, so it has to follow the
        // choice of hero.
        GameplayHelper::rebuildGemBuff();
        const GemBuffOutgame o = GameplayHelper::gemBuffOutgame();
        EXPECT_FLOAT_EQ(o.frostnovaDmg, c.frostnova) << c.hero;
        EXPECT_FLOAT_EQ(o.frostnovaRange, c.frostnova) << c.hero;
        EXPECT_FLOAT_EQ(o.arcaneMissileDmg, c.arcane) << c.hero;
        EXPECT_FLOAT_EQ(o.lightningDmg, c.lightning) << c.hero;
        EXPECT_FLOAT_EQ(o.heroEffectValue, c.effectValue) << c.hero;
        EXPECT_FLOAT_EQ(o.heroEffectDuration, c.effectDuration) << c.hero;
        EXPECT_EQ(o.heroPerkFlameSphere, c.sphere) << c.hero;
        EXPECT_EQ(o.heroPerkRollingLog, c.log) << c.hero;
        EXPECT_EQ(o.heroPerkTornado, c.tornado) << c.hero;
        EXPECT_EQ(o.heroPerkFocusedLaser, c.laser) << c.hero;
        // The night record never carries the hero perk.
        EXPECT_FLOAT_EQ(GameplayHelper::buildGemBuffIngameNight().holyWaterScale(), 0.f) << c.hero;
    }
    // A record fetched before a rebuild keeps its values.
    HeroHelper::setCurrentPlayerId(2);
    GameplayHelper::rebuildGemBuff();
    const GemBuffOutgame kept = GameplayHelper::gemBuffOutgame();
    // The hero stays 2 and only the mode changes, so the drop from 0.15 to 0 comes from the night
    // leaving the perk out.
    StageHelper::setSelectingGameMode(GameMode::Night);
    GameplayHelper::rebuildGemBuff();
    EXPECT_FLOAT_EQ(kept.arcaneMissileDmg, 0.15f);
    EXPECT_FLOAT_EQ(GameplayHelper::gemBuffOutgame().arcaneMissileDmg, 0.f);
}

}  // namespace
