// The inlay window: the first empty slot, replacing a weaker gem of one effect, refusing an equal
// one, and the replace mode of a full gear; the lock buttons of the gem card.
#include <gtest/gtest.h>

#include "GemsTestSupport.h"
#include "Game/Home/Windows/PopupInlayGem.h"

namespace {
using namespace gemtest;

class InlayWindowTest : public GemsTest {
protected:
    // Opens the inlay window from the inventory tile of `gem`.
    PopupInlayGem* openInlay(int32_t gem) {
        // Searches the tiles shown by the panel, so the panels must be placed first. The first
        // tile with this number is taken; if there is none, the result is null.
        for (const auto& tile : inventory->listItemShown)
            if (tile->gemData().rawData == gem) {
                // An empty path means the button on the tile itself.
                tap(tile.get(), "");
                frames(2);
                return window<PopupInlayGem>();
            }
        return nullptr;
    }
    // True means only that the button took the tap. A refused gem also gives true, so the tests
    // check the gear and the inventory separately.
    bool tapInlay(PopupInlayGem* w) {
        return tap(w->itemInlay.get(), "NodeButtonInlayRemove/NodeButtonInlayRemovePositive");
    }
};

TEST_F(InlayWindowTest, AGemTakesTheFirstEmptySlot) {
    const int32_t a = gemNumber(G::Rare, R::Staff, E::CritDmg), b = gemNumber(G::Rare, R::Staff, E::SkillDmg);
    const int32_t newB = gemNumber(G::Epic, R::Staff, E::SkillDmg);
    // Slot 1 is empty between two gems, and the second of them shares its effect with the new gem,
    // so the order of the scan decides the outcome.
    GemHelper::setInlaidGemInGearCurrentFormation(R::Staff, {a, 0, b});
    setInventory({newB});
    placePanels();
    PopupInlayGem* w = openInlay(newB);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->itemInlay->nodeButtonInlay_Remove->isPositive());  // no gear window: the inlay button
    EXPECT_EQ(w->listItemInlaid[0]->gemData().rawData, a);
    EXPECT_TRUE(w->listItemInlaid[1]->isEmpty());
    ASSERT_TRUE(tapInlay(w));
    // The scan stops at the empty slot: the gem of the same effect after it is not compared.
    EXPECT_EQ(GemHelper::getInlaidGemInGearCurrentFormation(R::Staff), (std::vector<int32_t>{a, newB, b}));
    EXPECT_TRUE(inventoryNow().empty());
    EXPECT_TRUE(toasted("Gem inlaid"));
    // A successful inlay shows its toast for 1.5 seconds; the refusal in the next test shows one
    // for 2.
    EXPECT_FLOAT_EQ(toasts->toasts.back().lifeTime, 1.5f);
    seconds(0.5f);
    EXPECT_FALSE(window<PopupInlayGem>());
    // The test does not rebuild the panels: both must have followed the change by themselves.
    EXPECT_TRUE(inventory->listItemShown.empty());
    EXPECT_EQ(gear->itemGearOf(R::Staff)->listGemData[1].rawData, newB);
    restartGame();
    EXPECT_EQ(GemHelper::getInlaidGemInGearCurrentFormation(R::Staff), (std::vector<int32_t>{a, newB, b}));
}

TEST_F(InlayWindowTest, ABetterGemOfAnInlaidEffectReplacesItAnEqualOneIsRefused) {
    const int32_t rare = gemNumber(G::Rare, R::Hood, E::CritDmg), epic = gemNumber(G::Epic, R::Hood, E::CritDmg);
    GemHelper::setInlaidGemInGearCurrentFormation(R::Hood, {rare});
    setInventory({epic, rare});
    placePanels();
    ASSERT_TRUE(tapInlay(openInlay(epic)));
    EXPECT_EQ(GemHelper::getInlaidGemInGearCurrentFormation(R::Hood), std::vector<int32_t>{epic});
    // The Epic has left the inventory and the replaced Rare has come back to it, next to the Rare
    // that was already there.
    EXPECT_EQ(inventoryNow(), (std::vector<int32_t>{rare, rare}));
    EXPECT_TRUE(toasted("Gem replaced"));
    seconds(0.5f);
    // Now a Rare meets an inlaid Epic of the same effect. The tap is taken, but the gear keeps the
    // Epic.
    ASSERT_TRUE(tapInlay(openInlay(rare)));
    EXPECT_EQ(GemHelper::getInlaidGemInGearCurrentFormation(R::Hood), std::vector<int32_t>{epic});
    EXPECT_FLOAT_EQ(toasts->toasts.back().lifeTime, 2.f);
    seconds(0.5f);
    // The window closes after a refusal too, and both Rare gems stay in the inventory.
    EXPECT_FALSE(window<PopupInlayGem>());
    EXPECT_EQ(inventoryNow().size(), 2u);
}

TEST_F(InlayWindowTest, AFullGearAsksWhichGemToReplace) {
    // Five gems with five different effects fill the gear.
    const std::vector<int32_t> five{gemNumber(G::Rare, R::Ring, E::CritDmg), gemNumber(G::Rare, R::Ring, E::SkillDmg),
                                    gemNumber(G::Rare, R::Ring, E::FireDmg), gemNumber(G::Rare, R::Ring, E::SkillCd),
                                    gemNumber(G::Rare, R::Ring, E::DmgBossBoost)};
    // Its effect matches none of the five, so there is neither an empty slot nor a gem to compare
    // with, and the player has to choose.
    const int32_t newcomer = gemNumber(G::Common, R::Ring, E::AttackBoost);
    GemHelper::setInlaidGemInGearCurrentFormation(R::Ring, five);
    setInventory({newcomer});
    placePanels();
    PopupInlayGem* w = openInlay(newcomer);
    ASSERT_TRUE(w);
    // Outside replace mode a slot tap does nothing here.
    tap(w->listItemInlaid[2].get(), "");
    EXPECT_EQ(GemHelper::getInlaidGemInGearCurrentFormation(R::Ring), five);
    ASSERT_TRUE(tapInlay(w));
    EXPECT_TRUE(w->isReplacing);
    EXPECT_TRUE(w->textReplace->activeSelf());
    EXPECT_TRUE(w->bgTouchOutside->activeSelf());
    tapInlay(w);  // inlay does nothing in replace mode
    // Touching the background leaves replace mode and keeps the window, with the gear unchanged.
    w->onTouchBgOutside();
    EXPECT_FALSE(w->isReplacing);
    EXPECT_FALSE(w->textReplace->activeSelf());
    EXPECT_EQ(GemHelper::getInlaidGemInGearCurrentFormation(R::Ring), five);
    // The same button enters replace mode again, and this time a slot is chosen.
    ASSERT_TRUE(tapInlay(w));
    ASSERT_TRUE(tap(w->listItemInlaid[3].get(), ""));
    std::vector<int32_t> expected = five;
    expected[3] = newcomer;  // whatever its effect or grade
    EXPECT_EQ(GemHelper::getInlaidGemInGearCurrentFormation(R::Ring), expected);
    // The gem from slot 3 takes the newcomer's place in the inventory, so no gem is lost.
    EXPECT_EQ(inventoryNow(), std::vector<int32_t>{five[3]});
}

TEST_F(InlayWindowTest, TheCardLocksAndUnlocksItsGem) {
    const int32_t gem = gemNumber(G::Refined, R::Robe, E::FireDmg);
    setInventory({gem});
    placePanels();
    PopupInlayGem* w = openInlay(gem);
    ASSERT_TRUE(w);
    ItemGemInlay* card = w->itemInlay.get();
    EXPECT_TRUE(card->nodeLockUnlocked->isPositive());
    // A tap needs an active button, so its success also shows that the unlocked side is visible.
    // Locking swaps the sides, which is why the second tap goes to the other path.
    ASSERT_TRUE(tap(card, "NodeLockUnlocked/NodeLockUnlockedPositive"));
    EXPECT_TRUE(GemHelper::isGemLocked(gem));
    EXPECT_FALSE(card->nodeLockUnlocked->isPositive());
    ASSERT_TRUE(tap(card, "NodeLockUnlocked/NodeLockUnlockedNegative"));
    EXPECT_FALSE(GemHelper::isGemLocked(gem));
    EXPECT_EQ(card->textName->text(), GemHelper::buildGemName(rawDataToGemId(gem)));
}

}  // namespace
