// The timed effect and its per-source mapper on a clock the test sets: the three stacking modes,
// expiry strictly after the end, layers, cooldowns, the enable flag and the start and end actions,
// and a paused clock on which nothing ages.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Game/Shared/SkillEffectSingle.h"
#include "Game/Shared/SkillEffectSingleMapper.h"

namespace {

// The owner's clock: `now` is what the time getter returns, `dt` the frame time; a paused owner
// neither moves `now` nor reports a frame time.
struct OwnerClock {
    // A test may also set this directly. Expiry then sees the new time, but `dt` keeps its last
    // value, so a cooldown does not follow such a jump.
    float now = 0;
    float dt = 0;
    bool paused = false;
    void frame(float step) {
        dt = paused ? 0.f : step;
        now += dt;
    }
    TcGetter<float> time() {
        // The getter holds a pointer to this clock and reads `now` at each call, so later changes
        // are seen by effects built earlier. The clock must therefore outlive them and stay where
        // it is in memory.
        return [this] { return now; };
    }
    TcGetter<float> delta() {
        return [this] { return dt; };
    }
};

// How often the start and the end action ran, kept outside the effect so that the effect can be
// returned by value.
struct Counted {
    int starts = 0;
    int ends = 0;
};

// The actions refer to `count` and not to the effect, so they stay valid when the effect is copied
// or moved out; `clock` and `count` have to outlive it. Enabling comes last and by itself runs no
// start action, which the cases expecting 0 starts rely on.
SkillEffectSingle counted(OwnerClock& clock, Counted& count, bool enabled = true) {
    SkillEffectSingle e(clock.time(), clock.delta());
    e.setOnActivateCallback([&count] { ++count.starts; }).setOnDeactivateCallback([&count] { ++count.ends; });
    if (enabled) e.setEnabled(true);
    return e;
}

struct SingleCase {
    const char* name;
    std::function<void(OwnerClock&, SkillEffectSingle&)> script;
    float percent;
    // A point on the owner's clock, not a duration; an effect that is idle at the end is expected
    // to read 0.
    float endTime;
    int32_t layers;
    int starts;
    int ends;
    // Set to false just by the case that tests a new effect; the others get an effect already
    // enabled.
    bool enabledAtStart = true;
};

class SkillEffectSingleTest : public ::testing::TestWithParam<SingleCase> {};

TEST_P(SkillEffectSingleTest, EndsInTheStateOfItsCase) {
    const SingleCase& c = GetParam();
    OwnerClock clock;
    Counted count;
    SkillEffectSingle effect = counted(clock, count, c.enabledAtStart);
    c.script(clock, effect);
    EXPECT_FLOAT_EQ(effect.percent(), c.percent);
    EXPECT_FLOAT_EQ(effect.endTime(), c.endTime);
    EXPECT_EQ(effect.layerStacked(), c.layers);
    // There is no expected flag in the case, because being active means exactly having a value
    // above 0.
    EXPECT_EQ(effect.isActivating(), c.percent > 0);
    EXPECT_EQ(count.starts, c.starts);
    EXPECT_EQ(count.ends, c.ends);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SkillEffectSingleTest,
    ::testing::Values(
        SingleCase{"NewEffectIgnoresEveryActivationUntilEnabled",
                   [](OwnerClock&, SkillEffectSingle& e) {
                       // The second argument differs between the three calls:
                       // activateSkillStackedTime takes a duration, the other two take an end on
                       // the clock.
                       e.activateSkillStackedTime(1, 5).activateSkillStackedValue(1, 5).activateSkillValidatedLonger(1, 5);
                   },
                   0, 0, 0, 0, 0, false},
        SingleCase{"ZeroOrNegativeValuesAreIgnored",
                   [](OwnerClock&, SkillEffectSingle& e) {
                       // If one of these calls were taken it would leave an end of 5, so the
                       // expected end of 0 checks more than the value does.
                       e.activateSkillStackedTime(0, 5).activateSkillStackedValue(-1, 5).activateSkillValidatedLonger(0, 5);
                   },
                   0, 0, 0, 0, 0},
        SingleCase{"StackedTimeExtendsTheRunningTimeAndKeepsTheStrongerValue",
                   [](OwnerClock& c, SkillEffectSingle& e) {
                       c.now = 10;
                       e.activateSkillStackedTime(0.5f, 2);
                       c.now = 11;
                       // The first call ends at 10 + 2 = 12. The second adds its 2 to that end,
                       // giving 14 and not 11 + 2 = 13, and the weaker 0.1 leaves 0.5 in place. It
                       // adds no layer and runs no second start action.
                       e.activateSkillStackedTime(0.1f, 2);
                   },
                   0.5f, 14, 1, 1, 0},
        SingleCase{"StackedTimeOnAnIdleEffectStartsNow",
                   [](OwnerClock& c, SkillEffectSingle& e) {
                       c.now = 10;
                       // An idle effect has no end to extend, so the duration counts from the
                       // clock: 10 + 2 = 12.
                       e.activateSkillStackedTime(0.3f, 2);
                   },
                   0.3f, 12, 1, 1, 0},
        SingleCase{"StackedValueAddsUpAndCountsLayers",
                   [](OwnerClock&, SkillEffectSingle& e) {
                       // The values add up to 0.5 and each call is a layer, but the start action
                       // runs only for the step from idle to active.
                       e.activateSkillStackedValue(0.2f, 5).activateSkillStackedValue(0.3f, 6);
                   },
                   0.5f, 6, 2, 1, 0},
        SingleCase{"StackedValueTakesAnEarlierEndToo",
                   [](OwnerClock&, SkillEffectSingle& e) {
                       // The end of the latest call replaces the old one without a comparison, so
                       // 9 becomes 3.
                       e.activateSkillStackedValue(0.2f, 9).activateSkillStackedValue(0.2f, 3);
                   },
                   0.4f, 3, 2, 1, 0},
        // Every stacked layer ended with the value: a count left behind would fill a capped stack
        // for good.
        SingleCase{"AnExpiryClearsTheValueAndEveryLayer",
                   [](OwnerClock& c, SkillEffectSingle& e) {
                       e.activateSkillStackedValue(0.2f, 5).activateSkillStackedValue(0.3f, 5);
                       c.now = 5.5f;
                       e.onFrame();
                   },
                   0, 0, 0, 1, 1},
        SingleCase{"AnExpiredStackStartsAgainFromOneLayer",
                   [](OwnerClock& c, SkillEffectSingle& e) {
                       e.activateSkillStackedValue(0.2f, 5).activateSkillStackedValue(0.3f, 5);
                       c.now = 5.5f;
                       // At 5.5 the frame ends the old stack first; the new call then gives 0.1
                       // and one layer, not 0.6 and three, and counts as a second start.
                       e.onFrame().activateSkillStackedValue(0.1f, 8);
                   },
                   0.1f, 8, 1, 2, 1},
        SingleCase{"ValidatedLongerIgnoresAnEndThatIsNotLater",
                   [](OwnerClock&, SkillEffectSingle& e) {
                       // The second call is stronger but has the same end, 8, and the third ends
                       // earlier, so both are dropped whole: the end alone decides, not the value.
                       e.activateSkillValidatedLonger(0.5f, 8).activateSkillValidatedLonger(0.9f, 8).activateSkillValidatedLonger(0.9f, 7);
                   },
                   0.5f, 8, 1, 1, 0},
        SingleCase{"ValidatedLongerWithALaterEndMayLowerTheValue",
                   [](OwnerClock&, SkillEffectSingle& e) {
                       // A later end replaces the value too, even with a weaker one: 0.5 gives way
                       // to 0.2.
                       e.activateSkillValidatedLonger(0.5f, 8).activateSkillValidatedLonger(0.2f, 9);
                   },
                   0.2f, 9, 1, 1, 0},
        SingleCase{"ExpiresOnlyStrictlyAfterTheEnd",
                   [](OwnerClock& c, SkillEffectSingle& e) {
                       e.activateSkillValidatedLonger(1, 5);
                       // The clock stands exactly on the end here, and the effect must still be
                       // running after the frame.
                       c.now = 5;
                       e.onFrame();
                   },
                   1, 5, 1, 1, 0},
        SingleCase{"ExpiresOnTheFirstFrameAfterTheEnd",
                   [](OwnerClock& c, SkillEffectSingle& e) {
                       e.activateSkillValidatedLonger(1, 5);
                       c.now = 5.01f;
                       // The first frame ends the effect; the second finds it idle and must not
                       // run the end action again.
                       e.onFrame().onFrame();
                   },
                   0, 0, 0, 1, 1},
        SingleCase{"DisablingAnIdleEffectStillRunsTheEndAction",
                   [](OwnerClock&, SkillEffectSingle& e) { e.setEnabled(false); }, 0, 0, 0, 0, 1},
        SingleCase{"DisablingAnActiveEffectClearsItAndItsLayers",
                   [](OwnerClock&, SkillEffectSingle& e) {
                       e.activateSkillStackedValue(0.2f, 5).activateSkillStackedValue(0.2f, 5).setEnabled(false);
                       // The effect is disabled by now, so this call must bring back neither the
                       // value nor a layer, and the start count stays at 1.
                       e.activateSkillStackedValue(0.2f, 5);
                   },
                   0, 0, 0, 1, 1},
        SingleCase{"AnEndOnlyMovesWhileEnabledAndActive",
                   [](OwnerClock&, SkillEffectSingle& e) {
                       e.updateEndTime(3);
                       // The call above finds an idle effect and must start nothing. This one
                       // finds a running effect and moves its end from 5 to 2, so an end may also
                       // be brought forward.
                       e.activateSkillValidatedLonger(1, 5).updateEndTime(2);
                   },
                   1, 2, 1, 1, 0},
        SingleCase{"APausedClockNeverAgesTheEffect",
                   [](OwnerClock& c, SkillEffectSingle& e) {
                       c.now = 1;
                       e.activateSkillStackedTime(1, 3);
                       c.paused = true;
                       // The loop stands for 10 s of frames, well over the 3 s duration, yet `now`
                       // stays at 1 and the end at 1 + 3 = 4.
                       for (int i = 0; i < 600; ++i) {
                           c.frame(1.f / 60);
                           e.onFrame();
                       }
                   },
                   1, 4, 1, 1, 0}),
    [](const ::testing::TestParamInfo<SingleCase>& info) { return std::string(info.param.name); });

TEST(SkillEffectSingleCooldown, SetOnlyWhileEnabledMovedAlwaysAndCountedDownEveryFrame) {
    OwnerClock clock;
    SkillEffectSingle e(clock.time(), clock.delta());
    e.setCooldown(3);
    EXPECT_FLOAT_EQ(e.cooldown(), 0) << "a disabled effect ignores setCooldown";
    e.updateCooldown(1.5f);
    EXPECT_FLOAT_EQ(e.cooldown(), 1.5f) << "updateCooldown works while disabled";

    // The cooldown runs by the owner's frame time, active or not, enabled or not, and may pass 0.
    clock.frame(1);
    e.onFrame();
    EXPECT_FLOAT_EQ(e.cooldown(), 0.5f);
    EXPECT_FALSE(e.isCooldownFinished());
    // The whole step is taken off, so 0.5 - 1 leaves -0.5 and is not cut to 0. After that the
    // cooldown counts as finished and further frames take nothing more.
    clock.frame(1);
    e.onFrame();
    EXPECT_FLOAT_EQ(e.cooldown(), -0.5f);
    EXPECT_TRUE(e.isCooldownFinished());
    clock.frame(1);
    e.onFrame();
    EXPECT_FLOAT_EQ(e.cooldown(), -0.5f) << "a finished cooldown stays where it stopped";

    // Enabling has to come first in the chain, since setCooldown is ignored on a disabled effect.
    e.setEnabled(true).setCooldown(2);
    clock.paused = true;
    for (int i = 0; i < 120; ++i) {
        clock.frame(1.f / 60);
        e.onFrame();
    }
    EXPECT_FLOAT_EQ(e.cooldown(), 2) << "no frame time while paused";
    e.setEnabled(false);
    EXPECT_FLOAT_EQ(e.cooldown(), 0) << "disabling clears the cooldown";
}

TEST(SkillEffectSingleActions, SeeTheNewValueAndTheOldLayersAndMayCallBackIntoTheEffect) {
    OwnerClock clock;
    SkillEffectSingle e(clock.time(), clock.delta());
    std::vector<std::string> seen;
    e.setEnabled(true);
    // Started before the start action is set, so this start leaves no entry in `seen`.
    e.activateSkillStackedValue(0.2f, 5);
    e.setOnActivateCallback([&] {
        // std::to_string writes six decimals, so the first three characters of a value such as 0.3
        // are "0.3".
        seen.push_back("start " + std::to_string(e.percent()).substr(0, 3) + " end " +
                       std::to_string(static_cast<int>(e.endTime())) + " layers " + std::to_string(e.layerStacked()));
    });
    // The end action replaces both actions while it runs; the one running must survive that.
    e.setOnDeactivateCallback([&] {
        seen.push_back("end");
        // The action replaces itself while its own body is still running, so the effect must not
        // destroy the running callable under it.
        e.setOnDeactivateCallback([&] { seen.push_back("second end"); });
        e.setOnActivateCallback(nullptr);
    });
    clock.now = 6;
    e.onFrame();
    EXPECT_EQ(e.layerStacked(), 0);
    e.activateSkillStackedValue(0.4f, 9);  // no start action any more
    // The effect is active again, so disabling it runs the end action a second time, now the
    // replacement.
    e.setEnabled(false);
    ASSERT_EQ(seen, (std::vector<std::string>{"end", "second end"}));

    seen.clear();
    SkillEffectSingle f(clock.time(), clock.delta());
    // The clock still stands at 6 from the first half, so an end of 20 lies ahead and both layers
    // are live.
    f.setEnabled(true).activateSkillStackedValue(0.1f, 20).activateSkillStackedValue(0.1f, 20);
    clock.now = 21;
    f.onFrame();  // value 0, and both layers gone with it
    f.setOnActivateCallback([&] {
        seen.push_back("start " + std::to_string(f.percent()).substr(0, 3) + " end " +
                       std::to_string(static_cast<int>(f.endTime())) + " layers " + std::to_string(f.layerStacked()));
    });
    // The start action runs after the value and the end are stored but before the layer is
    // counted. It therefore reads 0.3, 30 and 0 layers, and the count is 1 only once the call
    // returns. An action that needs the layers must allow for this.
    f.activateSkillStackedValue(0.3f, 30);
    EXPECT_EQ(seen, (std::vector<std::string>{"start 0.3 end 30 layers 0"}));
    EXPECT_EQ(f.layerStacked(), 1);
}

TEST(SkillEffectSingleWithoutClock, ReadsItsClockAsZero) {
    SkillEffectSingle e;
    e.setEnabled(true).activateSkillStackedTime(1, 2).setCooldown(1);
    // With time and frame time both read as 0, the end is 0 + 2 = 2 and the frame takes nothing
    // off the cooldown.
    e.onFrame();
    EXPECT_FLOAT_EQ(e.endTime(), 2);
    EXPECT_FLOAT_EQ(e.cooldown(), 1);
    EXPECT_EQ(e.id(), 0);
    EXPECT_EQ(e.setId(7).id(), 7);
}

// --- the mapper ---------------------------------------------------------------------------------

enum class Source { None = 0, MainPlayerProp = 1, Crucifix = 2, EndlessBuff = 3 };

struct MapperFixture {
    // Declared before the mapper so that it is destroyed after it: the effects in the mapper read
    // this clock through a pointer.
    OwnerClock clock;
    SkillEffectSingleMapper<Source> mapper;
    Counted count;
    MapperFixture() {
        // These are the mapper's own actions and count starts and ends of the combined effect, not
        // of single sources. They capture `this`, so the fixture must not be copied or moved.
        mapper.setOnActivateCallback([this] { ++count.starts; }).setOnDeactivateCallback([this] { ++count.ends; });
    }
    void add(Source s, bool enabled = true) {
        SkillEffectSingle e(clock.time(), clock.delta());
        // Switched before it is handed over, while it has no tie to the mapper yet, so the switch
        // cannot reach the mapper's counters.
        e.setEnabled(enabled);
        mapper.addEffect(s, e);
    }
    void at(float t) {
        clock.now = t;
        // The sources are stepped one by one through the map; the mapper itself gets no frame
        // call.
        for (const auto& entry : mapper.map()) entry.second->onFrame();
    }
};

struct MapperStep {
    float time;             // the clock is set here and every source stepped, before the activation
    Source source;          // None: no activation at this step
    float percent;
    float endTime;
    float valueAfter;       // getEffectValue after the step
    // Running totals since the start of the case, not the change made by this step; the same holds
    // for the ends.
    int startsAfter;
    int endsAfter;
};

struct MapperCase {
    const char* name;
    std::vector<MapperStep> steps;
};

class SkillEffectMapperTest : public ::testing::TestWithParam<MapperCase> {};

TEST_P(SkillEffectMapperTest, CombinesItsSourcesStepByStep) {
    MapperFixture f;
    f.add(Source::MainPlayerProp);
    f.add(Source::Crucifix);
    f.add(Source::EndlessBuff);
    for (size_t i = 0; i < GetParam().steps.size(); ++i) {
        const MapperStep& s = GetParam().steps[i];
        // Sources that ran out by this time end before the new activation arrives, so the
        // activation meets the state a running game would have after its frame.
        f.at(s.time);
        if (s.source != Source::None) f.mapper.activateSkillValidatedLonger(s.source, s.percent, s.endTime);
        // In the first case 0.3 and 0.5 overlap and the larger counts. At 6 the source ending at 5
        // is gone and the value falls to 0.3 with no end counted; at 11 the last source is past
        // its 10, and only then does the end count become 1.
        EXPECT_FLOAT_EQ(f.mapper.getEffectValue(), s.valueAfter) << "step " << i;
        EXPECT_EQ(f.mapper.isActivating(), s.valueAfter > 0) << "step " << i;
        EXPECT_EQ(f.count.starts, s.startsAfter) << "step " << i;
        EXPECT_EQ(f.count.ends, s.endsAfter) << "step " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SkillEffectMapperTest,
    ::testing::Values(
        MapperCase{"TheStrongestSourceCountsAndOnlyTheLastEndEnds",
                   {{0, Source::MainPlayerProp, 0.3f, 10, 0.3f, 1, 0},
                    {1, Source::Crucifix, 0.5f, 5, 0.5f, 1, 0},
                    {6, Source::None, 0, 0, 0.3f, 1, 0},
                    {11, Source::None, 0, 0, 0, 1, 1},
                    {12, Source::None, 0, 0, 0, 1, 1}}},
        MapperCase{"ASecondSourceStartingWhileOneRunsStartsNothing",
                   {{0, Source::Crucifix, 1, 3, 1, 1, 0},
                    {1, Source::EndlessBuff, 1, 30, 1, 1, 0},
                    {4, Source::None, 0, 0, 1, 1, 0},
                    {31, Source::None, 0, 0, 0, 1, 1}}},
        MapperCase{"AShorterStunOfTheSameSourceChangesNothing",
                   {{0, Source::MainPlayerProp, 1, 5, 1, 1, 0},
                    {1, Source::MainPlayerProp, 1, 3, 1, 1, 0},
                    {4, Source::None, 0, 0, 1, 1, 0},
                    {5.5f, Source::None, 0, 0, 0, 1, 1}}},
        MapperCase{"StartsAgainAfterAnEnd",
                   {{0, Source::Crucifix, 1, 1, 1, 1, 0},
                    {2, Source::None, 0, 0, 0, 1, 1},
                    {3, Source::Crucifix, 0.4f, 4, 0.4f, 2, 1},
                    {5, Source::None, 0, 0, 0, 2, 2}}}),
    [](const ::testing::TestParamInfo<MapperCase>& info) { return std::string(info.param.name); });

TEST(SkillEffectMapper, DisabledSourcesCountForNothing) {
    MapperFixture f;
    f.add(Source::Crucifix, false);
    // A known but disabled source ignores the activation quietly, whereas a source that was never
    // added makes it throw.
    f.mapper.activateSkillValidatedLonger(Source::Crucifix, 1, 5);
    EXPECT_FALSE(f.mapper.isEnabled());
    EXPECT_FLOAT_EQ(f.mapper.getEffectValue(), 0);

    // Disabling the only running source ends the combined effect at once.
    f.add(Source::MainPlayerProp);
    f.mapper.activateSkillValidatedLonger(Source::MainPlayerProp, 0.7f, 5);
    // One enabled source is enough for the mapper to count as enabled, although Crucifix is still
    // off.
    EXPECT_TRUE(f.mapper.isEnabled());
    EXPECT_FLOAT_EQ(f.mapper.endTime(), 5);
    // The source is switched off directly and no frame follows, so the mapper must notice the
    // change without being stepped.
    f.mapper.getSkillEffectSingle(Source::MainPlayerProp)->setEnabled(false);
    EXPECT_FALSE(f.mapper.isEnabled());
    EXPECT_FLOAT_EQ(f.mapper.getEffectValue(), 0);
    EXPECT_EQ(f.count.starts, 1);
    EXPECT_EQ(f.count.ends, 1);
}

TEST(SkillEffectMapper, RefusesUnknownAndRepeatedSources) {
    MapperFixture f;
    EXPECT_THROW(f.mapper.activateSkillStackedTime(Source::Crucifix, 1, 1), std::out_of_range);
    // Looking up a missing source gives null and does not throw, so callers have to check the
    // pointer.
    EXPECT_EQ(f.mapper.getSkillEffectSingle(Source::Crucifix), nullptr);
    f.add(Source::Crucifix);
    EXPECT_TRUE(f.mapper.hasSkillEffectSingle(Source::Crucifix));
    EXPECT_FALSE(f.mapper.hasSkillEffectSingle(Source::EndlessBuff));
    EXPECT_THROW(f.add(Source::Crucifix), std::invalid_argument);
    // The refused second effect must leave the first one in place and add no entry.
    EXPECT_EQ(f.mapper.map().size(), 1u);
}

TEST(SkillEffectMapper, SumsLayersAndForgetsAnExpiredSourcesLayersAtOnce) {
    MapperFixture f;
    f.add(Source::Crucifix);
    f.add(Source::EndlessBuff);
    f.mapper.activateSkillStackedValue(Source::Crucifix, 0.1f, 5);
    f.mapper.activateSkillStackedValue(Source::Crucifix, 0.1f, 5);
    // A call that stacks time gives its source a single layer, so the sum is 2 + 1 = 3. The values
    // are 0.2 and 0.5, and 0.5 is the result.
    f.mapper.activateSkillStackedTime(Source::EndlessBuff, 0.5f, 10);
    EXPECT_EQ(f.mapper.layerStacked(), 3);
    EXPECT_FLOAT_EQ(f.mapper.getEffectValue(), 0.5f) << "the largest value, never the sum";

    f.at(6);  // the Crucifix source expires: its two layers end with it, and the mapper knows at once
    EXPECT_EQ(f.mapper.getSkillEffectSingle(Source::Crucifix)->layerStacked(), 0);
    EXPECT_EQ(f.mapper.layerStacked(), 1);
    f.mapper.activateSkillStackedValue(Source::Crucifix, 0.1f, 20);
    EXPECT_EQ(f.mapper.layerStacked(), 2) << "the source stacks again from one layer";
    f.mapper.getSkillEffectSingle(Source::Crucifix)->setEnabled(false);
    EXPECT_EQ(f.mapper.layerStacked(), 1) << "a disabled source counts for nothing";
    // The extra 1 goes onto the old end of 10 and gives 11, though the clock stands at 6. It adds
    // no layer, so the sum stays at 1.
    f.mapper.activateSkillStackedTime(Source::EndlessBuff, 0.5f, 1);
    EXPECT_EQ(f.mapper.layerStacked(), 1);
    EXPECT_FLOAT_EQ(f.mapper.endTime(), 11);
}

TEST(SkillEffectMapper, KeepsItsSourcesInTheOrderTheyCameAndAgesNothingWhilePaused) {
    MapperFixture f;
    f.add(Source::EndlessBuff);
    f.add(Source::MainPlayerProp);
    f.add(Source::Crucifix);
    std::vector<Source> order;
    // The numeric values of the sources in this order are 3, 1, 2, so a container sorted by key
    // would fail here.
    for (const auto& entry : f.mapper.map()) order.push_back(entry.first);
    EXPECT_EQ(order, (std::vector<Source>{Source::EndlessBuff, Source::MainPlayerProp, Source::Crucifix}));

    f.mapper.activateSkillStackedTime(Source::MainPlayerProp, 1, 5);
    f.clock.paused = true;
    // 600 frames would be 10 s, twice the duration of 5, but the paused clock does not move.
    for (int i = 0; i < 600; ++i) {
        f.clock.frame(1.f / 60);
        for (const auto& entry : f.mapper.map()) entry.second->onFrame();
    }
    EXPECT_TRUE(f.mapper.isActivating());
    f.clock.paused = false;
    // 300 frames bring the clock to about 5, the end itself, and expiry needs a time strictly
    // after it; the 301st frame makes about 5.02.
    for (int i = 0; i < 301; ++i) {
        f.clock.frame(1.f / 60);
        for (const auto& entry : f.mapper.map()) entry.second->onFrame();
    }
    EXPECT_FALSE(f.mapper.isActivating());
    EXPECT_EQ(f.count.ends, 1);
}

}  // namespace
