// The bridge package's own helpers: the gated log, Unix timestamps and the delayed call.
#include <cmath>
#include <cstdlib>
#include <limits>

#include "PerlixSDK/PerlixSDKConstants.h"
#include "PerlixSDK/base/PerlixSDKBase.h"
#include "support/Headless.h"

namespace {

class SdkBaseTest : public vessim::test::HeadlessTest {
protected:
    engine::Behaviour* host() {
        auto* go = engine::GameObject::create("Host");
        return go->addComponent<engine::Behaviour>();
    }
};

// The machine's zone for one test.
class ScopedZone {
public:
    explicit ScopedZone(const char* zone) {
        const char* before = std::getenv("TZ");
        saved_ = before ? before : "";
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    // Restoring in the destructor also covers a test that leaves early through a failed assertion,
    // so its zone does not leak into later tests.
    ~ScopedZone() {
        ::setenv("TZ", saved_.c_str(), 1);
        ::tzset();
    }

private:
    // A copy, not the pointer from getenv, because the setenv call that follows may invalidate
    // that pointer.
    std::string saved_;
};

TEST_F(SdkBaseTest, TheLogWritesOnlyWhileDebugLogIsOn) {
    EXPECT_FALSE(PerlixSDKBase::debugLog);
    PerlixSDKBase::Log("quiet line");
    EXPECT_FALSE(h.logged("quiet line"));
    // The switch is static and would outlast this test if it stayed on; the restart further down
    // turns it off again.
    PerlixSDKBase::debugLog = true;
    PerlixSDKBase::Log("loud line");
    PerlixSDKBase::Log("with an error", std::runtime_error("the reason"));
    EXPECT_TRUE(h.logged(std::string(PerlixSDKConstants::kLogPrefix) + "loud line"));
    EXPECT_TRUE(h.logged("with an error"));
    EXPECT_TRUE(h.logged("the reason"));
    h.restart();
    EXPECT_FALSE(PerlixSDKBase::debugLog) << "a new run starts with the switch off";
}

TEST_F(SdkBaseTest, TimestampsAreRealUnixSecondsInEveryZoneAndPast2038) {
    ScopedZone berlin("Europe/Berlin");
    struct Row {
        engine::LocalDateTime local;
        int64_t unix;
    };
    // Berlin is two hours ahead of UTC in July and one in January, so noon is 10:00 UTC for
    // 1719828000 and 11:00 UTC for 1705316400. A fixed offset would get one of the two wrong.
    engine::LocalDateTime july;
    july.year = 2024, july.month = 7, july.day = 1, july.hour = 12;
    engine::LocalDateTime january;
    january.year = 2024, january.month = 1, january.day = 15, january.hour = 12;
    engine::LocalDateTime future = july;
    // The expected 2224749600 lies above 2147483647, so a timestamp held in 32 bits would fail
    // here.
    future.year = 2040;
    engine::LocalDateTime epoch;
    // Setting the hour alone is enough because a fresh LocalDateTime stands at 1 January 1970.
    epoch.hour = 1;  // midnight UTC is 01:00 in Berlin in January 1970
    for (const Row& row : {Row{july, 1719828000}, Row{january, 1705316400}, Row{future, 2224749600}, Row{epoch, 0}})
        EXPECT_EQ(PerlixSDKBase::ToTimestamp(row.local), row.unix) << row.local.year << "-" << row.local.month;

    engine::Clock::set(engine::Clock::fromLocal(2040, 7, 1, 12, 0, 0));
    EXPECT_EQ(PerlixSDKBase::NowTimestamp(), 2224749600);
    // Without this the clock would stay in 2040 after the test.
    engine::Clock::useSystemClock();
}

TEST_F(SdkBaseTest, TheDelayedCallWaitsAFrameTheGameTimeOrRealTime) {
    engine::Behaviour* b = host();
    int calls = 0;
    auto count = [&] { ++calls; };

    b->startRoutine(PerlixSDKBase::ICoroutine(std::numeric_limits<double>::quiet_NaN(), count, false));
    EXPECT_EQ(calls, 1) << "a delay that is not a number calls at once";

    b->startRoutine(PerlixSDKBase::ICoroutine(0.005, count, false));
    // A negative delay is handled like a very short one, whichever clock is asked for: both
    // routines wait a frame.
    b->startRoutine(PerlixSDKBase::ICoroutine(-3, count, true));
    EXPECT_EQ(calls, 1);
    frames(1);
    EXPECT_EQ(calls, 3) << "below 0.01 s: one frame";

    // Real time goes on while the game's time scale is 0; game time does not.
    engine::Time::setTimeScale(0);
    calls = 0;
    b->startRoutine(PerlixSDKBase::ICoroutine(2.0, count, true));
    int scaledCalls = 0;
    b->startRoutine(PerlixSDKBase::ICoroutine(1.0, [&] { ++scaledCalls; }, false));
    seconds(1.9f);
    EXPECT_EQ(calls, 0);
    // 1.9 + 0.15 = 2.05 s of real time, just past the delay of 2.
    seconds(0.15f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(scaledCalls, 0);
    engine::Time::setTimeScale(1);
    seconds(0.9f);
    EXPECT_EQ(scaledCalls, 0);
    // Counting starts at the return of the time scale: 0.9 + 0.15 = 1.05 s of game time. The 2.05
    // s spent at scale 0 add nothing.
    seconds(0.15f);
    EXPECT_EQ(scaledCalls, 1);

    // An empty delegate is skipped.
    b->startRoutine(PerlixSDKBase::ICoroutine(0, nullptr, false));
    b->startRoutine(PerlixSDKBase::ICoroutine(std::nan(""), nullptr, true));
    EXPECT_NO_THROW(frames(2));
    EXPECT_EQ(h.exceptions(), 0);
}

}  // namespace
