// The monster card (arrows over the whole reaper list, choosing the reaper), the hero card (arrows,
// the action of each kind of hero, buying and selecting), the piece counts, the power-point text
// and the cards' elastic entrance.
#include <cstdlib>
#include <filesystem>
#include <tuple>

#include "HeroesTestSupport.h"
#include "Helper/BossHelper.h"
#include "Helper/BossPieceHelper.h"
#include "Helper/DiamondHelper.h"
#include "Helper/GearHelper.h"
#include "Helper/HeroHelper.h"
#include "Helper/StageHelper.h"
#include "Game/Home/ILvBossHome.h"
#include "Kestrum/UI/UiBuild.h"
#include "Game/Home/UiHeroPowerPoint.h"
#include "Game/Home/Windows/PopupBossInfo.h"
#include "Game/Home/Windows/PopupBossPieceDetailed.h"
#include "Game/Home/Windows/PopupCharacterInfoVc.h"
#include "Game/Home/Windows/PopupPowerPoint.h"
#include "engine/render/Camera.h"
#include "engine/render/Palette.h"
#include "engine/render/RenderBackend.h"
#include "support/Pictures.h"

namespace {

using herotest::CardsTest;
using popuptest::EventCounter;

// The loop taps right as long as a right arrow is expected, so it ends on reaper 3 and the way
// back starts there.
TEST_F(CardsTest, TheMonsterCardWalksEveryReaperBothWaysAndShowsEachOne) {
    auto* card = dynamic_cast<PopupBossInfo*>(global->showPopupBossInfo(1));
    ASSERT_NE(card, nullptr);
    seconds(0.6f);
    // (id shown, left arrow, right arrow) along a walk to the right end and back.
    const std::tuple<int, bool, bool> walk[] = {{1, false, true}, {2, true, true}, {3, true, false}};
    for (const auto& [id, left, right] : walk) {
        SCOPED_TRACE("reaper " + std::to_string(id));
        EXPECT_EQ(card->bossId(), id);
        EXPECT_EQ(shown(card, "Root/ButtonArrowLeft"), left);
        EXPECT_EQ(shown(card, "Root/ButtonArrowRight"), right);
        EXPECT_EQ(textAt(card, "Root/TextName"), "Reaper" + std::to_string(id));
        EXPECT_EQ(textAt(card, "Root/TextEffect"), "About reaper " + std::to_string(id));
        if (right) {
            EXPECT_TRUE(tap(card, "Root/ButtonArrowRight"));
        }
    }
    // A hidden arrow cannot be tapped, so the handler is then called directly to reach the card's
    // own check at the end of the list.
    EXPECT_FALSE(tap(card, "Root/ButtonArrowRight"));
    card->onClickButtonArrowRight();  // past the end: stays
    EXPECT_EQ(card->bossId(), 3);
    EXPECT_TRUE(tap(card, "Root/ButtonArrowLeft"));
    EXPECT_TRUE(tap(card, "Root/ButtonArrowLeft"));
    EXPECT_EQ(card->bossId(), 1);
    EXPECT_FALSE(shown(card, "Root/ButtonArrowLeft"));
}

// Id 9 lies outside the list of three reapers; the window still opens, but with no asset behind
// it.
TEST_F(CardsTest, AnUnknownReaperShowsAnEmptyCardWithoutArrows) {
    auto* card = dynamic_cast<PopupBossInfo*>(global->showPopupBossInfo(9));
    ASSERT_NE(card, nullptr);
    frames(2);
    EXPECT_EQ(card->bossAsset(), nullptr);
    EXPECT_FALSE(shown(card, "Root/ButtonArrowLeft"));
    EXPECT_FALSE(shown(card, "Root/ButtonArrowRight"));
    EXPECT_EQ(textAt(card, "Root/TextName"), "");
    EXPECT_TRUE(tap(card, "Root/ButtonSelect"));  // closes, chooses nothing
    seconds(0.5f);
    // The card was opened for 9, yet the stored choice is still the default, so an id without an
    // asset is not saved.
    EXPECT_EQ(BossHelper::currentBossId(), BossHelper::DEFAULT_BOSS_ID);
    EXPECT_EQ(window<PopupBossInfo>(), nullptr);
}

TEST_F(CardsTest, SelectingAReaperOnItsCardChoosesItForTheReaperNightAndKeepsIt) {
    auto* card = dynamic_cast<PopupBossInfo*>(global->showPopupBossInfo(1));
    ASSERT_NE(card, nullptr);
    frames(2);
    // Moves from reaper 1 to 2 before selecting, so the choice must come from the reaper now shown
    // and not from the one the card was opened with.
    ASSERT_TRUE(tap(card, "Root/ButtonArrowRight"));
    ASSERT_TRUE(tap(card, "Root/ButtonSelect"));
    seconds(0.5f);
    EXPECT_EQ(window<PopupBossInfo>(), nullptr);
    EXPECT_EQ(BossHelper::currentBossId(), 2);
    // The second reading after a restart shows that the choice was stored and not just held in
    // memory.
    restartGame();
    EXPECT_EQ(BossHelper::currentBossId(), 2);
}

// One row of the hero card table. index is a position in listHero, not a hero id; ownFirst grants
// the hero before the card opens; select and buy say which button must show; price is compared
// only when buy is true.
struct HeroCase {
    int index;
    int diamonds;
    bool ownFirst;
    bool select, buy;
    const char* price;
};

TEST_F(CardsTest, TheHeroCardOffersTheActionOfEachKindOfHero) {
    // Order matters: ownership granted in one row lasts for the rows after it, so the unowned row
    // of a hero must come before its owned row.
    const HeroCase cases[] = {
        {0, 0, false, false, true, "200"},  // a diamond hero not owned: its price
        {0, 0, true, true, false, ""},      // the same hero owned: select
        {1, 0, false, true, false, ""},     // the free hero: select
        {2, 0, false, false, false, ""},    // a sign-in hero not owned: neither
        {2, 0, true, true, false, ""},      // a sign-in hero owned: select
        {3, 0, false, false, true, "500"},
    };
    for (const HeroCase& c : cases) {
        SCOPED_TRACE("index " + std::to_string(c.index) + (c.ownFirst ? " owned" : ""));
        // The card takes a list position but ownership takes an id, and the two differ: position 0
        // holds hero 1.
        const int32_t id = database->listHero[static_cast<size_t>(c.index)].id;
        if (c.ownFirst) HeroHelper::setOwned(id);
        auto* card = dynamic_cast<PopupCharacterInfoVc*>(global->showPopupCharacterInfo(c.index));
        ASSERT_NE(card, nullptr);
        frames(2);
        EXPECT_EQ(shown(card, "Root/ButtonSelect"), c.select);
        EXPECT_EQ(shown(card, "Root/ButtonDiamond"), c.buy);
        if (c.buy) {
            EXPECT_EQ(card->textPriceDiamond->text(), c.price);
        }
        EXPECT_EQ(textAt(card, "Root/TextEffect"), "Night text " + std::to_string(id));
        // The preview must exist exactly when a template for this id does, so the check holds for
        // heroes with and without one.
        EXPECT_EQ(card->heroPreview.get() != nullptr, engine::Resources::hasTemplate("HeroPreviewAnimated/" + std::to_string(id)));
        card->Close();
        // Gives the closing card time to go before the next row opens another.
        seconds(0.5f);
    }
}

TEST_F(CardsTest, TheHeroCardArrowsStopAtBothEndsOfTheList) {
    auto* card = dynamic_cast<PopupCharacterInfoVc*>(global->showPopupCharacterInfo(0));
    ASSERT_NE(card, nullptr);
    frames(2);
    EXPECT_FALSE(shown(card, "Root/ButtonArrowLeft"));
    EXPECT_TRUE(shown(card, "Root/ButtonArrowRight"));
    // Three steps lead from position 0 to 3, the last one. Each tap must land, so the right arrow
    // has to stay in place at 0, 1 and 2.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(tap(card, "Root/ButtonArrowRight"));
    EXPECT_EQ(card->characterIndex(), 3);
    EXPECT_TRUE(shown(card, "Root/ButtonArrowLeft"));
    EXPECT_FALSE(shown(card, "Root/ButtonArrowRight"));
    EXPECT_EQ(textAt(card, "Root/TextName"), "Hero3");
    // An index beyond the list shows its last hero.
    card->setData(42);
    EXPECT_EQ(card->characterIndex(), 3);
}

TEST_F(CardsTest, BuyingAHeroOnItsCardWithTooFewDiamondsChangesNothingButTheToast) {
    // One diamond short of the price of 200, the nearest amount that must still be refused.
    DiamondHelper::setValue(199, true);
    EventCounter<OnHeroChangedEvent> changed;
    auto* card = dynamic_cast<PopupCharacterInfoVc*>(global->showPopupCharacterInfo(0));
    ASSERT_NE(card, nullptr);
    frames(2);
    ASSERT_TRUE(tap(card, "Root/ButtonDiamond"));
    EXPECT_TRUE(toasted());
    EXPECT_EQ(DiamondHelper::value(), 199);
    EXPECT_FALSE(HeroHelper::isOwned(1));
    EXPECT_TRUE(shown(card, "Root/ButtonDiamond"));
    // No event may go out for a refused purchase, since listeners would take it for a change of
    // heroes.
    EXPECT_EQ(changed.count, 0);
    EXPECT_NE(window<PopupCharacterInfoVc>(), nullptr);
}

TEST_F(CardsTest, BuyingAHeroOnItsCardPaysOnceOwnsItAndOffersSelect) {
    // 250 less the price of 200 leaves the 50 checked below.
    DiamondHelper::setValue(250, true);
    EventCounter<OnHeroChangedEvent> changed;
    auto* card = dynamic_cast<PopupCharacterInfoVc*>(global->showPopupCharacterInfo(0));
    ASSERT_NE(card, nullptr);
    frames(2);
    ASSERT_TRUE(tap(card, "Root/ButtonDiamond"));
    EXPECT_EQ(DiamondHelper::value(), 50);
    EXPECT_TRUE(HeroHelper::isOwned(1));
    // The open card swaps its buttons by itself after the purchase; it is not closed and shown
    // again.
    EXPECT_TRUE(shown(card, "Root/ButtonSelect"));
    EXPECT_FALSE(shown(card, "Root/ButtonDiamond"));
    EXPECT_EQ(changed.count, 1);
    // Called directly because the button is hidden by now and a tap could not reach it.
    card->onClickButtonBuyWithDiamond();  // owned now: a second buy pays nothing
    EXPECT_EQ(DiamondHelper::value(), 50);
    restartGame();
    EXPECT_TRUE(HeroHelper::isOwned(1));
    EXPECT_EQ(DiamondHelper::value(), 50);
}

TEST_F(CardsTest, SelectingAHeroOnItsCardMakesItTheHeroOfTheRunsAndCloses) {
    // Owning a hero also selects it, so hero 5 is made current afterwards; otherwise hero 3 would
    // be chosen already and the tap would change nothing.
    HeroHelper::setOwned(3);
    HeroHelper::setCurrentPlayerId(5);
    // Counts from here on, so the setup above does not add to the single event expected from the
    // tap.
    EventCounter<OnHeroChangedEvent> changed;
    auto* card = dynamic_cast<PopupCharacterInfoVc*>(global->showPopupCharacterInfo(3));
    ASSERT_NE(card, nullptr);
    frames(2);
    ASSERT_TRUE(tap(card, "Root/ButtonSelect"));
    seconds(0.5f);
    EXPECT_EQ(HeroHelper::currentPlayerId(), 3);
    EXPECT_EQ(changed.count, 1);
    EXPECT_EQ(window<PopupCharacterInfoVc>(), nullptr);
}

TEST_F(CardsTest, BothCardsSpringInFromTheRight) {
    // The monster card from the screen's width, the hero card from half of it.
    const std::tuple<bool, float> cards[] = {{true, 1080.f}, {false, 540.f}};
    for (const auto& [monster, from] : cards) {
        SCOPED_TRACE(monster ? "monster card" : "hero card");
        Popup* w = monster ? global->showPopupBossInfo(1) : global->showPopupCharacterInfo(0);
        ASSERT_NE(w, nullptr);
        // The sliding node is a field of each card's own class, so the window is cast to its type
        // to reach it.
        engine::Transform* root = monster ? dynamic_cast<PopupBossInfo*>(w)->root.get() : dynamic_cast<PopupCharacterInfoVc*>(w)->root.get();
        ASSERT_NE(root, nullptr);
        frames(1);
        // After one frame the card must still be more than half of its start away: beyond 540 for
        // the monster card, beyond 270 for the hero card.
        EXPECT_GT(root->localPosition().x, from * 0.5f);
        seconds(0.55f);
        // Allows half a unit, as the elastic motion need not land on exactly zero.
        EXPECT_NEAR(root->localPosition().x, 0.f, 0.5f);
        w->Close();
        seconds(0.5f);
    }
}

TEST_F(CardsTest, ThePieceWindowCountsThePiecesOfEachReaper) {
    // Three different counts, so a label fed from the wrong reaper's pieces would show. They are
    // set before the window opens.
    BossPieceHelper::updateDeathPiece(4);
    BossPieceHelper::updateNursePiece(2);
    BossPieceHelper::updatePlantPiece(7);
    Popup* w = global->showPopupBossPieceDetailed();
    ASSERT_NE(w, nullptr);
    frames(2);
    auto* pieces = dynamic_cast<PopupBossPieceDetailed*>(w);
    ASSERT_NE(pieces, nullptr);
    EXPECT_EQ(pieces->textDeathCount->text(), "x4");
    EXPECT_EQ(pieces->textNurseCount->text(), "x2");
    EXPECT_EQ(pieces->textPlantCount->text(), "x7");
}

TEST(PowerPointText, PercentagesOfTheBonusFraction) {
    // The fraction times 100, without trailing zeros: 0.125 gives "12.5%" and 0.5 gives "50%". The
    // sign is kept and nothing is cut off at 100.
    const std::tuple<float, const char*> cases[] = {{0.f, "0%"}, {0.125f, "12.5%"}, {0.5f, "50%"}, {1.75f, "175%"}, {-0.25f, "-25%"}};
    for (const auto& [fraction, text] : cases) EXPECT_EQ(PopupPowerPoint::formatPercent(fraction), text) << fraction;
}

TEST_F(CardsTest, ThePowerWindowTellsTheBonusOfTheSelectedMode) {
    for (GameMode mode : {GameMode::Day, GameMode::Night}) {
        SCOPED_TRACE(mode == GameMode::Day ? "day" : "night");
        // Set before the window is opened, so that its text is made for this mode.
        StageHelper::setSelectingGameMode(mode);
        auto* w = dynamic_cast<PopupPowerPoint*>(global->showPopupPowerPoint());
        ASSERT_NE(w, nullptr);
        frames(2);
        const float bonus = mode == GameMode::Day ? GearHelper::powerPointBuff() : GearHelper::powerPointBuffNight();
        const std::string text = w->textPowerPoint->text();
        // Looks for the percentage inside the text, so the words around it may change without
        // breaking the test.
        EXPECT_NE(text.find(PopupPowerPoint::formatPercent(bonus)), std::string::npos) << text;
        EXPECT_NE(text.find(mode == GameMode::Day ? "by day" : "at night"), std::string::npos) << text;
        w->Close();
        seconds(0.5f);
    }
}

TEST_F(CardsTest, ReaperEntriesMarkTheChosenReaperAndFollowAChoiceOnTheCard) {
    engine::GameObject* row = UiBuild::element("Reapers", local->gameObject(), {800, 260});
    ILvBossHome::placeAll(row);
    frames(1);
    const auto entries = row->getComponentsInChildren<ILvBossHome>();
    ASSERT_EQ(entries.size(), 3u);
    // Reads the marks afresh on each call, so the same entries can be compared before and after
    // the choice. It refers to entries, which must outlive it.
    auto marked = [&entries] {
        std::vector<int32_t> ids;
        for (ILvBossHome* e : entries)
            if (e->nodeActive->isPositive()) ids.push_back(e->bossId());
        return ids;
    };
    EXPECT_EQ(marked(), std::vector<int32_t>{BossHelper::DEFAULT_BOSS_ID});

    // A click on an entry opens that reaper's card; the choice itself is made by the card's select
    // button.
    entries[2]->onClick();
    auto* card = window<PopupBossInfo>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->bossId(), 3);
    frames(2);
    ASSERT_TRUE(tap(card, "Root/ButtonSelect"));
    seconds(0.5f);
    // Exactly one id is expected: the new mark has appeared and the default reaper's mark has
    // gone, on the same entries and without rebuilding the row.
    EXPECT_EQ(marked(), std::vector<int32_t>{3});
}

TEST_F(CardsTest, ThePowerFigureShowsThePowerPointAndATapOpensItsWindow) {
    UiHeroPowerPoint* figure = UiHeroPowerPoint::build(local->gameObject(), {230, 64}, {0, 0});
    frames(1);
    // Compared with the helper's present value, so the test does not depend on how the power is
    // reckoned.
    EXPECT_EQ(figure->textPowerPoint->text(), std::to_string(GearHelper::powerPoint()));
    // Emits the button's click signal directly, so no pointer position is involved.
    figure->getComponent<engine::Button>()->onClick().emit();
    frames(2);
    EXPECT_NE(window<PopupPowerPoint>(), nullptr);
}

}  // namespace

namespace {

// Asks only that both pictures can be drawn; their content is not compared with anything.
TEST_F(CardsTest, PicturesOfTheMonsterAndTheHeroCard) {
    vessim::test::placeMainCamera();
    ASSERT_NE(global->showPopupBossInfo(2), nullptr);
    // Longer than the entrance takes, so the card is drawn at rest and not on its way in.
    seconds(0.7f);
    ASSERT_TRUE(vessim::test::drawPicture("card_monster.png", 2));
    // Closed before the hero card opens, so that the two do not overlap in the second picture.
    window<PopupBossInfo>()->Close();
    seconds(0.5f);
    ASSERT_NE(global->showPopupCharacterInfo(0), nullptr);
    seconds(0.7f);
    ASSERT_TRUE(vessim::test::drawPicture("card_hero.png", 2));
}

}  // namespace
