// Every automated player's pilot: it finds the window open on the global canvas, taps its button
// through the real pointer path, has its finger lifted before it plays each frame, and lives on an
// object of its own that a scene load leaves in place.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Autoplay/ReportingPilot.h"
#include "Autoplay/RunReport.h"
#include "game/ui/UiTestSupport.h"

namespace {

struct TapReport : vessim::RunReport {
    int32_t taps = 0;
    int32_t playedWhileBusy = 0;
};

// Taps the demo window's close button once, and is done once the window has gone.
class ClosingPilot : public vessim::ReportingPilot<TapReport, "ClosingPilot"> {
protected:
    void play() override {
        TapReport& r = *report;
        if (r.done) return;
        if (pointer.busy()) {
            ++r.playedWhileBusy;
            return;
        }
        auto* window = shown<uitest::PopupDemoPlain>();
        if (!window) {
            r.done = r.taps > 0;
            return;
        }
        if (r.taps == 0 && reading.readFor(window->gameObject(), 5)) {
            tapChild(window, "Close");
            ++r.taps;
        }
    }
};

// Takes the way in for three frames, then plays the run until it has played five frames of it.
struct StepReport : vessim::RunReport {
    std::vector<std::string> frames;
};
class SteppingPilot : public vessim::ReportingPilot<StepReport, "SteppingPilot"> {
protected:
    void enter(StepReport& r) override {
        r.frames.push_back("enter");
        if (r.frames.size() == 3) r.entered = true;
    }
    void playRun(StepReport& r) override {
        r.frames.push_back("run");
        if (r.frames.size() == 8) r.done = true;
    }
};

class AutoplayPilotTest : public uitest::UiTest {};

TEST_F(AutoplayPilotTest, APilotTakesTheWayInThenPlaysTheRunAndNothingOnceItIsOver) {
    auto report = std::make_shared<StepReport>();
    SteppingPilot* pilot = vessim::placePilot<SteppingPilot>("SteppingPilot", {}, report);
    ASSERT_TRUE(pilot);
    EXPECT_STREQ(pilot->typeName(), "SteppingPilot");
    frames(12);
    const std::vector<std::string> expected{"enter", "enter", "enter", "run", "run", "run", "run", "run"};
    EXPECT_EQ(report->frames, expected);
}

TEST_F(AutoplayPilotTest, ATapOnAWindowsButtonIsLiftedAndTheWindowTakesIt) {
    open<uitest::PopupDemoPlain>();
    frames(2);
    ASSERT_TRUE(vessim::AutoplayPilot::shown<uitest::PopupDemoPlain>());
    auto report = std::make_shared<TapReport>();
    ClosingPilot* pilot = vessim::placePilot<ClosingPilot>("ClosingPilot", {}, report);
    ASSERT_TRUE(pilot);
    EXPECT_EQ(pilot->gameObject()->name(), "ClosingPilot");

    frames(120);
    EXPECT_EQ(report->taps, 1);
    EXPECT_TRUE(report->done) << "the close button never took the tap: the finger was not lifted";
    EXPECT_FALSE(vessim::AutoplayPilot::shown<uitest::PopupDemoPlain>());
    // The finger is down for the frames up to its lift, and the gap before the next tap starts on
    // the frame it lifts: the pilot played that many frames with its finger busy.
    EXPECT_EQ(report->playedWhileBusy, vessim::PointerTapper::kLiftFrames - 1 + vessim::PointerTapper::kGapFrames);
}

TEST_F(AutoplayPilotTest, APilotOutlivesASceneLoad) {
    engine::SceneManager::registerScene("PilotTestScene", [] {});
    auto report = std::make_shared<TapReport>();
    ClosingPilot* pilot = vessim::placePilot<ClosingPilot>("ClosingPilot", {}, report);
    engine::Ref<ClosingPilot> kept(pilot);
    ASSERT_TRUE(engine::SceneManager::loadSceneNow("PilotTestScene"));
    frames(2);
    EXPECT_TRUE(kept);
}

}  // namespace
