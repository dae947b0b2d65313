// The Brakkan lobby windows: the hero card (arrows, buy with diamonds, select) and the talents
// window (items, the detail panel's rows and price, unlocking to the maximum, the difficulty its
// purchase is logged with).
#include <gtest/gtest.h>

#include <set>
#include <string>

#include <string>

#include "App/GameContent.h"
#include "Helper/CharacterHelperSvv.h"
#include "Game/Home/ILvPanelCharacterSvv.h"
#include "Game/Brakkan/TalentHelperSvv.h"
#include "Helper/AnalyticsLog.h"
#include "Helper/DiamondHelper.h"
#include "Helper/SvvDifficultyHelper.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/ItemNode.h"
#include "Kestrum/UI/UiConstants.h"
#include "Game/Brakkan/Windows/PopupCharacterInfoSvv.h"
#include "Game/Brakkan/Windows/PopupTalentSurvivor.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/Headless.h"

namespace {

using T = SvvUpgradeType;

// The tests here call the windows' click handlers directly and then read two things back: which
// widgets are active, and what the static helpers now hold. The fixture prepares those helpers and
// the global canvas, and open() hangs a popup prefab under that canvas. Diamonds are the shared
// currency: a test sets the balance, triggers a purchase, and checks balance, ownership or talent
// step together. Helper state carries over from one step of a test to the next, so the order of
// the steps matters.
class SurvivorWindowsTest : public vessim::test::HeadlessTest {
protected:
    void SetUp() override {
        vessim::registerGameContent();
        DiamondHelper::init();
        CharacterHelperSvv::init();
        TalentHelperSvv::init();
        global_ = engine::Resources::instantiate(std::string(UiConstants::PATH_CANVAS_GLOBAL));
    }
    // W::TYPE_NAME has to match the prefab's name under "Popup/". The result is null when nothing
    // was instantiated or the prefab lacks the component, so callers assert on it before use. The
    // canvas from SetUp must exist first, because its transform is dereferenced here.
    template <class W>
    W* open() {
        engine::GameObject* go = engine::Resources::instantiate(std::string("Popup/") + std::string(W::TYPE_NAME),
                                                                CanvasGlobal::instanceTransform()->gameObject());
        return go ? go->getComponent<W>() : nullptr;
    }
    // An unassigned reference counts as hidden. activeSelf() reads the object's own flag, so an
    // inactive parent does not make a widget hidden here.
    static bool shown(const engine::Ref<engine::GameObject>& go) { return go.get() && go.get()->activeSelf(); }
    engine::GameObject* global_ = nullptr;
};

TEST_F(SurvivorWindowsTest, TheCardShowsOneActionAndBuysOnlyWhatTheBalancePays) {
    auto* card = open<PopupCharacterInfoSvv>();
    ASSERT_NE(card, nullptr);
    // setData() takes a position in the card order, not a hero id: position 3 is hero 1, and
    // position 0 further down is hero 2.
    card->setData(3);  // hero 1, 300 diamonds, not owned, yet selected on a first start
    EXPECT_EQ(card->playerInfo()->id, 1);
    EXPECT_EQ(CharacterHelperSvv::currentPlayerId(), 1);
    EXPECT_TRUE(shown(card->buttonDiamond));
    EXPECT_FALSE(shown(card->buttonSelect));
    EXPECT_EQ(card->textPriceDiamond.get()->text(), "300");

    // 250 is 50 short of the price of 300, so the click must leave balance, ownership and the
    // visible button unchanged.
    DiamondHelper::setValue(250, true);
    card->onClickButtonBuyWithDiamond();
    EXPECT_EQ(DiamondHelper::value(), 250);
    EXPECT_FALSE(CharacterHelperSvv::isOwned(1));
    EXPECT_TRUE(shown(card->buttonDiamond));

    // 320 covers the price and leaves 20. The card has to swap its buttons within the click
    // itself, as no frame runs in between.
    DiamondHelper::setValue(320, true);
    card->onClickButtonBuyWithDiamond();
    EXPECT_EQ(DiamondHelper::value(), 20);
    EXPECT_TRUE(CharacterHelperSvv::isOwned(1));
    EXPECT_TRUE(shown(card->buttonSelect));
    EXPECT_FALSE(shown(card->buttonDiamond));

    card->setData(0);  // the free hero
    EXPECT_TRUE(shown(card->buttonSelect));
    EXPECT_FALSE(shown(card->buttonArrowLeft));
    EXPECT_TRUE(shown(card->buttonArrowRight));
    card->onClickButtonSelect();
    EXPECT_EQ(CharacterHelperSvv::currentPlayerId(), 2);
    // Position 6 is the last one, so the right arrow goes, as the left one did at position 0.
    card->setData(6);
    EXPECT_FALSE(shown(card->buttonArrowRight));
    // A first start selects hero 1, so reading 2 after the restart can come from nothing but the
    // stored selection.
    h.restart();
    CharacterHelperSvv::init();
    EXPECT_EQ(CharacterHelperSvv::currentPlayerId(), 2) << "the selection persists";
}

TEST_F(SurvivorWindowsTest, ALobbyCellHidesItsPriceOnceBought) {
    engine::GameObject* go = engine::GameObject::create("Cell");
    engine::GameObject* price = engine::GameObject::create("Price", go);
    engine::GameObject* diamond = engine::GameObject::create("Diamond", price);
    // The diamond group starts inactive so that finding it active later proves setData() switched
    // it on.
    diamond->setActive(false);
    auto* cell = go->addComponent<ILvPanelCharacterSvv>();
    cell->groupPrice = price;
    cell->groupPriceDiamond = diamond;
    cell->setData(CharacterHelperSvv::getPlayerInfo(5));
    EXPECT_TRUE(diamond->activeSelf());
    CharacterHelperSvv::setOwned(5);
    // Ownership is recorded before the event goes out, so a cell that refreshes on the event
    // already finds hero 5 bought. Hiding the price group also takes its diamond child off the
    // screen.
    EventManager::TriggerEvent(OnHeroChangedEvent{});
    EXPECT_FALSE(price->activeSelf());
}

TEST_F(SurvivorWindowsTest, TalentsRiseStepByStepToTheirMaximum) {
    auto* popup = open<PopupTalentSurvivor>();
    ASSERT_NE(popup, nullptr);
    frames(2);
    ASSERT_EQ(popup->items.size(), TalentHelperSvv::listTalentSvv().size());
    // The shipped talents have no pictures of their own: each shows its kind's, all different.
    std::set<std::string> pictures;
    // The set drops repeated names, so its size matches the item count only if no two icons share
    // a sprite.
    for (const auto& i : popup->items) pictures.insert(i.get()->icon.get()->sprite().name());
    EXPECT_EQ(pictures.size(), popup->items.size());
    EXPECT_EQ(pictures.count("UI/Button"), 0u);
    TalentBinder* binder = popup->talentBinder.get();
    EXPECT_FALSE(binder->root.get()->activeSelf());
    ILvTalentSurvivor* speed = nullptr;
    for (const auto& i : popup->items)
        if (i.get()->skillType() == T::Speed) speed = i.get();
    ASSERT_NE(speed, nullptr);
    speed->onClick();
    EXPECT_TRUE(binder->root.get()->activeSelf());
    EXPECT_EQ(binder->textPrice.get()->text(), "10");
    ASSERT_EQ(binder->rowTexts().size(), 1u);

    // 150 is the exact sum of the five step prices, so a wrong price at any step would leave a
    // remainder or block a later unlock.
    DiamondHelper::setValue(150, true);
    const UpgradeSingleTypeAsset* track = TalentHelperSvv::findTrack(T::Speed);
    ASSERT_EQ(track->listStep.size(), 5u);
    for (int i = 0; i < 5; ++i) binder->onClickButtonUnlock();
    EXPECT_EQ(DiamondHelper::value(), 0) << "10 + 20 + 30 + 40 + 50";
    EXPECT_TRUE(binder->itemMaxed());
    EXPECT_FALSE(binder->nodeBuyable.get()->isPositive());
    binder->onClickButtonUnlock();
    // The next index equals the number of steps, 5, once the last step (index 4) is owned; the
    // extra click must not push it to 6.
    EXPECT_EQ(TalentHelperSvv::getNextTalentIndex(T::Speed), 5);

    // A skill talent with one step owned: a row per value owned or coming.
    ILvTalentSurvivor* sword = nullptr;
    for (const auto& i : popup->items)
        if (i.get()->skillType() == T::BasicAttack) sword = i.get();
    ASSERT_NE(sword, nullptr);
    // 10 diamonds pay for the first step, after which the panel has to show the second step's
    // price, 20.
    DiamondHelper::setValue(10, true);
    sword->onClick();
    binder->onClickButtonUnlock();
    EXPECT_EQ(binder->rowTexts().size(), 2u) << "count (owned) and damage (owned and next)";
    EXPECT_EQ(binder->textPrice.get()->text(), "20");
}

// A talent purchase is logged with the difficulty below the reached one, held inside the list of
// difficulties: a won Hard run stores 4, one past the last.
TEST_F(SurvivorWindowsTest, ATalentPurchaseLogsTheDifficultyBelowTheReachedOne) {
    SvvDifficultyHelper::init();
    auto* popup = open<PopupTalentSurvivor>();
    ASSERT_NE(popup, nullptr);
    frames(2);
    TalentBinder* binder = popup->talentBinder.get();
    // The binder buys for the item clicked last, so Speed is selected once and stays selected for
    // the three purchases.
    for (const auto& i : popup->items)
        if (i.get()->skillType() == T::Speed) i.get()->onClick();
    struct Case {
        int32_t reached;
        const char* logged;
    };
    for (const Case& k : {Case{1, "Easy"}, Case{2, "Normal"}, Case{4, "Hard"}}) {
        SvvDifficultyHelper::setReachedLevel(k.reached);
        ASSERT_EQ(SvvDifficultyHelper::reached(), k.reached);
        DiamondHelper::setValue(1000, true);
        // Cleared right before the purchase, so a row found afterwards belongs to this unlock and
        // not to an earlier case.
        AnalyticsLog::clearRecent();
        binder->onClickButtonUnlock();
        std::vector<std::string> row;
        // Records of other kinds are skipped and the last row wins. With no row logged the vector
        // stays empty, and the size assertion stops the test before row[0] is read.
        for (const AnalyticsLog::Record& r : AnalyticsLog::recent())
            if (r.kind == AnalyticsLog::Record::Kind::Row) row = r.values;
        ASSERT_EQ(row.size(), 2u) << "reached " << k.reached;
        EXPECT_TRUE(row[0].ends_with(k.logged)) << row[0];
        EXPECT_EQ(row[1], "Speed");
    }
}

}  // namespace
