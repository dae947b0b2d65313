/*
 * These tests drive the hero, talent and buff code through the static helpers the game uses and
 * check what later reads return. Most start with bootGame, change ownership or talents through a
 * setter, and then read the result, often after restartGame, which drops whatever was not saved.
 * Tests that need known records call useSmallDatabase first, so the boot and later restarts use
 * the fixture. The last two tests need no boot, because they check plain calculations on talent
 * values and PlayerBuff records.
 */
#include <gtest/gtest.h>

#include <set>

#include "Records/PlayerBuff.h"
#include "Records/PlayerBuffType.h"
#include "Helper/AchievementHelper.h"
#include "Helper/CharacterHelperTd.h"
#include "Helper/DiamondHelper.h"
#include "Helper/HeroHelper.h"
#include "Helper/ProgressConstants.h"
#include "Helper/TalentHelperTd.h"
#include "Helper/TalentHelperVc.h"
#include "Helper/TalentStore.h"
#include "Kestrum/Utility/GameRandom.h"
#include "Kestrum/Utility/PlayerPrefsX.h"
#include "ProgressTestSupport.h"

namespace {
using namespace progress_test;
using A = AchievementId;
using B = PlayerBuffType;

class HeroTalentTest : public ProgressTest {};

// The two helpers keep separate characters with different defaults. Hero 5 is selected and owned
// from the start, while character 2 is selected without being owned: isOwned reports false, and
// only isFree makes it usable. Code that checks isOwned alone would therefore treat the selected
// tower-defence character as locked.
TEST_F(HeroTalentTest, FreshProfileOwnsAndSelectsTheDefaultCharacters) {
    bootGame();
    EXPECT_EQ(HeroHelper::currentPlayerId(), 5);
    EXPECT_TRUE(HeroHelper::isOwned(5));
    EXPECT_FALSE(HeroHelper::isOwned(3));
    EXPECT_EQ(CharacterHelperTd::currentPlayerId(), 2);
    EXPECT_FALSE(CharacterHelperTd::isOwned(2));
    ASSERT_NE(CharacterHelperTd::getPlayerInfo(2), nullptr);
    EXPECT_TRUE(CharacterHelperTd::getPlayerInfo(2)->isFree());  // shown as owned
    EXPECT_FALSE(CharacterHelperTd::getPlayerInfo(1)->isFree());
    EXPECT_EQ(CharacterHelperTd::getPlayerInfo(8), nullptr);
    EXPECT_EQ(CharacterHelperTd::listCharacter().size(), 7u);
    EXPECT_FLOAT_EQ(CharacterHelperTd::getPlayerInfo(2)->buff.doorHp, 0.1f);
    EXPECT_EQ(CharacterHelperTd::getPlayerInfo(2)->buff.goldGain, 0);

    CharacterHelperTd::setOwned(4);  // owning selects nothing and counts nothing
    EXPECT_TRUE(CharacterHelperTd::isOwned(4));
    EXPECT_EQ(CharacterHelperTd::currentPlayerId(), 2);
    EXPECT_EQ(AchievementHelper::getCurrentStep(A::UnlockHero2), 1);
}

TEST_F(HeroTalentTest, BuyingAHeroSelectsItAndCountsIt) {
    bootGame();
    EXPECT_EQ(AchievementHelper::getCurrentStep(A::UnlockHero5), 1);  // the one-time count: hero 5
    const HeroAsset* hero = HeroHelper::getPlayerInfo(3);
    ASSERT_NE(hero, nullptr);
    ASSERT_TRUE(hero->currency.has_value());
    EXPECT_EQ(hero->currency->type, CurrencyType::Diamond);
    // The exact price is added first, so the payment can succeed on a fresh profile. Payment and
    // ownership are separate calls: setOwned is what selects the hero and raises both achievement
    // counters, here from 1 for hero 5 to 2.
    DiamondHelper::update(hero->currency->value, true);
    ASSERT_TRUE(DiamondHelper::tryToConsume(hero->currency->value));
    HeroHelper::setOwned(3);
    EXPECT_EQ(HeroHelper::currentPlayerId(), 3);
    EXPECT_EQ(AchievementHelper::getCurrentStep(A::UnlockHero2), 2);
    EXPECT_EQ(AchievementHelper::getCurrentStep(A::UnlockHero5), 2);

    restartGame();  // the purchase was saved at once; the one-time count does not run again
    EXPECT_EQ(HeroHelper::currentPlayerId(), 3);
    EXPECT_TRUE(HeroHelper::isOwned(3));
    EXPECT_EQ(AchievementHelper::getCurrentStep(A::UnlockHero2), 2);
    restartGame();
    EXPECT_EQ(AchievementHelper::getCurrentStep(A::UnlockHero5), 2);
}

TEST_F(HeroTalentTest, HeroesOwnedBeforeTheFirstStartAreCountedOnce) {
    for (const char* id : {"1", "7"}) PlayerPrefsX::SetBool(std::string(ProgressText::KEY_HERO_OWNED_PREFIX) + id, true);
    // The keys are written behind the helpers' backs, and restartGame shuts down without saving,
    // so they have to be flushed here or the next boot would find only hero 5.
    engine::Prefs::save();
    restartGame();
    // Heroes 1 and 7 from the stored keys plus the default hero 5 make 3.
    EXPECT_EQ(AchievementHelper::getCurrentStep(A::UnlockHero2), 3);
    EXPECT_EQ(AchievementHelper::getCurrentStep(A::UnlockHero5), 3);
    // Zero is a value that a repeated count could not leave in place: counting again would bring
    // it back to 3.
    AchievementHelper::setStep(A::UnlockHero2, 0);
    restartGame();
    EXPECT_EQ(AchievementHelper::getCurrentStep(A::UnlockHero2), 0);
}

TEST_F(HeroTalentTest, NamesDescriptionsAndDraws) {
    useSmallDatabase();
    bootGame();
    std::set<std::string> names;
    // The fixture lists only heroes 1, 3 and 5, yet all seven ids have distinct names, so a name
    // does not depend on a hero record. Ids 0 and 8, just outside the range, share one fallback
    // that matches none of the seven.
    for (int id = 1; id <= 7; ++id) names.insert(HeroHelper::getCharacterName(id));
    EXPECT_EQ(names.size(), 7u);
    EXPECT_EQ(HeroHelper::getCharacterName(0), HeroHelper::getCharacterName(8));
    EXPECT_EQ(names.count(HeroHelper::getCharacterName(0)), 0u);
    EXPECT_EQ(CharacterHelperTd::getCharacterName(6), HeroHelper::getCharacterName(6));
    EXPECT_EQ(CharacterHelperTd::getPlayerInfo(6)->name, HeroHelper::getCharacterName(6));

    const HeroAsset& hero = *HeroHelper::getPlayerInfo(3);
    EXPECT_EQ(HeroHelper::getHeroDescription(hero, GameMode::Day), "day_3");
    EXPECT_EQ(HeroHelper::getHeroDescription(hero, GameMode::Night), "night_3");
    EXPECT_EQ(HeroHelper::getHeroDescription(hero, GameMode::None), "night_3");

    {
        GameRandom::Script script;
        // The scripted values are positions in the hero list, not ids: position 2 of 1, 3, 5 is
        // hero 5 and position 0 is hero 1. The recorded range of 0 to 3 follows the list size, so
        // the upper bound is exclusive.
        script.ints = {2, 0};
        EXPECT_EQ(HeroHelper::getRandomPlayerId(), 5);
        EXPECT_EQ(HeroHelper::getRandomPlayerId(), 1);
        ASSERT_EQ(script.intCalls.size(), 2u);
        EXPECT_EQ(script.intCalls[0], (std::pair<int, int>{0, 3}));
    }
    ASSERT_NE(HeroHelper::getInitialSkillAsset(), nullptr);
    EXPECT_EQ(HeroHelper::getInitialSkillAsset()->skillId, HeroSkillId::ArcaneMissile);

    // The helpers read this same shared database object, so emptying the list here takes effect
    // without another boot.
    database->listHero.clear();
    EXPECT_EQ(HeroHelper::getRandomPlayerId(), 5);  // nothing to draw from: the default hero
    EXPECT_EQ(HeroHelper::getPlayerInfo(3), nullptr);
}

TEST_F(HeroTalentTest, OwnedTalentsSumIntoOneBuff) {
    useSmallDatabase();
    bootGame();
    EXPECT_EQ(TalentHelperVc::getTalentBuff(), PlayerBuff());
    TalentHelperVc::setOwnedTalent(7);
    TalentHelperVc::setOwnedTalent(8);
    EXPECT_EQ(TalentHelperVc::getTalentBuff().energyGain, 2);  // 1.5 and 1.5, each cut to 1
    TalentHelperVc::setOwnedTalent(9);
    TalentHelperVc::setOwnedTalent(10);  // a right talent of a row without one
    TalentHelperVc::setOwnedTalent(11);
    // Talents 9 and 11 give 1.5 each. Talent 10 is owned as well, but its row has hasRight false,
    // so it adds nothing; counting it would give 4.5.
    EXPECT_FLOAT_EQ(TalentHelperVc::getTalentBuff().doorHp, 3.f);

    // The same id in the other tree is owned independently.
    EXPECT_TRUE(TalentHelperVc::isOwned(7));
    EXPECT_FALSE(TalentHelperTd::isOwned(7));
    EXPECT_EQ(TalentHelperTd::getTalentBuff(), PlayerBuff());
    TalentHelperTd::setOwnedTalent(7);
    // Ownership in both trees has to survive without an explicit save in the test, and id 7 must
    // still lead to a different buff in each tree.
    restartGame();
    EXPECT_FLOAT_EQ(TalentHelperTd::getTalentBuff().turretDmg, 0.25f);
    EXPECT_EQ(TalentHelperVc::getTalentBuff().energyGain, 2);
}

TEST_F(HeroTalentTest, TalentDescriptionNumbers) {
    using M = TalentStore::Mode;
    struct Case {
        B type;
        float value;
        M mode;
        std::vector<int32_t> numbers;
    };
    // The type decides how a value turns into whole numbers: a rate such as 0.15 is shown as the
    // percentage 15, while a count or duration such as 2.9 loses its fraction. Some types fill two
    // numbers, and TurretCrit fills none. RefrigRate also depends on the mode, with two numbers at
    // night and one in tower defence.
    const std::vector<Case> cases = {
        {B::DoorHp, 0.15f, M::Night, {15}},
        {B::TrapRate, 0.2f, M::Night, {20}},
        {B::MaxTurretCount, 2.9f, M::Night, {2}},
        {B::SirenDuration, 2.7f, M::TowerDefense, {2}},
        {B::MirrorRate, 0.09f, M::Night, {1, 10}},  // 0.09 + 0.01 in single precision, then cut
        {B::RefrigRate, 0.1f, M::Night, {20, 30}},
        {B::RefrigRate, 0.1f, M::TowerDefense, {10}},
        {B::SealingPotDmg, 0.1f, M::Night, {10, 20}},
        {B::TurretCrit, 5.f, M::Night, {}},
        {B::DoorHp, 1e30f, M::Night, {2147483647}},  // held at the limit, no wrap
    };
    for (const Case& c : cases)
        EXPECT_EQ(TalentStore::descriptionValues({c.type, c.value}, c.mode), c.numbers) << enumName(c.type) << " " << c.value;

    EXPECT_EQ(TalentStore::descriptionTerm(B::RefrigRate, M::Night), "talent_desc_RefrigRate");
    // The tower-defence text needs its own term because it receives one number where the night
    // text receives two. DoorHp has the same numbers in both modes and shares one term.
    EXPECT_NE(TalentStore::descriptionTerm(B::RefrigRate, M::TowerDefense), TalentStore::descriptionTerm(B::RefrigRate, M::Night));
    EXPECT_EQ(TalentStore::descriptionTerm(B::DoorHp, M::TowerDefense), TalentStore::descriptionTerm(B::DoorHp, M::Night));
    // A type value without a description gives an empty string rather than a failure.
    EXPECT_EQ(TalentHelperVc::getTalentDesciption({static_cast<B>(99), 1.f}), "");
    EXPECT_EQ(TalentHelperVc::getTalentDesciption({B::DoorHp, 0.15f}), "Door hit points +15%.");
}

TEST_F(HeroTalentTest, BuffMergeAndSingleBuffs) {
    PlayerBuff total;
    total.addSingleBuff({B::MaxTurretCount, 2.9f});
    EXPECT_EQ(total.maxTurretCount, 2);
    // The flag is set by the type being present, not by its value, so 0 is enough and a second
    // copy changes nothing.
    total.addSingleBuff({B::TurretCrit, 0.f});
    total.addSingleBuff({B::TurretCrit, 0.f});
    EXPECT_TRUE(total.hasTurretCrit);
    total.addSingleBuff({B::TurretDmg, 0.1f});
    total.addSingleBuff({B::TurretDmg, 0.2f});
    EXPECT_FLOAT_EQ(total.turretDmg, 0.3f);

    // Merging is not a plain field-by-field sum. Numbers add up and buildingAtStart is or-ed, but
    // hasSkillStun and hasTurretCrit are never taken from the merged record.
    PlayerBuff hero;
    hero.hasSkillStun = true;
    hero.buildingAtStart = true;
    hero.goldGain = 2;
    hero.maxTurretCount = 1;
    PlayerBuff talents;
    talents.merge(hero);
    EXPECT_FALSE(talents.hasSkillStun);      // not taken from a hero record
    EXPECT_TRUE(talents.buildingAtStart);    // or-ed
    EXPECT_EQ(talents.goldGain, 2);
    EXPECT_EQ(talents.maxTurretCount, 1);
    PlayerBuff crit;
    crit.hasTurretCrit = true;
    PlayerBuff plain;
    plain.merge(crit);
    EXPECT_FALSE(plain.hasTurretCrit);
    crit.merge(plain);
    EXPECT_TRUE(crit.hasTurretCrit);         // the record's own flag stays

    PlayerBuff empty;
    empty.merge(PlayerBuff());
    EXPECT_EQ(empty, PlayerBuff());

    PlayerBuff huge;
    // 3e9 is already beyond the largest 32-bit integer, so the first call checks the conversion
    // and the second checks the addition. Both must stop at 2147483647 instead of wrapping to a
    // negative gain.
    huge.addSingleBuff({B::EnergyGain, 3e9f});
    huge.addSingleBuff({B::EnergyGain, 3e9f});
    EXPECT_EQ(huge.energyGain, 2147483647);
}

}  // namespace
