// A gem's effect mark carries the effect's amount as a text beside it, taken from the effect's own
// description, in every gem window: the inventory tiles, the inlay card, the gear slots and the
// combine window's gems. An empty slot shows none.
#include <gtest/gtest.h>

#include <string>

#include "GemsTestSupport.h"
#include "Helper/StageHelper.h"
#include "Popup/PopupCombineGem.h"
#include "Game/Home/Windows/PopupInlayGem.h"

namespace {
using namespace gemtest;

TEST(EffectAmount, TheFirstFigureOfADescriptionWithItsSignAndUnit) {
    struct Row {
        const char* description;
        const char* figure;
    };
    const Row rows[] = {
        {"+20% turret critical damage", "+20%"},
        {"+3500 power", "+3500"},
        {"-9% skill cooldown", "-9%"},
        {"Turrets fire one extra shot, each 10% weaker", "10%"},
        {"+1.5s freeze", "+1.5s"},
        {"Lasts 5 seconds", "5"},      // a word after the figure is no unit
        {"Heals 2, then 4", "2"},      // the first figure only
        {"Ends at 3.", "3"},           // a sentence's full stop is not a decimal mark
        {"1,5% plus", "1,5%"},         // a decimal comma between digits is
        {"Walls stand firm", ""},
        {"", ""},
    };
    for (const Row& row : rows) EXPECT_EQ(GemLook::firstFigure(row.description), row.figure) << row.description;
}

class EffectAmountTest : public GemsTest {
protected:
    // The shipped descriptions, whose texts hold the figures.
    void SetUp() override {
        GemsTest::SetUp();
        for (GemAsset& asset : gems->listGem) {
            asset.description = "gem_desc_" + enumName(asset.gemId.effect);
            asset.descriptionNight = "gem_desc_night_" + enumName(asset.gemId.effect);
        }
    }
    // The amount tag on a gem picture's effect mark: its text, or "<hidden>".
    static std::string tagOf(const engine::Ref<engine::Image>& iconEffect) {
        engine::Transform* tag = iconEffect ? iconEffect->transform()->find("EffectAmount") : nullptr;
        if (!tag) return "<no tag>";
        if (!tag->gameObject()->activeInHierarchy()) return "<hidden>";
        return tag->find("TextEffectAmount")->gameObject()->getComponent<engine::Text>()->text();
    }
    static std::string amountOf(int32_t gem) {
        return GemLook::firstFigure(GemHelper::getGemDescription(StageHelper::selectingGameMode(), {rawDataToGemId(gem)}));
    }
};

TEST_F(EffectAmountTest, EveryGemWindowShowsTheAmountBesideTheMark) {
    const int32_t crit = gemNumber(G::Epic, R::Staff, E::CritDmg), skill = gemNumber(G::Rare, R::Staff, E::SkillDmg);
    const int32_t hood = gemNumber(G::Rare, R::Hood, E::AttackBoost);
    GemHelper::setInlaidGemInGearCurrentFormation(R::Staff, {crit, 0, skill});
    setInventory({hood, hood, hood, hood, hood, gemNumber(G::Epic, R::Staff, E::SkillDmg)});
    placePanels();
    ASSERT_FALSE(amountOf(hood).empty());
    ASSERT_FALSE(amountOf(crit).empty());

    // The inventory tiles.
    ASSERT_EQ(inventory->listItemShown.size(), 2u);
    for (const auto& tile : inventory->listItemShown) EXPECT_EQ(tagOf(tile->iconEffect), amountOf(tile->gemData().rawData));

    // The inlay window: the card of the tapped gem and the gear's slots (the empty one without a tag).
    const auto& staffGem = inventory->listItemShown.back();
    ASSERT_TRUE(tap(staffGem.get(), ""));
    frames(2);
    PopupInlayGem* inlay = window<PopupInlayGem>();
    ASSERT_TRUE(inlay);
    EXPECT_EQ(tagOf(inlay->itemInlay->iconEffect), amountOf(staffGem->gemData().rawData));
    EXPECT_EQ(tagOf(inlay->listItemInlaid[0]->iconEffect), amountOf(crit));
    EXPECT_EQ(tagOf(inlay->listItemInlaid[2]->iconEffect), amountOf(skill));
    EXPECT_NE(tagOf(inlay->listItemInlaid[1]->iconEffect), amountOf(crit)) << "an empty slot shows no amount";
    inlay->Close();
    seconds(0.5f);

    // The combine window's gems.
    ASSERT_TRUE(tap(inventory, "ButtonQuickCombine"));
    seconds(0.6f);
    PopupCombineGem* combine = window<PopupCombineGem>();
    ASSERT_TRUE(combine);
    int tiles = 0;
    for (ItemResourceGem* gem : combine->gameObject()->getComponentsInChildren<ItemResourceGem>()) {
        if (!gem->gameObject()->activeInHierarchy() || gem->gemData().rawData == 0) continue;
        ++tiles;
        EXPECT_EQ(tagOf(gem->iconEffect), amountOf(gem->gemData().rawData));
    }
    EXPECT_GT(tiles, 0);
}

}  // namespace
