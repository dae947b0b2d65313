// The HUD only shows the night and fires what the user taps: the automated night gives the same
// result line and the same event trace with the HUD on screen as with it left out.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "App/Autoplay.h"
#include "App/GameContent.h"
#include "native/perlix/PerlixStandIn.h"
#include "support/Headless.h"

namespace {

constexpr uint64_t SEED = 4242;
constexpr int HOME_FRAMES = 60 * 90;
constexpr int NIGHT_FRAMES = 60 * 60 * 10;

class SameRunTest : public vessim::test::HeadlessTest {
protected:
    static void bootGame() {
        vessim::native::PerlixStandIn::install();
        vessim::registerGameContent();
    }

    // A returning player (first start and first home visit played and saved), kept aside so that
    // both nights start from the same data.
    void returningPlayer() {
        bootGame();
        auto home = vessim::makeAutoplay("home");
        ASSERT_NE(home, nullptr);
        vessim::AutoplayOptions options;
        options.mode = "home";
        ASSERT_TRUE(home->start(options));
        for (int i = 0; i < HOME_FRAMES && !home->finished(); ++i) frames(1);
        home.reset();
        h.quitAndRestart();
        saved_ = h.dataDir().parent_path() / (h.dataDir().filename().string() + "-hud-saved");
        std::filesystem::remove_all(saved_);
        std::filesystem::copy(h.dataDir(), saved_, std::filesystem::copy_options::recursive);
    }

    void TearDown() override {
        if (!saved_.empty()) std::filesystem::remove_all(saved_);
    }

    struct NightRun {
        std::string result;
        std::string trace;
        bool finished = false;
        bool hudSeen = false;
    };

    // One automated night on a fresh engine from the saved data; without the HUD, its root is
    // removed as soon as the night scene has built it, before any of its pieces started.
    NightRun play(bool withHud) {
        NightRun run;
        engine::Engine::shutdown();
        for (const auto& entry : std::filesystem::directory_iterator(h.dataDir())) std::filesystem::remove_all(entry.path());
        std::filesystem::copy(saved_, h.dataDir(), std::filesystem::copy_options::recursive);
        h.boot();
        const std::filesystem::path file = saved_.string() + (withHud ? "-with" : "-without");
        {
            bootGame();
            auto driver = vessim::makeAutoplay("night");
            if (!driver) return run;
            vessim::AutoplayOptions options;
            options.mode = "night";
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

    std::filesystem::path saved_;
};

TEST_F(SameRunTest, TheAutomatedNightIsTheSameWithAndWithoutTheHud) {
    returningPlayer();
    const NightRun with = play(true);
    const NightRun without = play(false);
    ASSERT_TRUE(with.hudSeen);
    ASSERT_TRUE(without.hudSeen);
    ASSERT_TRUE(with.finished) << with.result;
    ASSERT_TRUE(without.finished) << without.result;
    EXPECT_NE(with.trace.find("\"event\":\"result\""), std::string::npos);
    EXPECT_EQ(with.result, without.result);
    EXPECT_TRUE(with.trace == without.trace) << "the traces differ";
}

}  // namespace
