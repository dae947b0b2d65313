// Resource counters: what they show, the stores that redraw them, animated gains with flying icons,
// the free-ad ticket notice, and the reward tile.
#include <vector>

#include "Helper/DateTimeHelper.h"
#include "Helper/DiamondHelper.h"
#include "Helper/FreeAdTicketHelper.h"
#include "Helper/GoldHelper.h"
#include "Helper/StaminaHelper.h"
#include "Helper/TimedRewardHelper.h"
#include "Helper/TimedRewardId.h"
#include "Kestrum/UI/ItemCurveTransition.h"
#include "Kestrum/UI/ItemResource.h"
#include "Kestrum/UI/MainPanelLink.h"
#include "Kestrum/UI/UiResourceDiamond.h"
#include "Kestrum/UI/UiResourceFreeAdTicket.h"
#include "Kestrum/UI/UiResourceGold.h"
#include "Kestrum/UI/UiResourceStamina.h"
#include "Kestrum/Utility/GameConfig.h"
#include "Kestrum/Utility/SoundManager.h"
#include "engine/audio/Audio.h"
#include "UifwCanvasFixture.h"
#include "engine/ui/Button.h"

namespace {

using ResourceTemplates::PATH_COUNTER_DIAMOND;
using ResourceTemplates::PATH_COUNTER_GOLD;

// Counters are placed by template path on the canvas of the fixture, and the tests step time with
// frames() and seconds() to look at a tween part way through. Balances live in the static helper
// stores, not in the counters, so a test sets the store before it reads a text. A counter redraws
// when it is enabled, when its store tells it to, or when a tween runs.
class CountersTest : public uifwtest::CanvasTest {
protected:
    template <class Counter>
    Counter* counter(std::string_view path) {
        // The counter type must be on the root of the template: getComponent looks for it there,
        // and the tests use the result without a null check.
        return place(path)->getComponent<Counter>();
    }
    static int flyingIcons(const engine::Component* counter) {
        int n = 0;
        // Icons are direct children of the counter they fly to. One that is already being
        // destroyed can still be in the list, so it is left out of the count.
        for (engine::Transform* child : counter->transform()->children())
            if (child->gameObject()->getComponent<ItemCurveTransition>() && !child->gameObject()->isDestroying()) ++n;
        return n;
    }
    static const std::string& shown(const UiResourceDiamond* c) { return c->textValue->text(); }
};

// Follows one gain of 200 along its timeline: sound at once, icons a frame later, text and
// completion at about 1 s, icons gone about 0.15 s after that.
TEST_F(CountersTest, AGainFliesFifteenIconsAndTheTextJumpsWhenTheyArrive) {
    SoundManager::build();
    // Cleared so that the count of one collect sound below covers only this gain.
    engine::Audio::recorder()->clear();
    DiamondHelper::setValue(100, false);
    GoldHelper::setValue(5, false);
    auto* diamonds = counter<UiResourceDiamond>(PATH_COUNTER_DIAMOND);
    auto* gold = counter<UiResourceGold>(PATH_COUNTER_GOLD);
    frames(1);
    ASSERT_EQ(shown(diamonds), "100");
    GoldHelper::setValue(7, false);  // not redrawn: gold keeps showing 5

    // The store goes to 100 + 200 = 300 at once, but the text must stay at 100 until the tween
    // brings it up to date. The tween is told the gain, 200, not the new balance.
    DiamondHelper::update(200, false);
    int completed = 0;
    diamonds->tweenValueVisually({0, -3, 0}, 200, [&] { ++completed; });
    EXPECT_EQ(engine::Audio::recorder()->plays("resourceCollect").size(), 1u) << "the collect sound, at the start";
    EXPECT_EQ(flyingIcons(diamonds), 0) << "icons come in a later frame";
    frames(1);
    EXPECT_EQ(flyingIcons(diamonds), 15);
    // With the frame before it this stops just short of the landing at about 1 s; the next 0.1 s
    // crosses it.
    seconds(0.95f);
    EXPECT_EQ(shown(diamonds), "100") << "the old balance until the icons arrive";
    EXPECT_EQ(completed, 0);
    seconds(0.1f);
    EXPECT_EQ(shown(diamonds), "300");
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(flyingIcons(diamonds), 15) << "they linger 0.15 s after landing";
    // About 1.25 s in all, past the landing plus the 0.15 s for which the icons linger.
    seconds(0.2f);
    EXPECT_EQ(flyingIcons(diamonds), 0);
    EXPECT_EQ(gold->textValue->text(), "5") << "refreshAll of diamonds leaves the gold counters alone";
}

TEST_F(CountersTest, IconsBurstOutAndLandOnTheIconPoint) {
    DiamondHelper::setValue(50, false);
    auto* diamonds = counter<UiResourceDiamond>(PATH_COUNTER_DIAMOND);
    frames(1);
    diamonds->tweenValueVisually({0, -3, 0}, 50);
    frames(1);
    // Held as Ref because the icons destroy themselves after landing: a Ref then tests false,
    // where a raw pointer would dangle.
    std::vector<engine::Ref<engine::Transform>> icons;
    for (engine::Transform* child : diamonds->transform()->children())
        if (child->gameObject()->getComponent<ItemCurveTransition>()) icons.emplace_back(child);
    ASSERT_EQ(icons.size(), 15u);
    // One second and a frame falls in the short gap between landing and removal. Much longer and
    // the icons would be gone, much shorter and they would still be on their way.
    seconds(1.f);
    const engine::Vector3 target = diamonds->iconPoint->position();
    for (const auto& icon : icons) {
        ASSERT_TRUE(icon);
        EXPECT_NEAR(engine::Vector3::distance(icon->position(), target), 0.f, 1e-3f);
        // The burst is an offset on jumpLayer, apart from the flight of the icon itself, so both
        // must have settled for the picture to sit on the icon point.
        EXPECT_NEAR(icon->gameObject()->getComponent<ItemCurveTransition>()->jumpLayer->localPosition().y, 0.f, 1e-3f)
            << "the burst has come back";
    }
}

TEST_F(CountersTest, ACountOfZeroCountsUpWithoutIconsAndNoJumpFliesStraight) {
    DiamondHelper::setValue(10, false);
    auto* diamonds = counter<UiResourceDiamond>(PATH_COUNTER_DIAMOND);
    frames(1);
    // A copy, so the changes below do not reach the shared option in GameConfig.
    TransitionOption none = GameConfig::resourceTransitionOption();
    none.count = 0;
    none.onBegin = nullptr;
    int completed = 0;
    diamonds->tweenValueVisually({0, 0, 0}, 4, [&] { ++completed; }, &none);
    // Completion does not depend on an icon landing: with a count of 0 it still comes once, within
    // the usual time.
    seconds(1.1f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(flyingIcons(diamonds), 0);

    // Starts from the copy above, so onBegin stays empty; only the count and the jump height
    // differ.
    TransitionOption straight = none;
    straight.count = 3;
    straight.jumpHeight = 0;
    diamonds->tweenValueVisually({0, 0, 0}, 4, nullptr, &straight);
    frames(2);
    for (engine::Transform* child : diamonds->transform()->children()) {
        // The children that make up the counter itself have no ItemCurveTransition and are passed
        // over.
        if (!child->gameObject()->getComponent<ItemCurveTransition>()) continue;
        EXPECT_FLOAT_EQ(child->localRotationZ(), 0.f);
    }
}

TEST_F(CountersTest, QuietCountUpStepsThroughTheGain) {
    // The store already holds the final balance, so a gain of 600 counts up from 1000 - 600 = 400.
    // That is where the bounds of 400 and 1000 at the halfway point come from.
    DiamondHelper::setValue(1000, false);
    auto* diamonds = counter<UiResourceDiamond>(PATH_COUNTER_DIAMOND);
    // Raised well above 1000 so that the balance is written in full as "1,000" and not shortened
    // with a K.
    diamonds->shorteningThreshold = 100000;
    frames(1);
    int completed = 0;
    diamonds->tweenValueQuietly(600, 1.f, [&] { ++completed; });
    seconds(0.5f);
    // Below 1000 the text has no comma, so stoi reads all of it; "1,000" would be read as 1.
    const int mid = std::stoi(shown(diamonds));
    EXPECT_GT(mid, 400);
    EXPECT_LT(mid, 1000);
    seconds(0.6f);
    EXPECT_EQ(shown(diamonds), "1,000");
    EXPECT_EQ(completed, 1);
}

TEST_F(CountersTest, TheCounterOnScreenIsTheLatestEnabledAndBalancesAreShortened) {
    DiamondHelper::setValue(999, false);
    auto* first = counter<UiResourceDiamond>(PATH_COUNTER_DIAMOND);
    auto* second = counter<UiResourceDiamond>(PATH_COUNTER_DIAMOND);
    frames(1);
    // The latest counter enabled is the current one. Disabling it hands the place back to the one
    // before, and enabling it again puts it back on top.
    EXPECT_EQ(InstanceStack<UiResourceDiamond>::instance(), second);
    second->gameObject()->setActive(false);
    EXPECT_EQ(InstanceStack<UiResourceDiamond>::instance(), first);
    EXPECT_EQ(shown(first), "999");
    DiamondHelper::setValue(1000, false);
    second->gameObject()->setActive(true);  // enabling redraws
    EXPECT_NE(shown(second), "1000");
    EXPECT_NE(shown(second).find('K'), std::string::npos);
    EXPECT_EQ(shown(first), "999") << "only the counter enabled redraws";
}

TEST_F(CountersTest, StoresRedrawTheirCountersAfterASpend) {
    DiamondHelper::setValue(40, false);
    StaminaHelper::setStamina(20);
    auto* diamonds = counter<UiResourceDiamond>(PATH_COUNTER_DIAMOND);
    auto* stamina = counter<UiResourceStamina>(ResourceTemplates::PATH_COUNTER_STAMINA);
    frames(1);
    // No frame runs between the spend and the check, so the redraw must happen inside
    // tryToConsume: 40 - 15 = 25, and for stamina 20 - 5 = 15.
    ASSERT_TRUE(DiamondHelper::tryToConsume(15));
    EXPECT_EQ(shown(diamonds), "25");
    ASSERT_TRUE(StaminaHelper::tryToConsume(5, false));
    EXPECT_EQ(stamina->textValue->text(), "15");
}

TEST_F(CountersTest, ShopCountersOpenTheShopPageWhenThereIsAPanel) {
    auto* gold = counter<UiResourceGold>(PATH_COUNTER_GOLD);
    frames(1);
    gold->getComponent<engine::Button>()->press();  // no panel: nothing happens
    std::vector<int> pages;
    // The handler is shared static state and holds a reference to the local pages, so it must be
    // cleared before the test returns.
    MainPanelLink::setGoToPage([&](int page) { pages.push_back(page); });
    gold->getComponent<engine::Button>()->press();
    EXPECT_EQ(pages, std::vector<int>{MainPanelLink::PAGE_SHOP_INDEX});
    MainPanelLink::setGoToPage(nullptr);
}

struct NoticeCase {
    // Claims already made, not claims left: 3 of the 4 ad steps leave one and raise the notice,
    // while 4 leave none and do not.
    int adClaims, onlineSeconds, gemClaims;
    bool notice;
};

TEST_F(CountersTest, FreeAdTicketNoticeNeedsExactlyOneStepOrHalfAnHourOnline) {
    engine::Clock::setLocal(2026, 3, 10, 12, 0, 0);
    // TicketAd has 4 steps a day, Ticket30Mins 1, TicketBuyGem 2; claims leave the rest.
    const NoticeCase cases[] = {
        {2, 0, 2, false},     // TicketAd at 2
        {3, 0, 2, true},      // TicketAd at 1
        {4, 1799, 2, false},  // online 1799 s
        {4, 1800, 2, true},   // online 1800 s
        {4, 0, 1, true},      // TicketBuyGem at 1
        {4, 0, 0, false},     // TicketBuyGem at 2
    };
    for (const NoticeCase& c : cases) {
        // Each row needs a fresh engine, so the fixture is set up again by hand. Saved values are
        // then wiped and the clock set again, so that claims from one row cannot count in the
        // next.
        h.restart();
        SetUp();
        engine::Prefs::deleteAll();
        engine::Clock::setLocal(2026, 3, 10, 12, 0, 0);
        TimedRewardHelper::countToNextReward(TimedRewardId::TicketAd, c.adClaims);
        TimedRewardHelper::countToNextReward(TimedRewardId::TicketBuyGem, c.gemClaims);
        DateTimeHelper::setLastOnlineDate(DateTimeHelper::getNowDateInt());
        DateTimeHelper::setOnlineTimeInDay(c.onlineSeconds);
        // Placed last, once the claims and online time are stored, so the notice is worked out
        // from the values of this row.
        auto* tickets = counter<UiResourceFreeAdTicket>(ResourceTemplates::PATH_COUNTER_FREE_AD_TICKET);
        EXPECT_EQ(tickets->hasNotification(), c.notice)
            << "ad claims " << c.adClaims << ", online " << c.onlineSeconds << ", gem claims " << c.gemClaims;
    }
}

TEST_F(CountersTest, FreeAdTicketRedNoticeFollowsTheCall) {
    auto* tickets = counter<UiResourceFreeAdTicket>(ResourceTemplates::PATH_COUNTER_FREE_AD_TICKET);
    ASSERT_TRUE(tickets->redNotice);
    EXPECT_FALSE(tickets->redNotice->activeSelf());
    tickets->setRedNoticeActive(true);
    EXPECT_TRUE(tickets->redNotice->activeSelf());
    EXPECT_TRUE(tickets->isNotificationEnabled());
}

TEST_F(CountersTest, RewardTilePopsItsDescriptionAThirdOfTheWayToTheCentre) {
    engine::GameObject* tile = engine::createUiObject("Tile", local->canvas->gameObject());
    engine::RectTransform::of(tile)->setAnchoredPosition({300, 0});
    engine::GameObject* box = engine::createUiObject("Description", tile);
    box->setActive(false);
    ItemResource* item = nullptr;
    {
        engine::Engine::BuildScope build;
        item = tile->addComponent<ItemResource>();
        item->groupDescription = box;
    }
    item->setCount(12);  // no amount text: nothing happens
    item->hideTextAmount();
    item->onClick();
    EXPECT_TRUE(box->activeSelf());
    EXPECT_FLOAT_EQ(box->transform()->localScale().x, 0.f);
    const float cx = local->canvas->transform()->position().x, ix = tile->transform()->position().x;
    // The centre weighs two and the tile one: with the centre at 0 and the tile at 300 the box
    // sits at 100, a third of the tile's offset from the centre.
    EXPECT_NEAR(box->transform()->position().x, (2 * cx + ix) / 3, 1e-4f);
    seconds(0.15f);
    item->onClick();  // a second tap restarts from nothing
    EXPECT_FLOAT_EQ(box->transform()->localScale().x, 0.f);
    // Only 0.35 s have passed since the second tap, so the whole pop must fit in that time.
    seconds(0.35f);
    EXPECT_NEAR(box->transform()->localScale().x, 1.f, 1e-5f);

    // The same setCount(12) that did nothing without a text now writes to it.
    item->textAmount = engine::createUiObject("Amount", tile)->addComponent<engine::Text>();
    item->setCount(12);
    EXPECT_EQ(item->textAmount->text(), "12");
}

}  // namespace
