// The gem inventory grid and its combine groups, the quick combine through the combine window, and
// the gear cards of the hero page.
#include <gtest/gtest.h>

#include "GemsTestSupport.h"
#include "Helper/BlueprintHelper.h"
#include "Helper/GoldHelper.h"
#include "Kestrum/UI/Dialog.h"
#include "Popup/PopupCombineGem.h"
#include "Game/Home/Windows/PopupInlayGem.h"
#include "engine/render/Palette.h"

namespace {
using namespace gemtest;

// Feeds hand-built gem lists to the inventory grid and follows them through tiles, combine groups,
// the combine window and the rewards. The order of the list matters: tiles stack equal neighbours,
// and groups are gathered from runs along the list. Drawing the tiles and gathering the groups are
// separate calls, and the quick combine button gathers the groups again before it offers them.
// Later tests cover gems shared between plans, tile selection and the gear cards.
const int32_t kRareHood = gemNumber(G::Rare, R::Hood, E::CritDmg);
// Shares gear and grade with kRareHood but not the effect, so the two never stack on one tile yet
// can fill one combine group.
const int32_t kRareHoodOther = gemNumber(G::Rare, R::Hood, E::SkillDmg);
const int32_t kRareRobe = gemNumber(G::Rare, R::Robe, E::CritDmg);
const int32_t kEpicHood = gemNumber(G::Epic, R::Hood, E::CritDmg);
// Mythic gems never enter a group; a run passes over them without breaking.
const int32_t kMythicHood = gemNumber(G::Mythic, R::Hood, E::FireDmg);

std::vector<int32_t> times(int n, int32_t gem) { return std::vector<int32_t>(static_cast<size_t>(n), gem); }
// The left list is taken by value, so chained sums grow a copy and leave their operands unchanged.
std::vector<int32_t> operator+(std::vector<int32_t> a, const std::vector<int32_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class GemInventoryTest : public GemsTest {};

TEST_F(GemInventoryTest, StacksFollowingGemsAndGroupsRunsOfFive) {
    struct Case {
        const char* name;
        std::vector<int32_t> inventory;
        std::vector<int32_t> locked;
        std::vector<int32_t> tileCounts;
        std::vector<size_t> groupSizes;
    };
    // A group is five unlocked gems of one gear and grade. Locked and mythic gems are passed over:
    // 3 rare, 1 locked, 2 rare still make 3 + 2 = 5. Another gear or grade starts the run afresh:
    // 3 hood, 1 robe, 4 hood hold seven hood gems but no group, while 4 rare, 1 epic, 5 rare give
    // only the last five. Tiles ignore all this and simply count equal neighbours.
    const Case cases[] = {
        {"no gem: the hint instead", {}, {}, {}, {}},
        {"three alike stack", times(3, kRareHood), {}, {3}, {}},
        {"split by another gem", times(2, kRareHood) + times(1, kRareRobe) + times(1, kRareHood), {}, {2, 1, 1}, {}},
        {"five alike", times(5, kRareHood), {}, {5}, {5}},
        {"a sixth is dropped", times(6, kRareHood), {}, {6}, {5}},
        {"effects may differ", times(3, kRareHood) + times(2, kRareHoodOther), {}, {3, 2}, {5}},
        {"locked skipped in a run", times(3, kRareHood) + times(1, kRareHoodOther) + times(2, kRareHood), {kRareHoodOther},
         {3, 1, 2}, {5}},
        {"mythic skipped in a run", times(2, kRareHood) + times(1, kMythicHood) + times(3, kRareHood), {}, {2, 1, 3}, {5}},
        {"five mythic never", times(5, kMythicHood), {}, {5}, {}},
        {"another gear breaks", times(3, kRareHood) + times(1, kRareRobe) + times(4, kRareHood), {}, {3, 1, 4}, {}},
        {"another grade breaks", times(4, kRareHood) + times(1, kEpicHood) + times(5, kRareHood), {}, {4, 1, 5}, {5}},
        {"ten and a locked one", times(5, kRareHood) + times(1, kRareHoodOther) + times(5, kRareHood), {kRareHoodOther},
         {5, 1, 5}, {5, 5}},
    };
    placePanels();
    for (const Case& c : cases) {
        // Locks are kept apart from the inventory, so those of the previous case have to be lifted
        // or they would thin out this case's groups.
        for (int32_t g : GemHelper::listLockedGem()) GemHelper::removeFromListLockedGem(g);
        for (int32_t g : c.locked) GemHelper::addToListLockedGem(g);
        setInventory(c.inventory);
        inventory->updateUiGemInventory();
        std::vector<int32_t> counts;
        for (const auto& tile : inventory->listItemShown) counts.push_back(tile->count());
        EXPECT_EQ(counts, c.tileCounts) << c.name;
        EXPECT_EQ(inventory->textEmpty->activeSelf(), c.inventory.empty()) << c.name;
        // Groups are read only after this call, which gathers them; redrawing the grid above is
        // for the tiles.
        inventory->refreshNotification();
        std::vector<size_t> sizes;
        for (const auto& group : inventory->listCombineGroup) sizes.push_back(group.size());
        EXPECT_EQ(sizes, c.groupSizes) << c.name;
        // The red dot is on exactly when there is at least one group.
        EXPECT_EQ(inventory->hasNotification(), !c.groupSizes.empty()) << c.name;
    }
    // The grid reuses its tiles: never more than the most tiles shown at once.
    EXPECT_EQ(inventory->layoutInventory->children().size(), 3u);
}

TEST_F(GemInventoryTest, QuickCombineTurnsTenRareHoodGemsIntoTwoEpicOnes) {
    // The odd gem in the middle will be locked, which leaves two groups of five on either side of
    // it.
    setInventory(times(5, kRareHood) + times(1, kRareHoodOther) + times(5, kRareHood));
    GemHelper::addToListLockedGem(kRareHoodOther);
    placePanels();
    ASSERT_TRUE(tap(inventory, "ButtonQuickCombine"));
    frames(2);
    auto* combine = window<PopupCombineGem>();
    ASSERT_TRUE(combine);
    // Equal gems that follow each other share one entry, across groups too.
    ASSERT_EQ(combine->listItem.size(), 1u);
    // The locked gem between the two groups is not listed, so their ten equal gems meet in one
    // entry.
    EXPECT_EQ(combine->listItem[0]->count(), 10);
    EXPECT_EQ(combine->listItem[0]->textAmount->text(), "10");
    ASSERT_TRUE(tap(combine, "ButtonCombine"));
    frames(2);
    // The result of the tap is ignored on purpose, as the button may no longer take it; the two
    // rewards below show that nothing was combined twice.
    tap(combine, "ButtonCombine");  // a second tap while it closes combines nothing more
    seconds(1.f);
    const auto shownRewards = rewardEntries();
    ASSERT_EQ(shownRewards.size(), 2u);
    std::vector<int32_t> expected;
    for (const auto* entry : shownRewards) {
        EXPECT_EQ(entry->packageReward.rewardType, PackageRewardType::GemEpic);
        const GemId id = rawDataToGemId(entry->packageReward.itemId);
        EXPECT_EQ(id.grade, G::Epic);
        EXPECT_EQ(id.gear, R::Hood);
        // The effect of a new gem is not fixed here, so the rewarded numbers are kept to be looked
        // up in the inventory.
        expected.push_back(entry->packageReward.itemId);
    }
    closeRewards();
    // Credited once: the two new gems and the locked one, and the grid shows them.
    auto now = inventoryNow();
    // 11 gems - 10 combined + 2 new = 3.
    EXPECT_EQ(now.size(), 3u);
    for (int32_t g : expected) EXPECT_NE(std::find(now.begin(), now.end(), g), now.end());
    EXPECT_NE(std::find(now.begin(), now.end(), kRareHoodOther), now.end());
    // Counts are summed instead of tiles, because two new gems that happen to be equal would share
    // one tile.
    int32_t tiles = 0;
    for (const auto& t : inventory->listItemShown) tiles += t->count();
    EXPECT_EQ(tiles, 3);
    restartGame();
    EXPECT_EQ(GemHelper::listCurrentInventoryGem().size(), 3u);
}

TEST_F(GemInventoryTest, CombiningAGemInlaidInAnotherPlanAsksFirst) {
    // Five different effects of one gear and grade, so they form a single group.
    setInventory({kRareRobe, gemNumber(G::Rare, R::Robe, E::SkillDmg), gemNumber(G::Rare, R::Robe, E::FireDmg),
                  gemNumber(G::Rare, R::Robe, E::SkillCd), gemNumber(G::Rare, R::Robe, E::DmgBossBoost)});
    // Plan 2 has one of them inlaid in its robe.
    GemHelper::removeGemFromInventory(2, kRareRobe, true);
    // Together with the removal above, this moves the robe gem in plan 2 from its inventory to a
    // slot, while the current plan still holds it loose.
    GemHelper::setInlaidGemInGear(2, R::Robe, {kRareRobe});
    placePanels();
    ASSERT_TRUE(tap(inventory, "ButtonQuickCombine"));
    frames(2);
    auto* combine = window<PopupCombineGem>();
    ASSERT_TRUE(combine);
    ASSERT_TRUE(tap(combine, "ButtonCombine"));
    frames(2);
    auto* dialog = window<Dialog>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(inventoryNow().size(), 5u);  // nothing yet
    // The right button confirms; only then are the gems spent.
    dialog->onClickButtonRight();
    frames(2);
    ASSERT_EQ(inventoryNow().size(), 1u);
    EXPECT_EQ(rawDataToGemId(inventoryNow()[0]).grade, G::Epic);
    // The spent gem also leaves the other plan's gear, and its slot stays behind as 0.
    EXPECT_EQ(GemHelper::getInlaidGemInGear(2, R::Robe), std::vector<int32_t>{0});
    // Plan 2 ends with the same inventory as the current one: its loose gems are spent too and it
    // receives the new gem.
    EXPECT_EQ(GemHelper::listInventoryGems()[2], inventoryNow());
}

TEST_F(GemInventoryTest, QuickCombineTakesTheGroupsAnewWhenPressed) {
    setInventory(times(5, kRareHood));
    placePanels();
    // Fills the group list so that it is out of date once the gems are locked.
    inventory->refreshNotification();
    ASSERT_EQ(inventory->listCombineGroup.size(), 1u);
    // Locking posts no red-dot refresh; the button must not offer the locked gems.
    GemHelper::addToListLockedGem(kRareHood);
    ASSERT_TRUE(tap(inventory, "ButtonQuickCombine"));
    frames(2);
    EXPECT_FALSE(window<PopupCombineGem>());
    EXPECT_TRUE(toasted("combine"));
    // The tap has replaced the old list, not merely declined to open the window.
    EXPECT_TRUE(inventory->listCombineGroup.empty());
    // Nor the gems of the plan shown before a switch.
    GemHelper::removeFromListLockedGem(kRareHood);
    GemHelper::setFormationIndex(1);
    setInventory({kRareHood});
    ASSERT_TRUE(tap(inventory, "ButtonQuickCombine"));
    frames(2);
    EXPECT_FALSE(window<PopupCombineGem>());
    // The grid shows the new plan's single gem although the test itself asked for no redraw.
    ASSERT_EQ(inventory->listItemShown.size(), 1u);
}

TEST_F(GemInventoryTest, TappingAGemSelectsItAndOpensTheInlayWindow) {
    GemHelper::addGemToAllInventories(kRareHood, true, true);
    GemHelper::addGemToAllInventories(kRareRobe, true, true);
    placePanels();
    ASSERT_EQ(inventory->listItemShown.size(), 2u);
    // These tile pointers are used across the taps below. The checks read each tile's own gem, so
    // they don't depend on which gem comes first.
    ItemGemInventory* first = inventory->listItemShown[0].get();
    ItemGemInventory* second = inventory->listItemShown[1].get();
    EXPECT_TRUE(first->iconAlarm->activeSelf());
    ASSERT_TRUE(tap(first, ""));
    EXPECT_TRUE(first->frameSelected->activeSelf());
    // Tapping clears the new mark on the tile and, as the next check shows, in the stored data as
    // well.
    EXPECT_FALSE(first->iconAlarm->activeSelf());
    EXPECT_FALSE(GemHelper::isNewGem(first->gemData().rawData));
    frames(2);
    auto* inlay = window<PopupInlayGem>();
    ASSERT_TRUE(inlay);
    EXPECT_EQ(inlay->gemData.rawData, first->gemData().rawData);
    inlay->Close();
    seconds(0.5f);
    ASSERT_TRUE(tap(second, ""));
    // Only one tile is selected at a time: choosing the second drops the first one's frame.
    EXPECT_FALSE(first->frameSelected->activeSelf());
    EXPECT_TRUE(second->frameSelected->activeSelf());
    inventory->updateUiGemInventory();
    // A redraw takes the frame away, though current() still returns a tile.
    EXPECT_FALSE(ItemGemInventory::current()->frameSelected->activeSelf());
}

TEST_F(GemInventoryTest, GearCardsShowTheBestGemFrameAndTheUpgradeMark) {
    // Slot 1 is left empty between a common and an epic gem, so the indicators must follow slot
    // positions and the card's frame the best grade.
    GemHelper::setInlaidGemInGearCurrentFormation(R::Robe, {gemNumber(G::Common, R::Robe, E::CritDmg), 0,
                                                            gemNumber(G::Epic, R::Robe, E::SkillDmg)});
    placePanels();
    ItemGear* hood = gear->itemGearOf(R::Hood);
    ItemGear* robe = gear->itemGearOf(R::Robe);
    ASSERT_TRUE(hood && robe);
    EXPECT_EQ(hood->frame->color(), GemLook::gradeColor(G::None));
    EXPECT_EQ(robe->frame->color(), GemLook::gradeColor(G::Epic));
    EXPECT_EQ(robe->listGemIndicator[0]->color(), GemLook::gradeColor(G::Common));
    EXPECT_EQ(robe->listGemIndicator[1]->color(), GemLook::gradeColor(G::None));
    EXPECT_EQ(robe->listGemIndicator[2]->color(), GemLook::gradeColor(G::Epic));
    // Guards the colour checks above, which would prove little if both grades looked alike.
    EXPECT_NE(GemLook::gradeColor(G::Epic), GemLook::gradeColor(G::Common));
    EXPECT_EQ(robe->listGemData.size(), 5u);
    EXPECT_EQ(hood->textLevel->text(), "Lv.0");

    EXPECT_FALSE(hood->hasNotification());
    GoldHelper::setValue(100, true);
    BlueprintHelper::setBlueprints(R::Hood, 1);
    EXPECT_TRUE(hood->hasNotification());
    // The gold is there for both cards, but the robe has no blueprint.
    EXPECT_FALSE(robe->hasNotification());
    // Upgrade all: earlier cards take the gold first.
    GoldHelper::setValue(100 + 103, true);
    // The hood needs 1 + 2 = 3 blueprints and 100 + 103 = 203 gold for two levels, which uses up
    // all the gold. The robe then stays at 0 although its blueprint is ready.
    BlueprintHelper::setBlueprints(R::Hood, 3);
    BlueprintHelper::setBlueprints(R::Robe, 1);
    ASSERT_TRUE(tap(gear, "ButtonQuickUpgrade"));
    EXPECT_EQ(GearHelper::getGearLevel(R::Hood), 2);
    EXPECT_EQ(GearHelper::getGearLevel(R::Robe), 0);
    EXPECT_EQ(hood->textLevel->text(), "Lv.2");
    EXPECT_EQ(gear->textPowerPoint->text(), std::to_string(GearHelper::powerPoint()));
}

}  // namespace
