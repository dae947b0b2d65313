// The magic book: levels and runes per skill, level-up prices, the stat details and the book item.
#include <gtest/gtest.h>

#include "Game/Home/ItemMagicBook.h"
#include "Game/Home/ShopTemplates.h"
#include "Helper/GameplayHelper.h"
#include "Helper/GearHelper.h"
#include "Helper/GemHelper.h"
#include "Helper/MagicBookHelper.h"
#include "Helper/EnhancementStatDetail.h"
#include "Helper/StageHelper.h"
#include "Progress2TestSupport.h"
#include "Game/Home/Windows/PopupMagicBook.h"
#include "engine/core/Prefs.h"

namespace {
using namespace p2;

class MagicBookTest : public Progress2Test {
protected:
    const SkillAsset& missile() const { return *database->listSkill[0]; }
    const SkillAsset& sphere() const { return *database->listSkill[1]; }
    // Power point 150: 100 + 20 + 20 + 10 from three gear pieces.
    static void powerPoint150() {
        engine::Prefs::setInt("gear_level_Hood", 10);  // 20
        engine::Prefs::setInt("gear_level_Robe", 10);  // 20
        engine::Prefs::setInt("gear_level_Boot", 5);   // 10
        GearHelper::updatePowerPoint();
        ASSERT_EQ(GearHelper::powerPoint(), 150);
    }
};

TEST_F(MagicBookTest, LevelUpPrices) {
    const std::tuple<int32_t, int32_t, int32_t> prices[] = {
        {0, 500, 75}, {4, 2500, 375}, {5, 3500, 525}, {9, 7500, 1125}, {10, 9000, 1350}, {15, 17000, 2550}, {-2, 500, 75}};
    for (auto [level, gold, rune] : prices) {
        EXPECT_EQ(MagicBookHelper::getLevelUpPriceGold(level), gold) << level;
        EXPECT_EQ(MagicBookHelper::getLevelUpPriceRune(level), rune) << level;
    }
    // The closed form is the sum over n = 0..level of unit x (n / 5 + 1).
    int64_t gold = 0;
    for (int32_t level = 0; level < 200; ++level) {
        gold += 500 * (level / 5 + 1);
        EXPECT_EQ(MagicBookHelper::getLevelUpPriceGold(level), gold) << level;
    }
    EXPECT_EQ(MagicBookHelper::getLevelUpPriceGold(INT32_MAX), INT32_MAX);
}

TEST_F(MagicBookTest, LevelsAndRunesAreStoredPerSkill) {
    EXPECT_EQ(MagicBookHelper::getMagicBookLevel(HeroSkillId::IceBolt), 0);
    MagicBookHelper::increaseMagicBookLevel(HeroSkillId::IceBolt);
    MagicBookHelper::increaseMagicBookLevel(HeroSkillId::IceBolt);
    MagicBookHelper::setMagicBookLevel(HeroSkillId::IceBolt, -4);  // refused
    MagicBookHelper::updateMagicRune(HeroSkillId::IceBolt, 70);
    MagicBookHelper::updateMagicRune(HeroSkillId::IceBolt, -20);
    MagicBookHelper::update(300, true);  // the book points of the currency store
    restartGame();
    EXPECT_EQ(MagicBookHelper::getMagicBookLevel(HeroSkillId::IceBolt), 2);
    EXPECT_EQ(MagicBookHelper::getMagicRune(HeroSkillId::IceBolt), 50);
    EXPECT_EQ(MagicBookHelper::getMagicRune(HeroSkillId::FlameSphere), 0);
    EXPECT_EQ(MagicBookHelper::value(), 300);
    EXPECT_TRUE(MagicBookHelper::tryToConsume(300));
    EXPECT_FALSE(MagicBookHelper::tryToConsume(1));
    SkillUpgradeAsset upgrade;
    upgrade.unlockingLevel = 2;
    EXPECT_TRUE(MagicBookHelper::isSkillUnlocked(upgrade, HeroSkillId::IceBolt));
    upgrade.unlockingLevel = 3;
    EXPECT_FALSE(MagicBookHelper::isSkillUnlocked(upgrade, HeroSkillId::IceBolt));
    EXPECT_EQ(MagicBookHelper::getStatTypeLabel(SkillStatType::None), "");
    EXPECT_EQ(MagicBookHelper::statValueToString(1.256f), "1.26");
}

TEST_F(MagicBookTest, DamageScalesWithThePowerPointTwice) {
    powerPoint150();
    // Base 1.5 x 10 = 15 before the shared bonus of 0.5; 15 x 1.5 = 22.5 after it.
    EnhancementStatDetail d = MagicBookHelper::getStatValue(missile(), SkillStatType::Damage, 0);
    EXPECT_FLOAT_EQ(d.baseValue, 22.5f);
    EXPECT_FLOAT_EQ(d.sharedBuff, 0.5f);
    EXPECT_FLOAT_EQ(d.total(), 22.5f);
    // Book level 3 reached two Damage steps of 2: 2 x 2 x 1.5 x 1.5 = 9 more.
    MagicBookHelper::setMagicBookLevel(HeroSkillId::ArcaneMissile, 3);
    d = MagicBookHelper::getStatValue(missile(), SkillStatType::Damage, -1);
    EXPECT_FLOAT_EQ(d.upgradeValue, 9.f);
    EXPECT_FLOAT_EQ(d.total(), 31.5f);
    // A level beyond the authored steps counts the steps there are.
    EXPECT_FLOAT_EQ(MagicBookHelper::getStatValue(missile(), SkillStatType::Damage, 50).upgradeValue, 9.f);
}

TEST_F(MagicBookTest, GemPartsAndTheSharedBonusByStat) {
    StageHelper::setSelectingGameMode(GameMode::Day);
    for (auto [gear, effect] : {std::pair{GearType::Hood, GemEffect::SkillCd}, {GearType::Hood, GemEffect::SkillDmg},
                                {GearType::Staff, GemEffect::ArcaneMissileDmgPenetration}, {GearType::Staff, GemEffect::FireDmg},
                                {GearType::Staff, GemEffect::FlameSphereExplosionBuff}}) {
        const int32_t g = gemNumber(GemGrade::Common, gear, effect);
        GemHelper::addGemToAllInventories(g, false, true);
        ASSERT_TRUE(GemHelper::inlayGemCurrentFormation(gear, g));
    }
    // Cooldown: the SkillCd rate on the base, never the shared bonus.
    EnhancementStatDetail cd = MagicBookHelper::getStatValue(missile(), SkillStatType::Cooldown, 0);
    EXPECT_FLOAT_EQ(cd.sharedBuff, 0.f);
    EXPECT_FLOAT_EQ(cd.baseValue, 2.f);
    EXPECT_FLOAT_EQ(cd.gemValue, 0.2f);
    // Penetration: one more for the penetration gem, ArcaneMissile only, no shared bonus.
    EXPECT_EQ(MagicBookHelper::getStatValue(missile(), SkillStatType::Penetration, 0).gemExtraCount, 1);
    EXPECT_FLOAT_EQ(MagicBookHelper::getStatValue(missile(), SkillStatType::Penetration, 0).total(), 2.f);
    EXPECT_EQ(MagicBookHelper::getStatValue(sphere(), SkillStatType::Penetration, 0).gemExtraCount, 0);
    // RangeDamage of a skill other than FlameSphere: no gem rate, but the shared bonus (SkillDmg 0.1).
    EnhancementStatDetail area = MagicBookHelper::getStatValue(missile(), SkillStatType::RangeDamage, 0);
    EXPECT_FLOAT_EQ(area.gemBuff, 0.f);
    EXPECT_FLOAT_EQ(area.sharedBuff, 0.1f);
    EXPECT_FLOAT_EQ(area.total(), 4.f * 1.1f);
    EnhancementStatDetail sphereArea = MagicBookHelper::getStatValue(sphere(), SkillStatType::RangeDamage, 0);
    EXPECT_FLOAT_EQ(sphereArea.gemBuff, 0.5f);
    EXPECT_FLOAT_EQ(sphereArea.total(), 8.f * 1.1f + 1.1f * 0.5f * 8.f);
    EXPECT_FLOAT_EQ(MagicBookHelper::getStatValue(sphere(), SkillStatType::DamageRange, 0).gemBuff, 0.5f);
    EXPECT_FLOAT_EQ(MagicBookHelper::getStatValue(sphere(), SkillStatType::DamageRange, 0).sharedBuff, 0.f);
    // Damage by skill: FlameSphere takes FireDmg + FlameSphereDmg; ArcaneMissile its penetration gem.
    EXPECT_FLOAT_EQ(MagicBookHelper::getStatValue(sphere(), SkillStatType::Damage, 0).gemBuff, 0.2f);
    EXPECT_FLOAT_EQ(MagicBookHelper::getStatValue(missile(), SkillStatType::Damage, 0).gemBuff, 0.1f);
    // Stats outside Damage..DamageOverTime get no gem part and no shared bonus.
    const SkillAsset& chain = *database->listSkill[2];
    EnhancementStatDetail jumps = MagicBookHelper::getStatValue(chain, SkillStatType::EjectionTime, 0);
    EXPECT_FLOAT_EQ(jumps.total(), 4.f);
    EXPECT_FLOAT_EQ(MagicBookHelper::getStatValue(missile(), SkillStatType::EjectionTime, 0).total(), 0.f);
}

TEST_F(MagicBookTest, TheBookItemIsLockedUntilTheSkillsDay) {
    ShopTemplates::registerAll();
    engine::GameObject* go = engine::Resources::instantiate(std::string(ShopTemplates::PATH_MAGIC_BOOK), local->gameObject());
    auto* item = go->getComponent<ItemMagicBook>();
    StageHelper::setReached(GameMode::Day, 3);  // day 4
    item->setData(database->listSkill[1]);      // unlocks on day 5
    EXPECT_TRUE(item->groupLocked->activeSelf());
    EXPECT_FALSE(item->groupUnlocked->activeSelf());
    StageHelper::setReached(GameMode::Day, 4);
    MagicBookHelper::setMagicBookLevel(HeroSkillId::FlameSphere, 1);  // the next step costs 150 runes
    MagicBookHelper::setMagicRune(HeroSkillId::FlameSphere, 75);
    item->OnEvent(OnMagicBookLevelUpdated{});
    EXPECT_FALSE(item->groupLocked->activeSelf());
    EXPECT_FLOAT_EQ(item->barRune->fillAmount(), 0.5f);
    EXPECT_EQ(item->textLevel->text(), MagicBookHelper::getTextLevel(HeroSkillId::FlameSphere, -1));

    // Posted events reach the item while it is shown; its tap opens the skill's window.
    MagicBookHelper::setMagicRune(HeroSkillId::FlameSphere, 150);
    EventManager::TriggerEvent(OnMagicBookLevelUpdated{});
    EXPECT_FLOAT_EQ(item->barRune->fillAmount(), 1.f);
    item->onClick();
    seconds(0.5f);
    const auto books = global->canvasTransform->gameObject()->getComponentsInChildren<PopupMagicBook>();
    ASSERT_EQ(books.size(), 1u);
    EXPECT_EQ(books[0]->skillAsset(), database->listSkill[1]);
}

}  // namespace
