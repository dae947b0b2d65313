// The wallet and reaper-piece counters: how they write a balance, and the collect effect (icons
// that fly to the counter, a number that counts up when they land and ends on the true balance),
// which draws on the HUD's own generator so that a night plays the same with or without it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "App/GameContent.h"
#include "App/ModeScenes.h"
#include "Game/Shared/HudRandom.h"
#include "Game/Night/Hud/HudTemplates.h"
#include "Game/Night/Hud/HudTexts.h"
#include "Kestrum/UI/UiBuild.h"
#include "Game/Night/Hud/UiDirectorBossPiece.h"
#include "Game/Shared/UiDirectorIngameGold.h"
#include "Helper/BossPieceHelper.h"
#include "Kestrum/UI/ItemCurveTransition.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "support/Headless.h"

namespace {

// Counts the flying icons under a counter.
int flyingIcons(engine::Behaviour* counter) {
    // Looks at direct children only and picks them by component, so the counter's own label and
    // icon are not counted.
    int n = 0;
    for (engine::Transform* child : counter->transform()->children())
        if (child->gameObject()->getComponent<ItemCurveTransition>()) ++n;
    return n;
}

// A counter reading a balance the test sets.
class FixedCounter : public UiCollectCounter {
public:
    int64_t value = 0;
    // Returns the field as it is at the call, so a test can change value in mid-effect and see
    // which moment's balance is shown.
    int64_t balance() const override { return value; }
    void play(engine::Vector3 from, int64_t amount, const TransitionOption& option, std::function<void()> done = {}) {
        playCollectingFx(from, amount, std::move(done), option);
    }
    const char* typeName() const override { return "FixedCounter"; }
};

class CollectCounterTest : public vessim::test::HeadlessTest {
protected:
    void SetUp() override {
        vessim::registerGameContent();
        HudTemplates::registerAll();
        canvas = vessim::buildSceneCanvas();
    }

    // Sets the counter's fields by hand. The label starts out empty, which lets a test see whether
    // the number has been written yet; the frame at the end lets the component start before it is
    // used.
    FixedCounter* fixedCounter() {
        engine::GameObject* go = UiBuild::element("Counter", canvas, HudTemplates::COUNTER_SIZE);
        auto* c = go->addComponent<FixedCounter>();
        c->textValueUI = UiBuild::label("Value", go, "", {200, 80}, {40, 0}, UiBuild::LabelStyle{});
        c->iconCoin = UiBuild::element("Icon", go, {80, 80}, {-100, 0})->transform();
        c->itemTransitionTemplate = std::string(HudTexts::PATH_FLY_GOLD);
        c->fxRadius = 160.f;
        frames(1);
        return c;
    }

    engine::GameObject* canvas = nullptr;
};

TEST_F(CollectCounterTest, BalancesShortenFromTheirThreshold) {
    struct Case {
        int64_t value, threshold;
        const char* text;
    };
    // In the wallet 999,999 is written out and 1,000,000 becomes 1M. Shortened numbers are rounded
    // to two decimals and drop trailing zeros: 12345 is 12.345K and becomes 12.35K, and 2500000000
    // becomes 2.5B.
    for (const Case& c : {Case{0, UiCollectCounter::THRESHOLD_WALLET, "0"},
                          Case{999999, UiCollectCounter::THRESHOLD_WALLET, "999,999"},
                          Case{1000000, UiCollectCounter::THRESHOLD_WALLET, "1M"},
                          Case{2500000000, UiCollectCounter::THRESHOLD_WALLET, "2.5B"},
                          Case{-1500, UiCollectCounter::THRESHOLD_WALLET, "-1,500"},
                          Case{999, UiCollectCounter::THRESHOLD_BOSS_PIECE, "999"},
                          Case{1000, UiCollectCounter::THRESHOLD_BOSS_PIECE, "1K"},
                          Case{12345, UiCollectCounter::THRESHOLD_BOSS_PIECE, "12.35K"}}) {
        EXPECT_EQ(UiCollectCounter::formatValue(c.value, c.threshold), c.text) << c.value;
    }
}

TEST_F(CollectCounterTest, TheNumberStartsWhenTheIconsLandAndEndsOnTheTrueBalance) {
    FixedCounter* counter = fixedCounter();
    counter->value = 1500;
    TransitionOption option = UiDirectorIngameGold::defaultFxOption();
    option.onBegin = nullptr;
    option.interval = 0.05f;  // 20 icons, one every 0.05 s: the number runs for 1 s after the first lands
    int done = 0;
    counter->play({0, 0, 0}, 500, option, [&] { ++done; });
    frames(1);
    EXPECT_GE(flyingIcons(counter), 1);
    seconds(0.9f);
    EXPECT_EQ(counter->textValueUI->text(), "") << "nothing moves before the first icon lands";
    // The two waits bracket the first landing: the label is still empty after 0.9 s and is
    // counting after 1.2 s.
    seconds(0.3f);
    const std::string counting = counter->textValueUI->text();
    ASSERT_FALSE(counting.empty());
    // The text has the form 1,234: taking character 0 and everything from character 2 drops the
    // comma and gives 1234. This works for four digits, which holds here because the balance of
    // 1500 includes the 500 collected, so the number runs upwards from 1000.
    EXPECT_GT(std::stoi(counting.substr(0, 1) + counting.substr(2)), 1000);
    // The balance changed meanwhile (a tick of income): the end shows the balance of the end.
    counter->value = 1700;
    seconds(1.2f);
    EXPECT_EQ(counter->textValueUI->text(), "1,700");
    EXPECT_EQ(done, 1);
    seconds(0.5f);
    EXPECT_EQ(flyingIcons(counter), 0) << "every icon is gone after it landed";
}

TEST_F(CollectCounterTest, EffectsRunOnRealTimeAndTheGoldDefaultFliesTwentyIcons) {
    FixedCounter* counter = fixedCounter();
    counter->value = 80;
    TransitionOption option = UiDirectorIngameGold::defaultFxOption();
    option.onBegin = nullptr;
    engine::Time::setTimeScale(0.f);
    counter->play({100, 100, 0}, 7, option);
    frames(2);
    EXPECT_EQ(flyingIcons(counter), 20) << "whatever the amount";
    seconds(1.2f);
    EXPECT_EQ(counter->textValueUI->text(), "80") << "a stopped game clock does not hold the effect";
    // The scale is global engine state and not part of the counter, so the test sets it back
    // itself.
    engine::Time::setTimeScale(1.f);
}

TEST_F(CollectCounterTest, AReaperPieceEffectFliesOneIconPerPieceAndNoneForZero) {
    UiDirectorBossPiece* pieces = HudTemplates::buildBossPieceCounter(canvas, {0, 0}, {0.5f, 0.5f});
    frames(1);
    // The pieces are credited before the effect starts; the effect displays a balance and ends on
    // the helper's total.
    BossPieceHelper::updateDeathPiece(5);
    int done = 0;
    pieces->showCollectingFx({0, 0, 0}, 5, [&] { ++done; });
    frames(2);
    EXPECT_EQ(flyingIcons(pieces), 5);
    EXPECT_EQ(UiDirectorBossPiece::defaultFxOption().count, 5) << "the shared default takes the amount";
    seconds(1.5f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(pieces->textValueUI->text(), std::to_string(BossPieceHelper::totalPieces()));

    // With no icon there is no landing that could start the number or finish the effect, so zero
    // needs a way of its own to reach the callback.
    pieces->showCollectingFx({0, 0, 0}, 0, [&] { ++done; });
    frames(2);
    EXPECT_EQ(flyingIcons(pieces), 0);
    seconds(1.05f);
    EXPECT_EQ(done, 2) << "after one second the balance is shown and the callback runs";
}

TEST_F(CollectCounterTest, DestroyingTheCounterStopsItsNumberAndItsPendingIcons) {
    FixedCounter* counter = fixedCounter();
    counter->value = 10;
    TransitionOption option;
    option.count = 5;
    // Five icons 0.5 s apart take 2 s to leave, so the later ones are still waiting when the
    // counter is destroyed two frames after the start. The 5 s that follow cover the times at
    // which they would have left.
    option.interval = 0.5f;
    int done = 0;
    counter->play({0, 0, 0}, 10, option, [&] { ++done; });
    frames(2);
    engine::destroy(counter->gameObject());
    seconds(5.f);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(h.exceptions(), 0);
}

TEST_F(CollectCounterTest, TheEffectNeverDrawsFromTheSharedGenerator) {
    FixedCounter* counter = fixedCounter();
    counter->value = 100;
    // A copy of the whole generator state, so that even a single draw by the effect would make the
    // comparison below fail.
    const std::mt19937_64 before = engine::Random::generator();
    TransitionOption option = UiDirectorIngameGold::defaultFxOption();
    option.onBegin = nullptr;
    counter->play({0, 0, 0}, 50, option);
    seconds(2.f);
    EXPECT_TRUE(before == engine::Random::generator()) << "the tilt and the hop come from the HUD's own draws";
    // ... and those draws repeat for the same run seed.
    EXPECT_EQ(HudRandom::seedFor(7), HudRandom::seedFor(7));
    // The HUD's seed is not the run seed itself, so a generator started from it does not simply
    // repeat one started from 7.
    EXPECT_NE(HudRandom::seedFor(7), 7u);
}

}  // namespace
