// The gear window: prices and attack by level, upgrade and quick upgrade, the remove bubble of the
// gem slots; and the attribute window's summed effects.
#include <gtest/gtest.h>

#include "GemsTestSupport.h"
#include "Helper/BlueprintHelper.h"
#include "Helper/GoldHelper.h"
#include "Game/Home/Windows/PopupAttribute.h"
#include "Game/Home/Windows/PopupGearInfo.h"

namespace {
using namespace gemtest;

// Opens the gear and attribute windows and compares what they show with the levels, balances and
// inlaid gems that the static helpers report. Each test places the panels before it opens a
// window, since a gear window is fed from the gem list on the panel's gear card. Purchases and gem
// removal go through taps on the window, after which the helpers, the window's own fields and
// sometimes the gear card are checked together. Waits in frames or seconds let a window appear or
// go before the next step looks it up by type.
class GearWindowTest : public GemsTest {
protected:
    PopupGearInfo* openGear(GearType type) {
        global->showPopupGearInfo(type, gear->itemGearOf(type)->listGemData);
        frames(2);
        return window<PopupGearInfo>();
    }
    // Climbs one level at a time and never lowers, so a gear already at or above the level is left
    // alone. Callers must ask for rising levels.
    static void raiseTo(GearType type, int level) {
        while (GearHelper::getGearLevel(type) < level) GearHelper::increaseGearLevel(type);
    }
};

TEST_F(GearWindowTest, ShowsPricesAndAttackByLevel) {
    struct Row {
        int level, gold, blueprints, attack;
    };
    // The figures follow a pattern: gold is 100 + 3 * level * level (level 19: 100 + 1083 = 1183)
    // and blueprints are level + 1. Attack grows by 2 a level up to 10, by 3 up to 20 and by 4 up
    // to 30, so level 19 gives 20 + 9 * 3 = 47. The rows stand on both sides of these steps and
    // must stay in rising order for raiseTo.
    const Row rows[] = {{0, 100, 1, 0}, {1, 103, 2, 2}, {9, 343, 10, 18}, {10, 400, 11, 20},
                        {19, 1183, 20, 47}, {20, 1300, 21, 50}, {30, 2800, 31, 90}};
    placePanels();
    GoldHelper::setValue(5000, true);
    BlueprintHelper::setBlueprints(R::Staff, 40);
    for (const Row& row : rows) {
        raiseTo(R::Staff, row.level);
        PopupGearInfo* w = openGear(R::Staff);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->gearLevel, row.level);
        EXPECT_EQ(w->priceGold, row.gold) << row.level;
        EXPECT_EQ(w->priceBlueprint, row.blueprints) << row.level;
        EXPECT_EQ(GearHelper::getGearAtk(R::Staff), row.attack) << row.level;
        EXPECT_EQ(w->textAtk->text(), "Attack " + std::to_string(row.attack));
        EXPECT_EQ(w->textLevel->text(), "Level " + std::to_string(row.level));
        EXPECT_EQ(w->textName->text(), "Staff");
        w->Close();
        // The closed window needs time to go, or the next round's lookup by type could meet it
        // again.
        seconds(0.5f);
    }
}

TEST_F(GearWindowTest, UpgradePaysGoldAndBlueprintsOrSaysWhatIsShort) {
    placePanels();
    p2::EventCounter<OnGearUpgradeEvent> upgrades;
    PopupGearInfo* w = openGear(R::Hood);
    ASSERT_TRUE(w);
    // Short of gold: the gold store's toast, nothing changes.
    ASSERT_TRUE(tap(w, "ButtonUpgrade"));
    EXPECT_EQ(GearHelper::getGearLevel(R::Hood), 0);
    ASSERT_EQ(toasts->toasts.size(), 1u);
    // 150 covers the 100 gold of the first level, so this time the blueprints are what is short.
    GoldHelper::setValue(150, true);
    ASSERT_TRUE(tap(w, "ButtonUpgrade"));
    ASSERT_EQ(toasts->toasts.size(), 2u);
    EXPECT_FLOAT_EQ(toasts->toasts.back().lifeTime, 1.5f);
    // A refused upgrade takes nothing, even when one of the two balances would have been enough.
    EXPECT_EQ(GoldHelper::value(), 150);
    // Level 0 -> 1: 100 gold and 1 blueprint.
    BlueprintHelper::setBlueprints(R::Hood, 1);
    ASSERT_TRUE(tap(w, "ButtonUpgrade"));
    EXPECT_EQ(GearHelper::getGearLevel(R::Hood), 1);
    // 150 - 100 = 50.
    EXPECT_EQ(GoldHelper::value(), 50);
    EXPECT_EQ(BlueprintHelper::getBlueprint(R::Hood), 0);
    // The two refused taps posted no event; only the paid one counts.
    EXPECT_EQ(upgrades.count, 1);
    // The open window reprices itself for level 1 without being opened again.
    EXPECT_EQ(w->priceGold, 103);
    EXPECT_EQ(gear->itemGearOf(R::Hood)->textLevel->text(), "Lv.1");  // the panel hears the upgrade
    // Level and both balances must come back from the save. Only the helpers are read from here
    // on, not the window pointer taken before the restart.
    restartGame();
    EXPECT_EQ(GearHelper::getGearLevel(R::Hood), 1);
    EXPECT_EQ(GoldHelper::value(), 50);
    EXPECT_EQ(BlueprintHelper::getBlueprint(R::Hood), 0);
}

// Gold would pay for levels 1 and 2 (100 + 103), but two blueprints cover only the first (1) and
// not the second (2), so buying stops at level 1 with 203 - 100 = 103 gold left.
TEST_F(GearWindowTest, QuickUpgradeBuysWhatBothBalancesPayFor) {
    placePanels();
    p2::EventCounter<OnGearUpgradeEvent> upgrades;
    GoldHelper::setValue(100 + 103, true);  // two levels of gold
    BlueprintHelper::setBlueprints(R::Ring, 2);  // one level of blueprints (1, then 2)
    PopupGearInfo* w = openGear(R::Ring);
    ASSERT_TRUE(tap(w, "ButtonQuickUpgrade"));
    EXPECT_EQ(GearHelper::getGearLevel(R::Ring), 1);
    EXPECT_EQ(w->gearLevel, 1);
    EXPECT_EQ(GoldHelper::value(), 103);
    EXPECT_EQ(upgrades.count, 1);
    // Nothing more to buy: the event is still posted, no toast.
    ASSERT_TRUE(tap(w, "ButtonQuickUpgrade"));
    EXPECT_EQ(GearHelper::getGearLevel(R::Ring), 1);
    // The event follows the tap, not the levels gained: this tap bought none and still raised the
    // count.
    EXPECT_EQ(upgrades.count, 2);
    EXPECT_TRUE(toasts->toasts.empty());
}

TEST_F(GearWindowTest, TheRemoveBubbleTakesAGemBackToTheInventory) {
    const int32_t a = gemNumber(G::Rare, R::Boot, E::CritDmg), b = gemNumber(G::Epic, R::Boot, E::SkillDmg);
    GemHelper::setInlaidGemInGearCurrentFormation(R::Boot, {a, b});
    placePanels();
    PopupGearInfo* w = openGear(R::Boot);
    ASSERT_TRUE(w);
    // Two gems were stored, yet the window fills up to five slots, the rest empty.
    ASSERT_EQ(w->listItemInlaid.size(), 5u);
    EXPECT_EQ(w->listItemInlaid[1]->gemData().rawData, b);
    EXPECT_EQ(w->listItemInlaid[2]->textEffect->text(), "No gem inlaid");
    // An empty slot does nothing; a filled one raises the bubble with the remove button.
    ASSERT_TRUE(tap(w->listItemInlaid[3].get(), ""));
    EXPECT_FALSE(w->itemRemove);
    ASSERT_TRUE(tap(w->listItemInlaid[0].get(), ""));
    ASSERT_TRUE(w->itemRemove);
    EXPECT_FALSE(w->itemRemove->nodeButtonInlay_Remove->isPositive());
    // Moving to another slot reuses the bubble; a touch on the background hides it.
    ASSERT_TRUE(tap(w->listItemInlaid[1].get(), ""));
    EXPECT_EQ(w->itemRemove->gemData().rawData, b);
    w->onTouchDownBg();
    // The bubble is gone only after a frame has passed, so the check waits for one.
    frames(1);
    EXPECT_FALSE(w->itemRemove);
    ASSERT_TRUE(tap(w->listItemInlaid[0].get(), ""));
    ASSERT_TRUE(tap(w->itemRemove.get(), "NodeButtonInlayRemove/NodeButtonInlayRemoveNegative"));
    frames(1);
    EXPECT_FALSE(w->itemRemove);
    // The slot empties in place: the second gem keeps slot 1.
    EXPECT_EQ(GemHelper::getInlaidGemInGearCurrentFormation(R::Boot), (std::vector<int32_t>{0, b}));
    // The inlaid gems were never in the inventory, so the removed one is all it holds.
    EXPECT_EQ(inventoryNow(), std::vector<int32_t>{a});
    EXPECT_TRUE(w->listItemInlaid[0]->isEmpty());
    EXPECT_EQ(w->listItemInlaid[0]->textEffect->text(), "No gem inlaid");
    EXPECT_EQ(w->listItemInlaid[1]->gemData().rawData, b);
    EXPECT_EQ(inventory->listItemShown.size(), 1u);  // the hero page's grid was redrawn
    EXPECT_EQ(gear->itemGearOf(R::Boot)->listGemData[0].rawData, 0);
}

TEST_F(GearWindowTest, AttributesSumOneEffectAcrossGear) {
    placePanels();
    global->showPopupAttribute();
    frames(2);
    ASSERT_TRUE(window<PopupAttribute>());
    EXPECT_TRUE(window<PopupAttribute>()->listItem.empty());
    window<PopupAttribute>()->Close();
    seconds(0.5f);

    GemHelper::setInlaidGemInGearCurrentFormation(R::Hood, {gemNumber(G::Rare, R::Hood, E::CritDmg)});
    GemHelper::setInlaidGemInGearCurrentFormation(R::Ring, {gemNumber(G::Common, R::Ring, E::SkillDmg),
                                                            gemNumber(G::Epic, R::Ring, E::CritDmg)});
    // The gems were inlaid behind the panel's back, after it was placed, so its cards have to be
    // redrawn.
    gear->updateUiGear();
    global->showPopupAttribute();
    frames(2);
    auto* w = window<PopupAttribute>();
    ASSERT_TRUE(w);
    // Three gems but two effects: the crit gems of hood and ring share one entry.
    ASSERT_EQ(w->listItem.size(), 2u);
    EXPECT_EQ(w->listItem[0]->gemEffect(), E::CritDmg);
    EXPECT_EQ(w->listItem[0]->listGemData.size(), 2u);
    EXPECT_EQ(w->listItem[1]->gemEffect(), E::SkillDmg);
    // The entry's text must equal one description made from both gems together, not the text of
    // either gem alone.
    const std::vector<GemId> both{rawDataToGemId(gemNumber(G::Rare, R::Hood, E::CritDmg)),
                                  rawDataToGemId(gemNumber(G::Epic, R::Ring, E::CritDmg))};
    EXPECT_EQ(w->listItem[0]->textEffect->text(), GemHelper::getGemDescription(StageHelper::selectingGameMode(), both));
}

}  // namespace
