// The HUD only shows the night and fires what the user taps: the automated survival, endless and
// reaper nights give the same event trace with the HUD on screen as with it left out, up to the
// player's first press of a prop button.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "Autoplay/Autoplay.h"
#include "App/GameContent.h"
#include "support/ReturningPlayer.h"

namespace {

constexpr uint64_t SEED = 4242;
constexpr int NIGHT_FRAMES = 60 * 60 * 10;

class SameRunTest : public vessim::test::ReturningPlayerTest {
protected:
    void returningPlayer() { ReturningPlayerTest::returningPlayer("-hud-saved"); }

    struct NightRun {
        std::string result;
        std::string trace;
        bool finished = false;
        bool hudSeen = false;
    };

    // One automated night on a fresh engine from the saved data; without the HUD, its root is
    // removed as soon as the night scene has built it, before any of its pieces started.
    NightRun play(const std::string& mode, bool withHud) {
        NightRun run;
        restoreSaved();
        const std::filesystem::path file = saved_.string() + (withHud ? "-with" : "-without");
        {
            bootGame();
            auto driver = vessim::makeAutoplay(mode);
            if (!driver) return run;
            vessim::AutoplayOptions options;
            options.mode = mode;
            options.seed = SEED;
            options.trace = file.string();
            if (!driver->start(options)) return run;
            for (int i = 0; i < NIGHT_FRAMES && !driver->finished(); ++i) {
                frames(1);
                engine::GameObject* hud = run.hudSeen ? nullptr : engine::GameObject::find("NightHud");
                if (!hud) continue;
                run.hudSeen = true;
                if (!withHud) {
                    hud->setActive(false);
                    engine::destroy(hud);
                }
            }
            run.finished = driver->finished();
            run.result = driver->resultLine();
        }
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        run.trace = text.str();
        std::filesystem::remove(file);
        return run;
    }

};

// The trace up to its first press of a HUD prop button (the whole trace when there is none).
std::string beforeFirstProp(const std::string& trace) {
    const size_t prop = trace.find("\"event\":\"prop\"");
    if (prop == std::string::npos) return trace;
    return trace.substr(0, trace.rfind('\n', prop) + 1);
}

// The player presses the props through the HUD's buttons, as a person does, so a night without
// the HUD has no props: the two runs are the same up to the first press, and wholly the same when
// none came.
TEST_F(SameRunTest, TheAutomatedNightsAreTheSameWithAndWithoutTheHudUntilAPropIsPressed) {
    returningPlayer();
    // The reaper night's level bar scatters blood seeds on every experience gain.
    for (const std::string mode : {"night", "endless", "reaper"}) {
        SCOPED_TRACE(mode);
        const NightRun with = play(mode, true);
        const NightRun without = play(mode, false);
        ASSERT_TRUE(with.hudSeen);
        ASSERT_TRUE(without.hudSeen);
        ASSERT_TRUE(with.finished) << with.result;
        ASSERT_TRUE(without.finished) << without.result;
        EXPECT_NE(with.trace.find("\"event\":\"result\""), std::string::npos);
        EXPECT_EQ(without.trace.find("\"event\":\"prop\""), std::string::npos) << "no HUD, no prop button to press";
        const std::string common = beforeFirstProp(with.trace);
        EXPECT_TRUE(without.trace.compare(0, common.size(), common) == 0) << "the traces differ before the first prop";
        if (common.size() == with.trace.size()) {
            EXPECT_EQ(with.result, without.result);
            EXPECT_TRUE(with.trace == without.trace) << "the traces differ";
        }
    }
}

}  // namespace
