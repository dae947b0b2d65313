// The gem chest window and the chest opening: prices, counts and chances; a purchase that is
// credited and saved at once, so that a kill at any moment of the opening loses nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "Game/Home/ItemPackageGemSupplyBox.h"
#include "GemsTestSupport.h"
#include "Helper/AchievementHelper.h"
#include "Helper/DiamondHelper.h"
#include "Helper/FreeAdTicketHelper.h"
#include "Helper/GemSupplyBoxHelper.h"
#include "Helper/TimedRewardHelper.h"
#include "Helper/TimedRewardId.h"
#include "Kestrum/UI/InstanceStack.h"
#include "Kestrum/UI/UiResourceDiamond.h"
#include "Popup/PopupGemSupplyBox.h"
#include "Popup/PopupOpenGemChest.h"
#include "engine/input/Input.h"

namespace {
using namespace gemtest;

// The saved progress as it is on disk now: what a kill at this moment would leave.
std::string savedOnDisk() {
    // Reads the file and not the values held in memory, so a change that was not flushed does not
    // show up here. Binary mode keeps the bytes exact, as one test writes them back. A file that
    // can't be opened gives an empty string.
    std::ifstream in(engine::Prefs::filePath(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class GemSupplyWindowTest : public GemsTest {
protected:
    // Two frames pass before the window is looked up, so its texts can be read right away. The
    // result is null if no such window is open.
    PopupGemSupplyBox* openBox(GemSupplyType type) {
        global->showPopupGemSupplyBox(type);
        frames(2);
        return window<PopupGemSupplyBox>();
    }
    // Lines switched off for a box are skipped and the rest keep their order, so a comparison
    // checks the set of grades, their order and their texts.
    static std::vector<std::string> shownGradeLines(PopupGemSupplyBox* w) {
        std::vector<std::string> lines;
        for (const auto& t : w->listTextGrade)
            if (t->gameObject()->activeSelf()) lines.push_back(t->text());
        return lines;
    }
};

TEST_F(GemSupplyWindowTest, ShowsPricesCountLeftAndTheGradesEachBoxCanGive) {
    // The stored 7 has to come back in the text below. The Sparkling counter is not set in this
    // test and shows its starting value of 10.
    GemSupplyBoxHelper::setCountLeftToFeature(GemSupplyType::Common, 7);
    PopupGemSupplyBox* common = openBox(GemSupplyType::Common);
    ASSERT_TRUE(common);
    EXPECT_EQ(common->buttonBuy1Time->uiText()->text(), "50");
    EXPECT_EQ(common->buttonBuy10Time->uiText()->text(), "500");
    EXPECT_EQ(common->textTitle->text(), "Common gem chest");
    EXPECT_TRUE(common->nodeTextCountLeft->isPositive());
    EXPECT_EQ(common->textCountLeftCommon->text(), "7 more chests to a sure Rare gem");
    // The six chances add up to 100%: 60 + 30 + 9.9 + 0.09 + 0.009 + 0.001. There is no Epic line
    // for this box, which a later test relies on.
    EXPECT_EQ(shownGradeLines(common), (std::vector<std::string>{"Common  60%", "Refined  30%", "Rare  9.9%", "Legendary  0.09%",
                                                                  "Nonpareil  0.009%", "Mythic  0.001%"}));
    common->Close();
    seconds(0.5f);
    PopupGemSupplyBox* sparkling = openBox(GemSupplyType::Sparkling);
    ASSERT_TRUE(sparkling);
    EXPECT_EQ(sparkling->buttonBuy10Time->uiText()->text(), "2500");
    EXPECT_FALSE(sparkling->nodeChestCommon_Sparkling->isPositive());
    EXPECT_EQ(sparkling->textCountLeftSparkling->text(), "10 more chests to a sure Epic gem");
    const auto lines = shownGradeLines(sparkling);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines.front(), "Refined  60%");
}

TEST_F(GemSupplyWindowTest, TooFewDiamondsSpendAndDrawNothing) {
    // One diamond short of the 2500 that ten Sparkling chests cost, so this also checks the exact
    // limit.
    DiamondHelper::setValue(2499, true);
    PopupGemSupplyBox* w = openBox(GemSupplyType::Sparkling);
    ASSERT_TRUE(tap(w, "ButtonBuy10Time"));
    EXPECT_EQ(DiamondHelper::value(), 2499);
    EXPECT_EQ(toasts->toasts.size(), 1u);
    EXPECT_EQ(GemSupplyBoxHelper::getCountLeftToFeature(GemSupplyType::Sparkling), 10);
    EXPECT_TRUE(inventoryNow().empty());
    // Half a minute is not needed, but thirty frames are enough to notice a window that opens or
    // closes late; the box must still be the same object.
    frames(30);
    EXPECT_EQ(window<PopupGemSupplyBox>(), w);
    EXPECT_FALSE(window<PopupOpenGemChest>());
}

// A kill at each moment of the opening: the gems and the diamonds agree after the restart.
TEST_F(GemSupplyWindowTest, AKilledOpeningKeepsThePurchaseWhole) {
    // Seconds after the first frame of the opening. The last two fall shortly after the point by
    // which the Sparkling opening below shows its explosion.
    const float moments[] = {0.f, 1.f, 2.1f, 2.3f};
    for (float moment : moments) {
        SCOPED_TRACE(moment);
        // Each pass starts from the same random state, so the passes differ in the moment of the
        // kill and not in luck.
        engine::Random::seed(5);
        GemSupplyBoxHelper::setCountLeftToFeature(GemSupplyType::Common, 10);
        DiamondHelper::setValue(600, true);
        // Progress survives each restart, so the gems pile up from pass to pass: 10 after the
        // first, 20 after the second. Only the difference can be checked.
        const size_t before = GemHelper::listCurrentInventoryGem().size();
        PopupGemSupplyBox* w = openBox(GemSupplyType::Common);
        ASSERT_TRUE(tap(w, "ButtonBuy10Time"));
        frames(1);
        auto* chest = window<PopupOpenGemChest>();
        ASSERT_TRUE(chest);
        ASSERT_EQ(chest->listItem.size(), 10u);
        // Every tenth chest is at least Rare.
        EXPECT_EQ(chest->listItem[9].rewardType, PackageRewardType::GemRare);
        EXPECT_EQ(GemHelper::listCurrentInventoryGem().size(), before + 10);  // credited with the purchase
        if (moment > 0) seconds(moment);
        restartGame();
        // 600 less the 500 for ten chests, whatever the moment of the kill.
        EXPECT_EQ(DiamondHelper::value(), 100);
        EXPECT_EQ(GemHelper::listCurrentInventoryGem().size(), before + 10);
        // Ten chests from a counter of 10 use up one whole round: the tenth is the guaranteed one
        // and sets the counter back to 10.
        EXPECT_EQ(GemSupplyBoxHelper::getCountLeftToFeature(GemSupplyType::Common), 10);
    }
}

// The payment, the gems, the guarantee counter and the gems' achievement steps are saved together:
// a kill just as the counter shows the diamonds gone keeps the gems they paid for, and right after
// the purchase nothing is left unsaved.
TEST_F(GemSupplyWindowTest, APurchaseIsSavedWholeOrNotAtAll) {
    struct Case {
        GemSupplyType type;
        const char* button;
        int32_t chests, counterBefore, counterAfter, diamondsLeft;
    };
    // From 10, one Common chest leaves 9, and 3000 - 50 = 2950. From 3, the third Sparkling chest
    // is guaranteed and resets the counter to 10; the seven after it bring it down to 3 again, and
    // 3000 - 2500 = 500.
    const Case cases[] = {
        {GemSupplyType::Common, "ButtonBuy1Time", 1, 10, 9, 2950},
        // The third chest is the guaranteed Epic, which also counts for the Epic achievements.
        {GemSupplyType::Sparkling, "ButtonBuy10Time", 10, 3, 3, 500},
    };
    for (const Case& c : cases) {
        // Both kills must lead to the same final state: the first restarts from the file as it was
        // during the redraw, the second from the file as the purchase left it.
        for (const bool killedAtTheRedraw : {true, false}) {
            SCOPED_TRACE(enumName(c.type) + (killedAtTheRedraw ? " killed as the counter redraws" : " killed after"));
            GemSupplyBoxHelper::setCountLeftToFeature(c.type, c.counterBefore);
            DiamondHelper::setValue(3000, true);
            const size_t gemsBefore = inventoryNow().size();
            const int32_t epicBefore = AchievementHelper::getCurrentStep(AchievementId::CollectGemEpic1);
            PopupGemSupplyBox* w = openBox(c.type);
            std::string atTheRedraw;
            // The callback runs inside the purchase and keeps a copy of the file at that moment.
            // It holds a reference to a local string, so it must be replaced before this pass
            // ends.
            DiamondHelper::setCounterRefresh([&atTheRedraw] { atTheRedraw = savedOnDisk(); });
            // The result is kept and asserted only after the usual refresh is back. An assertion
            // here would leave the test with the callback still pointing at a dead string.
            const bool bought = tap(w, c.button);
            DiamondHelper::setCounterRefresh(&InstanceStack<UiResourceDiamond>::refreshAll);
            ASSERT_TRUE(bought);
            // Proves that the counter was redrawn during the tap and that a saved file existed by
            // then.
            ASSERT_FALSE(atTheRedraw.empty());
            EXPECT_FALSE(engine::Prefs::dirty()) << "nothing of the purchase is left unsaved";
            auto* chest = window<PopupOpenGemChest>();
            ASSERT_TRUE(chest);
            int32_t epics = 0;
            for (const PackageItem& item : chest->listItem) epics += item.rewardType == PackageRewardType::GemEpic;
            // The single Common chest can't give an Epic, while the Sparkling purchase includes
            // the guaranteed one.
            EXPECT_EQ(epics > 0, c.type == GemSupplyType::Sparkling);
            // Puts back the copy taken during the redraw, dropping anything saved later. The
            // temporary stream closes at the end of the statement, so the file is complete before
            // the restart.
            if (killedAtTheRedraw) std::ofstream(engine::Prefs::filePath(), std::ios::binary | std::ios::trunc) << atTheRedraw;
            restartGame();
            EXPECT_EQ(DiamondHelper::value(), c.diamondsLeft);
            EXPECT_EQ(inventoryNow().size(), gemsBefore + static_cast<size_t>(c.chests));
            EXPECT_EQ(GemSupplyBoxHelper::getCountLeftToFeature(c.type), c.counterAfter);
            // Steps also carry over between passes, so the gain is compared with the number of
            // Epics in this purchase.
            EXPECT_EQ(AchievementHelper::getCurrentStep(AchievementId::CollectGemEpic1), epicBefore + epics);
        }
    }
}

TEST_F(GemSupplyWindowTest, TheOpeningEndsInTheRewardListWithoutCreditingTwice) {
    GemSupplyBoxHelper::setCountLeftToFeature(GemSupplyType::Sparkling, 3);
    DiamondHelper::setValue(2500, true);
    PopupGemSupplyBox* w = openBox(GemSupplyType::Sparkling);
    ASSERT_TRUE(tap(w, "ButtonBuy10Time"));
    // Checked before another frame runs: the payment happens within the tap and does not wait for
    // the opening.
    EXPECT_EQ(DiamondHelper::value(), 0);
    frames(2);
    auto* chest = window<PopupOpenGemChest>();
    ASSERT_TRUE(chest);
    EXPECT_EQ(chest->listItem[2].rewardType, PackageRewardType::GemEpic);
    EXPECT_EQ(GemSupplyBoxHelper::getCountLeftToFeature(GemSupplyType::Sparkling), 3);
    // The back key does not stop the opening.
    engine::Input::pressBackKey();
    frames(2);
    EXPECT_TRUE(window<PopupOpenGemChest>());
    EXPECT_FALSE(chest->fxExplosion->activeSelf());
    seconds(2.05f);
    EXPECT_TRUE(chest->fxExplosion->activeSelf());
    // About 3.5 seconds in all, after which the opening has closed by itself and the reward list
    // has taken its place.
    seconds(1.5f);
    EXPECT_FALSE(window<PopupOpenGemChest>());
    EXPECT_FALSE(window<PopupGemSupplyBox>());  // closed by the purchase
    ASSERT_TRUE(rewardWindow());
    EXPECT_EQ(rewardWindow()->listReward.size(), 10u);
    closeRewards();
    // The list only shows the gems credited at the purchase. Crediting them again on closing would
    // give 20.
    EXPECT_EQ(GemHelper::listCurrentInventoryGem().size(), 10u);
    restartGame();
    EXPECT_EQ(GemHelper::listCurrentInventoryGem().size(), 10u);
    EXPECT_EQ(GemSupplyBoxHelper::getCountLeftToFeature(GemSupplyType::Sparkling), 3);
}

TEST_F(GemSupplyWindowTest, TheFreeAdChestIsCreditedBeforeItOpens) {
    engine::GameObject* go = ShopTemplates::placeGemSupplyBox(local->gameObject(), GemSupplyType::Common);
    frames(1);
    auto* tile = go->getComponent<ItemPackageGemSupplyBox>();
    FreeAdTicketHelper::setValue(1, true);
    tile->onClickFreeAd();
    frames(1);
    ASSERT_TRUE(window<PopupOpenGemChest>());
    EXPECT_EQ(GemHelper::listCurrentInventoryGem().size(), 1u);
    seconds(1.f);
    restartGame();  // killed in the middle of the opening
    EXPECT_EQ(GemHelper::listCurrentInventoryGem().size(), 1u);
    // A free chest counts towards the guarantee like a paid one, from 10 to 9.
    EXPECT_EQ(GemSupplyBoxHelper::getCountLeftToFeature(GemSupplyType::Common), 9);
    // The used free chest is saved as well, so a restart does not offer it again.
    EXPECT_EQ(TimedRewardHelper::getRewardSnapshot(TimedRewardId::CommonGemSupply).availableCount, 0);
}

}  // namespace
