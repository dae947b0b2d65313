// The runner queue: one step at a time, its delay, its completion action, and steps that complete
// twice, late or never.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Kestrum/Utility/InitScript.h"
#include "Kestrum/Utility/RunnerQueue.h"
#include "Kestrum/Utility/AsyncRunner.h"
#include "Kestrum/Utility/AsyncRunnerFixedDuration.h"
#include "support/Headless.h"

namespace {

// A step that records when it starts and keeps its completion action for the test to call.
struct Step {
    std::string name;
    // Borrowed, not owned: the tests pass the fixture's log, which outlives their local steps.
    std::vector<std::string>* log;
    // Empty until the runner starts. Calling it earlier throws std::bad_function_call, so a test
    // completes a step after the queue has started it.
    std::function<void()> complete;
    int64_t startedFrame = -1;
    std::shared_ptr<AsyncRunner> runner;
    Step(std::string n, std::vector<std::string>* l) : name(std::move(n)), log(l) {
        // The action captures this, so a Step must stay at its address, neither copied nor moved,
        // while its runner can still start.
        runner = std::make_shared<AsyncRunner>([this](std::function<void()> done) {
            log->push_back("start " + name);
            startedFrame = engine::Time::frameCount();
            complete = std::move(done);
        });
    }
};

class RunnerQueueTest : public vessim::test::HeadlessTest {
protected:
    void SetUp() override { engine::GameObject::create("InitScript")->addComponent<InitScript>(); }
    std::vector<std::string> log;
};

TEST_F(RunnerQueueTest, StepsRunInOrderOneAfterAnother) {
    RunnerQueue q(0);
    Step a("a", &log), b("b", &log), c("c", &log);
    int done = 0;
    q.setOnComplete([&] { ++done; });
    q.enqueue(a.runner);
    q.enqueue(b.runner);
    q.enqueue(c.runner);
    EXPECT_EQ(log, (std::vector<std::string>{"start a"}));
    // The count includes the running step: a is running, b and c wait, which makes 3.
    EXPECT_EQ(q.count(), 3);
    a.complete();
    b.complete();
    EXPECT_EQ(log, (std::vector<std::string>{"start a", "start b", "start c"}));
    EXPECT_EQ(done, 0);
    c.complete();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(q.count(), 0);

    // The completion action was used up: a later batch that drains runs nothing.
    Step d("d", &log);
    q.enqueue(d.runner);
    d.complete();
    EXPECT_EQ(done, 1);
}

TEST_F(RunnerQueueTest, StepsThatCompleteInsideStartRunTheWholeChainAtOnce) {
    RunnerQueue q(0);
    int runs = 0, done = 0;
    // f() is called while the action is still running, so with no delay the completion arrives
    // before enqueue() returns.
    auto instant = [&] { return std::make_shared<AsyncRunner>([&](std::function<void()> f) { ++runs; f(); }); };
    q.setOnComplete([&] { ++done; });
    q.enqueue(instant());
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(q.count(), 0);
}

TEST_F(RunnerQueueTest, DelayedStepsStartTheirDelayApartAndCompleteOnce) {
    RunnerQueue q(0.1f);
    int done = 0;
    std::vector<double> starts;
    auto step = [&] {
        return std::make_shared<AsyncRunner>([&](std::function<void()> f) {
            starts.push_back(engine::Time::timeAsDouble());
            f();
        });
    };
    q.setOnComplete([&] { ++done; });
    // The first step finishes at once, but the pause keeps the queue from draining before the
    // other two are added, so the completion action runs once, not three times.
    q.enqueue(step());
    q.enqueue(step());
    q.enqueue(step());
    seconds(1.f);
    ASSERT_EQ(starts.size(), 3u);
    // Time moves in steps of 1/60 s, so 0.1 s is 6 frames; the tolerance admits a start one frame
    // late, at about 0.117 s.
    EXPECT_NEAR(starts[1] - starts[0], 0.1, 1.0 / 60 + 1e-6);
    EXPECT_NEAR(starts[2] - starts[1], 0.1, 1.0 / 60 + 1e-6);
    EXPECT_GE(starts[1] - starts[0], 0.1 - 1e-6);
    EXPECT_EQ(done, 1);
}

TEST_F(RunnerQueueTest, ASecondCompletionOfAStepIsIgnored) {
    RunnerQueue q(0);
    Step a("a", &log), b("b", &log), c("c", &log);
    q.enqueue(a.runner);
    q.enqueue(b.runner);
    q.enqueue(c.runner);
    // A copy of the action from a's single start, so both calls below report the same completion.
    auto firstCompletion = a.complete;
    firstCompletion();
    firstCompletion();  // again: b must not be dropped, c must not start
    EXPECT_EQ(log, (std::vector<std::string>{"start a", "start b"}));
    EXPECT_EQ(q.count(), 2);
    b.complete();
    EXPECT_EQ(log.back(), "start c");
}

TEST_F(RunnerQueueTest, ClearWhileAStepRunsThenItsCompletionRunsOnComplete) {
    RunnerQueue q(0);
    Step a("a", &log), b("b", &log);
    int done = 0;
    q.setOnComplete([&] { ++done; });
    q.enqueue(a.runner);
    q.enqueue(b.runner);
    // clear() drops even the running step from the count, yet a's completion is still awaited: it
    // brings done to 1, and b never starts.
    q.clear();
    EXPECT_EQ(q.count(), 0);
    a.complete();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"start a"}));
}

TEST_F(RunnerQueueTest, ACompletionFromBeforeAClearDoesNotTouchTheNewSteps) {
    RunnerQueue q(0);
    Step a("a", &log), b("b", &log), c("c", &log);
    q.enqueue(a.runner);
    q.clear();
    q.enqueue(b.runner);  // starts at once: the queue now waits on b
    q.enqueue(c.runner);
    a.complete();         // late: ignored
    EXPECT_EQ(q.count(), 2);
    EXPECT_EQ(log, (std::vector<std::string>{"start a", "start b"}));
    b.complete();
    EXPECT_EQ(log.back(), "start c");
}

TEST_F(RunnerQueueTest, RemovingTheRunningStepStartsTheNext) {
    RunnerQueue q(0);
    Step a("a", &log), b("b", &log), c("c", &log);
    q.enqueue(a.runner);
    q.enqueue(b.runner);
    q.enqueue(c.runner);
    q.remove(b.runner);  // a waiting step: nothing else happens
    EXPECT_EQ(q.count(), 2);
    // Removing the running step moves the queue on as a completion would; b is already gone, so c
    // starts.
    q.remove(a.runner);
    EXPECT_EQ(log, (std::vector<std::string>{"start a", "start c"}));
    a.complete();  // no longer awaited
    EXPECT_EQ(q.count(), 1);
    q.remove(std::make_shared<AsyncRunner>(nullptr));  // not listed: nothing happens
    EXPECT_EQ(q.count(), 1);
}

TEST_F(RunnerQueueTest, AStepEnqueuedDuringThePauseStartsOnceWhenThePauseEnds) {
    RunnerQueue q(0.5f);
    Step a("a", &log), b("b", &log);
    int done = 0;
    q.setOnComplete([&] { ++done; });
    q.enqueue(a.runner);
    a.complete();  // the list is empty; the queue pauses before it goes on
    // The pause lasts 0.5 s: these 2 frames take about 0.03 s, 0.4 s more reaches 0.43 with b
    // still waiting, and another 0.2 s reaches 0.63, past its end.
    frames(2);
    q.enqueue(b.runner);
    EXPECT_EQ(log, (std::vector<std::string>{"start a"}));
    seconds(0.4f);
    EXPECT_EQ(log, (std::vector<std::string>{"start a"}));
    seconds(0.2f);
    EXPECT_EQ(log, (std::vector<std::string>{"start a", "start b"}));
    // A further second would expose a repeated start of b as a third log line; done stays 0
    // because b has not completed.
    seconds(1.f);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(done, 0);
    b.complete();
    // Longer than the 0.5 s pause, which also follows the last step before the completion action
    // runs.
    seconds(0.6f);
    EXPECT_EQ(done, 1);
}

TEST_F(RunnerQueueTest, FixedDurationStepMovesOnAfterItsDurationWhateverItsWork) {
    RunnerQueue q(0);
    int work = 0;
    // Starts true so that false proves the work ran and was handed an empty function.
    bool gotCompletion = true;
    q.enqueue(std::make_shared<AsyncRunnerFixedDuration>(2.f, [&](std::function<void()> f) {
        ++work;
        gotCompletion = static_cast<bool>(f);
    }));
    Step next("next", &log);
    q.enqueue(next.runner);
    EXPECT_EQ(work, 1);
    EXPECT_FALSE(gotCompletion);
    seconds(1.9f);
    EXPECT_TRUE(log.empty());
    seconds(0.2f);
    EXPECT_EQ(log, (std::vector<std::string>{"start next"}));
}

TEST_F(RunnerQueueTest, ACompletionAfterTheQueueIsGoneIsHarmless) {
    // Declared outside the block so that a and its stored completion outlive the queue.
    Step a("a", &log);
    {
        RunnerQueue q(0);
        q.enqueue(a.runner);
    }
    a.complete();
    SUCCEED();
}

}  // namespace
