/*
 * Drives coroutine routines through a headless engine and checks in which frame the steps of a
 * body run. Small routines record their progress through pointers into the running test's locals;
 * a test starts them on a host component, moves time with frames() or seconds(), then compares the
 * counts. A body runs up to its first wait inside startRoutine, so a per-frame counter reads one
 * more than the frames passed. Stopping a routine, or deactivating or destroying its host, ends it
 * where it waits.
 */
#include <string>
#include <vector>

#include "support/Headless.h"

using namespace engine;

namespace {
// Behaviour supplies startRoutine, so an empty component is enough to own a routine.
struct Host : Behaviour {};

// Counts before it waits, so the count is 1 when startRoutine returns and grows by 1 a frame. It
// has no end of its own: a stop or the loss of its host finishes it.
Routine countFrames(int* counter) {
    for (;;) {
        ++*counter;
        co_await nextFrame();
    }
}

Routine waitThenMark(float s, bool* done) {
    co_await seconds(s);
    *done = true;
}

Routine waitRealtimeThenMark(float s, bool* done) {
    co_await secondsRealtime(s);
    *done = true;
}

// The wait object belongs to the caller and must outlive the routine.
Routine sharedWait(WaitForSeconds* wait, int* hits) {
    co_await *wait;
    ++*hits;
    co_await *wait;
    ++*hits;
}

Routine child(std::vector<int>* order) {
    order->push_back(2);
    co_await nextFrame();
    order->push_back(3);
}

Routine parent(std::vector<int>* order) {
    order->push_back(1);
    // The child runs inside this await up to its own first wait, so 2 is recorded before
    // startRoutine returns. When the child ends, the parent goes on in the same frame.
    co_await child(order);
    order->push_back(4);
}

Routine throwing() {
    // Waiting first moves the throw out of the startRoutine call and into a later frame.
    co_await nextFrame();
    throw std::runtime_error("routine failed");
}

Routine stopsAll(Behaviour* host, int* after, bool* startedLater) {
    co_await nextFrame();
    // This also ends the routine running this very line, but a coroutine can only be left at a
    // suspension, so the stop takes hold at the next co_await.
    host->stopAllRoutines();
    // Started after the stop in the same call: it runs.
    host->startRoutine(waitThenMark(0.f, startedLater));
    ++*after;  // the caller runs on to its next wait
    co_await nextFrame();
    ++*after;  // never reached
}

Routine endOfFrames(int* counter) {
    for (;;) {
        // The wait comes before the count, unlike in countFrames, so nothing is counted until a
        // frame has reached its end.
        co_await endOfFrame();
        ++*counter;
    }
}

// Moves between the two phases: end of frame, then the next frame's routine pass, three times.
Routine alternate(std::vector<std::string>* log) {
    for (int i = 0; i < 3; ++i) {
        co_await endOfFrame();
        log->push_back("end");
        co_await nextFrame();
        log->push_back("next");
    }
}

struct StartsInAwake : Behaviour {
    int count = 0;
    void awake() override { startRoutine(countFrames(&count)); }
};

class RoutineTest : public vessim::test::HeadlessTest {};
}  // namespace

TEST_F(RoutineTest, BodyRunsAtOnceUpToFirstWait) {
    auto* host = GameObject::create("h")->addComponent<Host>();
    int n = 0;
    host->startRoutine(countFrames(&n));
    EXPECT_EQ(n, 1);
    frames(3);
    EXPECT_EQ(n, 4);
}

TEST_F(RoutineTest, ZeroWaitResumesNextFrameEvenAtTimeScaleZero) {
    auto* host = GameObject::create("h")->addComponent<Host>();
    // With scaled time standing still, the wait can end only because a zero length is already over
    // at the next frame.
    Time::setTimeScale(0);
    bool done = false;
    host->startRoutine(waitThenMark(0.f, &done));
    EXPECT_FALSE(done);
    frames(1);
    EXPECT_TRUE(done);
}

TEST_F(RoutineTest, ScaledWaitStandsStillAtTimeScaleZeroRealtimeDoesNot) {
    auto* host = GameObject::create("h")->addComponent<Host>();
    bool scaled = false, real = false;
    host->startRoutine(waitThenMark(0.5f, &scaled));
    host->startRoutine(waitRealtimeThenMark(0.5f, &real));
    Time::setTimeScale(0);
    // One second is twice the realtime wait, while the scaled clock gains nothing.
    seconds(1.f);
    EXPECT_FALSE(scaled);
    EXPECT_TRUE(real);
    Time::setTimeScale(1);
    // The scaled wait still has its whole 0.5 s to go; the extra 0.05 s leaves room for rounding
    // to whole frames.
    seconds(0.55f);
    EXPECT_TRUE(scaled);
}

TEST_F(RoutineTest, WaitObjectIsReusableAndShared) {
    auto* host = GameObject::create("h")->addComponent<Host>();
    WaitForSeconds wait(0.1f);
    int a = 0, b = 0;
    host->startRoutine(sharedWait(&wait, &a));
    seconds(0.05f);
    host->startRoutine(sharedWait(&wait, &b));
    seconds(0.07f);
    // At about 0.12 s the first routine's 0.1 s is over, while the second began at 0.05 s and is
    // due at 0.15 s. A single deadline kept in the shared object could not give both results.
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    seconds(0.2f);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 2);
}

TEST_F(RoutineTest, AwaitingARoutineRunsItToItsEndFirst) {
    auto* host = GameObject::create("h")->addComponent<Host>();
    std::vector<int> order;
    host->startRoutine(parent(&order));
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    frames(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(RoutineTest, StopByHandleAndStopsWithDeactivationAndDestruction) {
    auto* go = GameObject::create("h");
    auto* host = go->addComponent<Host>();
    int a = 0, b = 0, c = 0;
    const auto ha = host->startRoutine(countFrames(&a));
    host->startRoutine(countFrames(&b));
    frames(1);
    host->stopRoutine(ha);
    frames(2);
    // a reads 1 at the start and 2 after one frame, then it is stopped; b runs two frames more and
    // reads 4.
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 4);
    go->setActive(false);
    frames(2);
    EXPECT_EQ(b, 4);
    go->setActive(true);
    frames(1);
    EXPECT_EQ(b, 4);  // deactivation ended it for good
    host->startRoutine(countFrames(&c));
    destroy(go);
    frames(3);
    // Only the opening step counted: once its host is destroyed, the routine does not resume even
    // in the first of the three frames.
    EXPECT_EQ(c, 1);
}

// The end-of-frame phase is passed over while no routine waits for it: routines that wait for it,
// stop, lose their host or move to other waits must not leave it passed over for the next ones.
TEST_F(RoutineTest, EndOfFrameWaitsResumeWhileOthersComeAndGo) {
    auto* go = GameObject::create("h");
    auto* host = go->addComponent<Host>();
    int a = 0, b = 0, c = 0;
    const auto ha = host->startRoutine(endOfFrames(&a));
    frames(2);
    EXPECT_EQ(a, 2);
    host->stopRoutine(ha);
    frames(2);
    EXPECT_EQ(a, 2);
    host->startRoutine(endOfFrames(&b));
    frames(3);
    EXPECT_EQ(b, 3);
    destroy(go);  // its routine ends waiting for the end of a frame
    frames(2);
    EXPECT_EQ(b, 3);
    auto* other = GameObject::create("o")->addComponent<Host>();
    other->startRoutine(endOfFrames(&c));
    frames(2);
    EXPECT_EQ(c, 2);

    std::vector<std::string> log;
    other->startRoutine(alternate(&log));
    frames(3);
    // The start falls between frames, so frame 1 gives "end", and frames 2 and 3 each give "next"
    // and then "end".
    EXPECT_EQ(log, (std::vector<std::string>{"end", "next", "end", "next", "end"}));
    frames(2);
    EXPECT_EQ(log.size(), 6u);  // the last "next", then it is over
    // 2 from before plus 3 and 2 more frames: the other routine moving in and out of the phase
    // costs this one nothing.
    EXPECT_EQ(c, 7);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectDoesNothing) {
    auto* go = GameObject::create("h");
    auto* host = go->addComponent<Host>();
    go->setActive(false);
    int n = 0;
    // The returned handle tests false, and the body has not run even up to its first wait.
    EXPECT_FALSE(host->startRoutine(countFrames(&n)));
    EXPECT_EQ(n, 0);
}

TEST_F(RoutineTest, RoutineStartedInAwakeRuns) {
    auto* s = GameObject::create("h")->addComponent<StartsInAwake>();
    frames(2);
    // addComponent calls awake at once, so the count is 1 before the first frame and 3 after two.
    EXPECT_EQ(s->count, 3);
}

TEST_F(RoutineTest, StopAllFromInsideEndsCallerAtNextWaitAndKeepsLaterStarts) {
    auto* host = GameObject::create("h")->addComponent<Host>();
    int other = 0, after = 0;
    bool later = false;
    host->startRoutine(countFrames(&other));
    host->startRoutine(stopsAll(host, &after, &later));
    frames(4);
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(later);
    // It starts at 1 and may or may not get one more step before the stop in the first frame,
    // depending on which routine is resumed first, so both 1 and 2 pass.
    EXPECT_LE(other, 2);
}

TEST_F(RoutineTest, ExceptionInRoutineIsLoggedAndEndsOnlyThatRoutine) {
    auto* host = GameObject::create("thrower")->addComponent<Host>();
    int n = 0;
    host->startRoutine(throwing());
    host->startRoutine(countFrames(&n));
    frames(3);
    EXPECT_EQ(h.exceptions(), 1);
    EXPECT_TRUE(h.logged("'thrower'"));
    // 1 from the start plus 3 frames: the throw in the first frame did not cost its neighbour a
    // step.
    EXPECT_EQ(n, 4);
}

TEST_F(RoutineTest, RoutinesOnAPersistentRootSurviveSceneLoads) {
    SceneManager::registerScene("A", [] { GameObject::create("sceneObject"); });
    SceneManager::registerScene("B", [] {});
    SceneManager::loadSceneNow("A");
    auto* root = GameObject::create("root");
    dontDestroyOnLoad(root);
    auto* host = root->addComponent<Host>();
    auto* local = GameObject::find("sceneObject")->addComponent<Host>();
    int kept = 0, lost = 0;
    host->startRoutine(countFrames(&kept));
    local->startRoutine(countFrames(&lost));
    SceneManager::loadScene("B");
    frames(3);
    EXPECT_EQ(kept, 4);
    EXPECT_EQ(lost, 2);  // resumed once more in the frame whose end loaded B
    EXPECT_EQ(GameObject::find("sceneObject"), nullptr);
}

namespace {
// The conditions read these variables at namespace scope, where values outlive a test, so both are
// set again before the routine starts.
bool flag;
int resumed;
Routine untilThenWhile() {
    co_await until([] { return flag; });
    ++resumed;
    co_await whileTrue([] { return flag; });
    ++resumed;
}
}  // namespace

TEST_F(RoutineTest, UntilAndWhileConditions) {
    auto* host = GameObject::create("h")->addComponent<Host>();
    flag = false;
    resumed = 0;
    host->startRoutine(untilThenWhile());
    frames(2);
    EXPECT_EQ(resumed, 0);
    flag = true;
    frames(1);
    EXPECT_EQ(resumed, 1);
    frames(2);
    EXPECT_EQ(resumed, 1);
    flag = false;
    frames(1);
    EXPECT_EQ(resumed, 2);
}

namespace {
Routine waitForGone(Ref<Host> target, bool* seen) {
    // The closure owns a copy of the Ref and lives in the coroutine's frame across every
    // suspension.
    WaitUntil gone([target] { return !target; });  // named: a capture that owns something
    co_await gone;
    *seen = true;
}
}  // namespace

TEST_F(RoutineTest, NamedWaitWithAnOwningCaptureKeepsReferenceCountsRight) {
    auto* host = GameObject::create("host")->addComponent<Host>();
    auto* target = GameObject::create("target")->addComponent<Host>();
    // Holding the token here keeps its use count readable after the target itself is gone.
    const std::shared_ptr<LifeToken> token = target->lifeToken();
    bool seen = false;
    host->startRoutine(waitForGone(Ref<Host>(target), &seen));
    frames(1);
    // Taken one frame in, when the routine has settled into its wait. The number does not matter,
    // only that further frames leave it unchanged.
    const auto waiting = token.use_count();
    frames(3);
    EXPECT_EQ(token.use_count(), waiting);  // nothing released twice while it waits
    destroy(target->gameObject());
    frames(2);
    EXPECT_TRUE(seen);
    EXPECT_EQ(token.use_count(), 1);  // the routine let go of everything it held
}
