// A returning player's first tower-defence and survivor-style runs open on the mode's one-time
// overlay: the mode's automated player meets it as a person does, reads each caption and taps it
// away, and the run begins once the overlay is gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "Autoplay/Autoplay.h"
#include "Autoplay/TutorialOverlayAnswer.h"
#include "App/TutorialTemplates.h"
#include "Game/Brakkan/SurvivorController.h"
#include "Game/TowerDefense/TdController.h"
#include "Kestrum/UI/TutorialDirector.h"
#include "engine/core/Prefs.h"
#include "support/ReturningPlayer.h"

namespace {

// Runs the same scenario for two modes from a table that pairs each mode with its overlay, its run
// clock and its held state. For each, the saved player is restored, the game booted and the mode's
// driver started, then frames are stepped while the overlay is watched. What was seen is gathered
// in a few variables and judged after the loop, so the order of captions, clock and ending can be
// checked together.
class FirstRunOverlayTest : public vessim::test::ReturningPlayerTest {
protected:
    void lobbyPlayer() { ReturningPlayerTest::lobbyPlayer("-first-runs"); }
};

TEST_F(FirstRunOverlayTest, TheModesPlayersTapThroughTheirFirstRunsOverlayAndTheRunBegins) {
    struct Case {
        const char* mode;
        const TutorialTemplates::Overlay& overlay;
        std::function<float()> clock;  // the run's own clock; negative before the run exists
        std::function<bool()> held;
    };
    // The controllers are looked up again at each call, since none may exist yet while the run
    // loads; the clock then reads -1.
    const Case cases[] = {
        {"td", TutorialTemplates::towerDefense(),
         [] { return TdController::instance() ? TdController::instance()->elapsedTime() : -1.f; },
         [] { return TdController::instance() && TdController::instance()->isMetaFeaturing(); }},
        {"survivor", TutorialTemplates::survivor(),
         [] { return SurvivorController::instance() ? SurvivorController::instance()->elapsedTime() : -1.f; },
         [] { return SurvivorController::instance() && SurvivorController::instance()->isMetaFeaturing(); }},
    };
    lobbyPlayer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // Done per case, so the second mode starts from the same saved state as the first.
        restoreSaved();
        bootGame();
        engine::Prefs::setInt("stage_reached_night", 6);  // past the fifth night: the challenge page is open
        auto driver = vessim::makeAutoplay(c.mode);
        ASSERT_NE(driver, nullptr);
        vessim::AutoplayOptions options;
        options.mode = c.mode;
        options.seed = 7;
        ASSERT_TRUE(driver->start(options));

        const int steps = static_cast<int>(c.overlay.stepTerms.size());
        bool seen = false, gone = false;
        int lastIndex = -1;
        float clockWhileShown = -1.f;
        // At most 7200 frames, so an overlay that never comes or never leaves ends in a failed
        // check and not in a hang.
        for (int i = 0; i < 60 * 120 && !driver->finished(); ++i) {
            frames(1);
            if (TutorialDirector* d = vessim::TutorialOverlayAnswer::shown()) {
                if (!seen) {
                    ASSERT_EQ(d->itemCount(), steps) << "the mode's own overlay";
                    EXPECT_TRUE(c.held()) << "the run waits on the overlay";
                }
                seen = true;
                // Keeps the highest caption reached. With 4 captions it must end at 3; an overlay
                // closed early stays lower.
                lastIndex = std::max(lastIndex, d->currentIndex);
                // The maximum is kept, so a single frame with the clock above 0 under the overlay
                // is enough to fail.
                clockWhileShown = std::max(clockWhileShown, c.clock());
            } else if (seen && c.clock() > 5.f) {
                // Reached once the overlay has gone and the run's clock has passed 5 seconds,
                // which proves the run moves again.
                gone = true;
                break;
            }
        }
        ASSERT_TRUE(seen) << driver->resultLine();
        EXPECT_EQ(lastIndex, steps - 1) << "every caption was shown: tapped through, not skipped";
        EXPECT_LE(clockWhileShown, 0.f) << "the run's clock stands while the overlay shows";
        EXPECT_TRUE(gone) << "the run went on after the overlay: " << driver->resultLine();
        EXPECT_FALSE(driver->finished()) << driver->resultLine();
        EXPECT_EQ(engine::Prefs::getInt(std::string(c.overlay.path), 0), 1) << "shown once per install";
    }
}

}  // namespace
