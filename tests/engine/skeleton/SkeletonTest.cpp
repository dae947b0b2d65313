#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/skeleton/ArmatureAnimation.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "support/Headless.h"

using namespace engine;

namespace {

// "attack" is one second long with a hit at 0.5 s; "idle" loops over 0.5 s; "blink" has no length.
const char* kFixture = R"({
  "skins": ["default", "night"],
  "animations": [
    { "name": "attack", "duration": 1.0, "events": [ { "name": "hit", "time": 0.5 }, { "name": "end", "time": 1.0 } ] },
    { "name": "idle", "duration": 0.5, "playTimes": 0, "events": [ { "name": "tick", "time": 0.0 } ] },
    { "name": "walk", "duration": 0.8, "playTimes": 3 },
    { "name": "blink", "duration": 0 }
  ]})";

class SkeletonFixture : public vessim::test::HeadlessTest {
protected:
    // What the skeleton reported, in order: "complete:<anim>" and "event:<anim>:<event>".
    std::vector<std::string> log;

    template <class T = SkeletonAnimation>
    T* make() {
        auto* s = GameObject::create("model")->addComponent<T>();
        s->setSkeletonData(std::make_shared<SkeletonData>(SkeletonData::fromJson(nlohmann::json::parse(kFixture), "fixture")));
        s->completed.add([this](TrackEntry& e) { log.push_back("complete:" + e.animationName()); });
        s->eventFired.add([this](TrackEntry& e, const SkeletonEventData& ev) {
            log.push_back("event:" + e.animationName() + ":" + ev.name);
        });
        return s;
    }
    int count(const std::string& what) const { return static_cast<int>(std::count(log.begin(), log.end(), what)); }
};

}  // namespace

TEST_F(SkeletonFixture, NonLoopingAnimationCompletesAfterItsAuthoredLength) {
    Skeleton* s = make();
    auto e = s->setAnimation(0, "attack", false);
    ASSERT_TRUE(e);
    frames(29);
    EXPECT_EQ(log, std::vector<std::string>{});
    frames(2);  // past 0.5 s
    EXPECT_EQ(log, std::vector<std::string>{"event:attack:hit"});
    frames(27);  // 58 frames: just short of 1 s
    EXPECT_FALSE(e->isComplete());
    frames(3);
    // The event at the very end comes before the completion.
    EXPECT_EQ(log, (std::vector<std::string>{"event:attack:hit", "event:attack:end", "complete:attack"}));
    EXPECT_TRUE(e->isComplete());
    EXPECT_EQ(e->completedPlays(), 1);
    // It holds its last pose and reports nothing more.
    seconds(2);
    EXPECT_EQ(log.size(), 3u);
    EXPECT_EQ(s->current(0), e);
    EXPECT_FLOAT_EQ(e->animationTime(), 1.f);
}

TEST_F(SkeletonFixture, QueuedAnimationFollowsWhenThePreviousOneCompletes) {
    Skeleton* s = make();
    auto attack = s->setAnimation(0, "attack", false);
    auto idle = s->addAnimation(0, "idle", true, 0.f);
    ASSERT_TRUE(idle);
    s->advance(0.9f);
    EXPECT_EQ(s->current(0), attack);
    s->advance(0.2f);  // 0.1 s past the end of the attack: carried into the idle
    EXPECT_EQ(s->current(0), idle);
    EXPECT_FALSE(attack->isCurrent());
    EXPECT_NEAR(idle->trackTime(), 0.1f, 1e-5f);
    EXPECT_EQ(log, (std::vector<std::string>{"event:attack:hit", "event:attack:end", "complete:attack",
                                             "event:idle:tick"}));
    // The looping idle completes at the end of each play.
    s->advance(0.45f);
    s->advance(0.5f);
    EXPECT_EQ(count("complete:idle"), 2);
    EXPECT_EQ(count("event:idle:tick"), 3);
}

TEST_F(SkeletonFixture, QueueDelaysAndLoopingPredecessors) {
    struct Case {
        const char* name;
        bool firstLoops;
        float playedBeforeQueue;
        float delay;
        float expectedStart;  // in the first entry's own time
    };
    const Case cases[] = {
        {"after a single play", false, 0.f, 0.f, 1.0f},
        {"after a single play, delayed", false, 0.3f, 0.25f, 1.25f},
        {"after a single play, negative delay", false, 0.f, -0.4f, 0.6f},
        {"at the end of the running loop", true, 1.3f, 0.f, 2.0f},
        {"a loop, delayed", true, 0.2f, 0.5f, 1.5f},
    };
    for (const Case& c : cases) {
        Skeleton* s = make();
        auto first = s->setAnimation(0, "attack", c.firstLoops);
        s->advance(c.playedBeforeQueue);
        auto next = s->addAnimation(0, "walk", false, c.delay);
        s->advance(c.expectedStart - c.playedBeforeQueue - 0.01f);
        EXPECT_EQ(s->current(0), first) << c.name;
        s->advance(0.02f);
        EXPECT_EQ(s->current(0), next) << c.name;
        EXPECT_NEAR(next->trackTime(), 0.01f, 1e-4f) << c.name;
    }

    // On an empty track a queued animation waits out its delay.
    Skeleton* s = make();
    auto later = s->addAnimation(1, "attack", false, 0.5f);
    ASSERT_EQ(s->current(1), later);
    s->advance(1.4f);
    EXPECT_FALSE(later->isComplete());
    s->advance(0.2f);
    EXPECT_TRUE(later->isComplete());
}

TEST_F(SkeletonFixture, RepeatCountsTimeScalesAndZeroLengthAnimations) {
    Skeleton* s = make();
    auto walk = s->setAnimationRepeat(0, "walk", 3);
    walk->setTimeScale(2.f);
    s->advance(1.1f);  // 2.2 s of walk time: two plays of 0.8 s
    EXPECT_EQ(walk->completedPlays(), 2);
    EXPECT_EQ(count("complete:walk"), 2);
    EXPECT_FALSE(walk->isComplete());
    s->setTimeScale(0.f);
    s->advance(5.f);
    EXPECT_EQ(walk->completedPlays(), 2);
    s->setTimeScale(0.5f);
    s->advance(0.5f);  // 0.5 x 0.5 x 2 = 0.5 s more: the third play ends at 2.4 s
    EXPECT_TRUE(walk->isComplete());
    EXPECT_EQ(count("complete:walk"), 3);

    // One big step over many loops reports every completion.
    s->setTimeScale(1.f);
    s->setAnimation(0, "idle", true);
    s->advance(5.2f);
    EXPECT_EQ(count("complete:idle"), 10);

    // A zero-length animation completes at its first step, a queued one right behind it.
    s->setAnimation(0, "blink", false);
    auto after = s->addAnimation(0, "attack", false, 0.f);
    s->advance(0.1f);
    EXPECT_EQ(count("complete:blink"), 1);
    EXPECT_EQ(s->current(0), after);
    EXPECT_NEAR(after->trackTime(), 0.1f, 1e-5f);
}

TEST_F(SkeletonFixture, SettingReplacesTheTrackAndCallbacksMayChangeIt) {
    Skeleton* s = make();
    auto attack = s->setAnimation(0, "attack", false);
    s->addAnimation(0, "walk", false, 0.f);
    auto idle = s->setAnimation(0, "idle", true);  // drops the attack and what was queued after it
    EXPECT_FALSE(attack->isCurrent());
    s->advance(3.f);
    EXPECT_EQ(count("complete:attack"), 0);
    EXPECT_EQ(count("complete:walk"), 0);
    EXPECT_EQ(s->current(0), idle);

    // The usual chain: on the attack's completion, play the walk; the entry's own callback runs first.
    attack = s->setAnimation(0, "attack", false);
    attack->onComplete = [s, this](TrackEntry&) {
        log.push_back("entry callback");
        s->setAnimation(0, "walk", true);
    };
    s->advance(1.5f);
    ASSERT_TRUE(s->current(0));
    EXPECT_EQ(s->current(0)->animationName(), "walk");
    const auto at = std::find(log.begin(), log.end(), "entry callback");
    ASSERT_NE(at, log.end());
    EXPECT_EQ(*(at + 1), "complete:attack");

    s->setAnimation(2, "idle", true);
    s->clearTrack(0);
    EXPECT_FALSE(s->current(0));
    EXPECT_TRUE(s->current(2));
    s->stop();
    EXPECT_FALSE(s->current(2));
}

TEST_F(SkeletonFixture, BadRequestsAreRefusedWithAMessage) {
    Skeleton* s = make();
    EXPECT_FALSE(s->setAnimation(0, "fly", true));
    EXPECT_TRUE(h.logged("no animation 'fly'"));
    EXPECT_FALSE(s->addAnimation(Skeleton::kMaxTracks, "idle", true, 0));
    EXPECT_FALSE(s->setAnimation(-1, "idle", true));
    EXPECT_TRUE(h.logged("track -1 is out of range"));
    EXPECT_FALSE(s->setSkin("winter"));
    EXPECT_EQ(s->skin(), "default");
    EXPECT_TRUE(s->setSkin("night"));
    EXPECT_EQ(s->skin(), "night");
    auto e = s->setAnimationRepeat(0, "walk", 0);  // plays once
    ASSERT_TRUE(e);
    EXPECT_EQ(e->repeatCount(), 1);
    e->setTimeScale(-3.f);
    EXPECT_EQ(e->timeScale(), 0.f);

    // A missing file gives a skeleton without animations.
    auto* missing = GameObject::create("m")->addComponent<SkeletonAnimation>();
    missing->setSkeletonName("no_such_skeleton");
    EXPECT_TRUE(h.logged("skeleton 'no_such_skeleton' not found"));
    EXPECT_FALSE(missing->setAnimation(0, "idle", true));
}

TEST(SkeletonData, MalformedFieldsNameTheFileAndField) {
    vessim::test::Headless h;
    struct Case {
        const char* json;
        const char* field;
    };
    const Case cases[] = {
        {R"({"skins": ["a"]})", "'animations'"},
        {R"({"animations": [{"name": "a"}]})", "'animations[0].duration'"},
        {R"({"animations": [{"name": 3, "duration": 1}]})", "'animations[0].name'"},
        {R"({"animations": [{"name": "a", "duration": 1, "events": [{"name": "e", "time": "x"}]}]})",
         "'animations[0].events[0].time'"},
        {R"({"animations": [{"name": "a", "duration": 1, "playTimes": 1.5}]})", "'animations[0].playTimes'"},
        {R"({"animations": [], "skins": "a"})", "'skins'"},
    };
    for (const Case& c : cases) {
        try {
            SkeletonData::fromJson(nlohmann::json::parse(c.json), "broken");
            ADD_FAILURE() << c.json;
        } catch (const ResourceError& e) {
            EXPECT_NE(std::string(e.what()).find("skeletons/broken.json"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
        }
    }
    // Values out of range are mended: a negative length, an event past the end, a repeated name.
    const auto d = SkeletonData::fromJson(
        nlohmann::json::parse(R"({"animations": [{"name": "a", "duration": -1},
            {"name": "b", "duration": 1, "events": [{"name": "late", "time": 3}, {"name": "early", "time": 0.2}]},
            {"name": "a", "duration": 5}]})"),
        "mended");
    ASSERT_EQ(d.animations.size(), 2u);
    EXPECT_EQ(d.animations[0].duration, 0.f);
    ASSERT_EQ(d.animations[1].events.size(), 2u);
    EXPECT_EQ(d.animations[1].events[0].name, "early");  // sorted by time
    EXPECT_EQ(d.animations[1].events[1].time, 1.f);
    EXPECT_TRUE(h.logged("listed twice"));
}

TEST_F(SkeletonFixture, ArmaturePlaysByNameAndItsEndCanBeAwaited) {
    auto* a = make<ArmatureAnimation>();
    a->play("walk");  // authored: three plays
    EXPECT_TRUE(a->isPlaying());
    EXPECT_EQ(a->lastAnimationName(), "walk");

    struct Waiter : Behaviour {};
    auto* host = a->gameObject()->addComponent<Waiter>();
    bool done = false;
    host->startRoutine([](Ref<ArmatureAnimation> arm, bool* flag) -> Routine {
        // A named wait: GCC 12 destroys a temporary awaited in place twice, and with it the Ref.
        WaitUntil end([arm] { return !arm || arm->isCompleted(); });
        co_await end;
        *flag = true;
    }(Ref<ArmatureAnimation>(a), &done));
    seconds(2.3f);
    EXPECT_FALSE(done);
    seconds(0.2f);
    EXPECT_TRUE(done);
    EXPECT_EQ(count("complete:walk"), 3);

    a->play("idle");  // authored to loop: never completes
    seconds(2);
    EXPECT_TRUE(a->isPlaying());
    EXPECT_FALSE(a->isCompleted());
    a->play("attack", 2);
    seconds(2.1f);
    EXPECT_TRUE(a->isCompleted());
    a->stop();
    EXPECT_FALSE(a->isPlaying());
}

TEST(SkeletonAssets, TheExampleSkeletonLoads) {
    vessim::test::Headless h;
    const auto d = SkeletonData::load("example");
    EXPECT_FALSE(h.logged("skeleton"));
    for (const char* name : {"idle", "run", "attack", "die"}) EXPECT_TRUE(d->findAnimation(name)) << name;
    EXPECT_EQ(SkeletonData::load("example"), d);  // read once
}
