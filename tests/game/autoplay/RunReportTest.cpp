// What every automated player shares: the report's failed checks, the reasons its result line
// gives, its trace file, the paused clock's check and the registry of the modes' players.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Autoplay/Autoplay.h"
#include "Autoplay/PausedClockWatch.h"
#include "Autoplay/RunReport.h"

namespace {

using vessim::RunReport;
using Reasons = std::vector<std::string>;

// The first two checks take two of the eight places, so "check 0" to "check 5" fill the other six
// and "check 6" to "check 19" are dropped. The list keeps the earliest failures, which is why its
// last entry is "check 5" and not the newest one.
TEST(RunReportTest, AFailedCheckIsKeptOnceAndTheListStopsAtEight) {
    RunReport r;
    r.fail("door");
    r.fail("door");
    r.fail("clock");
    EXPECT_EQ(r.broken, (Reasons{"door", "clock"}));
    EXPECT_FALSE(r.done) << "a failed check alone does not end a run that keeps going";
    for (int i = 0; i < 20; ++i) r.fail("check " + std::to_string(i));
    ASSERT_EQ(r.broken.size(), RunReport::kMostBroken);
    EXPECT_EQ(r.broken.back(), "check 5");
}

// With endsAtFirstFailure set, the first fail both records its reason and sets done. The second
// reason is a different text, so it is the ended run that keeps it out, not the check for
// duplicates.
TEST(RunReportTest, ARunThatEndsAtItsFirstFailureKeepsOnlyThatOne) {
    RunReport r;
    r.endsAtFirstFailure = true;
    r.fail("negative balance");
    EXPECT_TRUE(r.done);
    r.fail("door hp out of range");
    EXPECT_EQ(r.broken, (Reasons{"negative balance"}));
}

TEST(RunReportTest, TheResultLineSaysWhyARunFailed) {
    struct Case {
        const char* what;
        Reasons broken;
        bool finished, ok;
        Reasons expected;
    };
    // The reason for the cap is the prefix given as the last argument, "not home: ", followed by
    // the cap's own words and the scene.
    const std::string cap = "not home: the run's frame or time cap came first (in the scene none)";
    // The goal text stands in only when ok is false and no check failed. The cap's reason depends
    // on finished alone, so it is added even when ok is true, and it always comes after the failed
    // checks.
    const Case cases[] = {
        {"a good run names nothing", {}, true, true, {}},
        {"a run short of its goal with nothing failed says so", {}, true, false, {"not home"}},
        {"failed checks speak for themselves", {"door"}, true, false, {"door"}},
        {"the cap is named after the failed checks", {"door"}, false, false, {"door", cap}},
        {"a run cut off by the cap says it", {}, false, true, {cap}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(RunReport::brokenForExit(c.broken, c.finished, c.ok, "not home", "not home: "), c.expected);
        // The line is parsed back so that the test does not depend on the order of its fields. A
        // good run has no "broken" field at all, rather than an empty list.
        const nlohmann::json line =
            nlohmann::json::parse(RunReport::resultLine(nlohmann::json{{"mode", "x"}}, c.broken, c.finished, c.ok,
                                                        "not home", "not home: "));
        EXPECT_EQ(line.contains("broken"), !c.expected.empty());
        if (!c.expected.empty()) EXPECT_EQ(line["broken"].get<Reasons>(), c.expected);
    }
}

// A plain nlohmann::json sorts its keys and would put "a" before "mode". The ordered kind keeps
// the order of insertion, and "broken" is appended after the caller's fields.
TEST(RunReportTest, AnOrderedResultLineKeepsItsFieldsInOrder) {
    nlohmann::ordered_json line = {{"mode", "home"}, {"a", 1}};
    EXPECT_EQ(RunReport::resultLine(line, {"door"}, true, false, "not home"),
              R"({"mode":"home","a":1,"broken":["door"]})");
}

// Gives each trace test a folder in the system's temporary directory, named after the running
// test, so that the tests do not share files.
class RunReportTraceTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("vessim-trace-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that was killed never reached TearDown, so its folder may still be there. It is
        // emptied first, or an old trace could be taken for a new one.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    // Returns the whole file as text. A file that can't be opened gives an empty string, which
    // then fails the comparison with the expected lines.
    static std::string read(const std::filesystem::path& file) {
        std::ifstream in(file);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::filesystem::path dir_;
};

TEST_F(RunReportTraceTest, EachLineReachesTheFileAsItIsWritten) {
    vessim::AutoplayOptions options;
    options.trace = (dir_ / "run.jsonl").string();
    RunReport r;
    ASSERT_TRUE(r.openTrace(options));
    // event takes JSON and writes it as one line, while line takes text that is already written
    // out. Both end their line with a newline, as the expected text below shows.
    r.event({{"event", "start"}, {"t", 0.5}});
    r.line(R"({"event":"tick","frame":3})");
    // Read while the report still holds the file open: a run that is killed leaves this much.
    EXPECT_EQ(read(options.trace), "{\"event\":\"start\",\"t\":0.5}\n{\"event\":\"tick\",\"frame\":3}\n");
}

TEST_F(RunReportTraceTest, NoTraceAskedWritesNothingAndAnUnwritableOneRefusesTheRun) {
    RunReport none;
    // Options without a trace path are not an error: openTrace answers true and leaves the trace
    // unset, and event then has nothing to write to.
    EXPECT_TRUE(none.openTrace({}));
    EXPECT_FALSE(none.trace);
    none.event({{"event", "ignored"}});

    vessim::AutoplayOptions options;
    // Opening a file for writing does not create its parent folder, so this path can't be opened
    // and openTrace answers false.
    options.trace = (dir_ / "missing-folder" / "run.jsonl").string();
    RunReport refused;
    EXPECT_FALSE(refused.openTrace(options));
    EXPECT_FALSE(refused.trace);
    refused.line("nowhere");  // no file, no crash
    EXPECT_FALSE(std::filesystem::exists(options.trace));
}

// The clock is compared only when this frame and the one before it were both paused. Going from
// 1.0 running to 1.2 paused passes, while 1.0 paused to 1.1 paused fails.
TEST(PausedClockWatchTest, OnlyAClockThatMovesBetweenTwoPausedFramesFails) {
    struct Frame {
        bool paused;
        float clock;
        bool bothPaused;  // what watch answers
    };
    struct Case {
        const char* what;
        std::vector<Frame> frames;
        bool fails;
    };
    const Case cases[] = {
        {"running frames move freely", {{false, 1.f, false}, {false, 2.f, false}}, false},
        {"a pause that holds the clock", {{false, 1.f, false}, {true, 1.5f, false}, {true, 1.5f, true}, {false, 2.f, false}}, false},
        {"the clock moves on the frame that pauses", {{false, 1.f, false}, {true, 1.2f, false}}, false},
        {"the clock moves while paused", {{true, 1.f, false}, {true, 1.1f, true}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The watch remembers the frame before, so each case needs a new one. That is also why the
        // first frame of a case answers false even when it is paused.
        vessim::PausedClockWatch watch;
        RunReport r;
        for (const Frame& f : c.frames) EXPECT_EQ(watch.watch(f.paused, f.clock, r, "ran while paused"), f.bothPaused);
        EXPECT_EQ(r.broken, c.fails ? Reasons{"ran while paused"} : Reasons{});
    }
}

// A player that does nothing but hand back the line it was built with, so a test can tell which
// factory made it.
class StubDriver : public vessim::AutoplayDriver {
public:
    explicit StubDriver(std::string line) : line_(std::move(line)) {}
    bool start(const vessim::AutoplayOptions&) override { return true; }
    bool finished() const override { return true; }
    std::string resultLine() const override { return line_; }
    int status() const override { return 0; }

private:
    std::string line_;
};

TEST(AutoplayRegistryTest, EveryModeHasItsPlayerInTheOrderHelpListsThem) {
    // The list is compared whole and in order, so a new mode has to be added here in its place.
    EXPECT_EQ(vessim::autoplayModes(), (Reasons{"home", "night", "endless", "reaper", "day", "td", "survivor"}));
    for (const std::string& mode : vessim::autoplayModes()) EXPECT_TRUE(vessim::makeAutoplay(mode)) << mode;
    EXPECT_FALSE(vessim::makeAutoplay("nowhere"));
}

// Registering a name again replaces its factory and does not add a second entry: "stub" is listed
// once, and makeAutoplay builds the player that answers "second".
TEST(AutoplayRegistryTest, ASecondPlayerForAModeTakesTheFirstOnesPlace) {
    vessim::registerAutoplay("stub", [] { return std::make_unique<StubDriver>("first"); });
    vessim::registerAutoplay("stub", [] { return std::make_unique<StubDriver>("second"); });
    const Reasons modes = vessim::autoplayModes();
    EXPECT_EQ(std::count(modes.begin(), modes.end(), "stub"), 1);
    EXPECT_EQ(modes.front(), "home") << "the game's own players come first, whoever registers first";
    EXPECT_EQ(vessim::makeAutoplay("stub")->resultLine(), "second");
}

}  // namespace
