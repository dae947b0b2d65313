// Pictures of the level-up pick and the day result over a live day scene, drawn offscreen: the run
// must produce the files. Set VESSIM_SHOT_DIR to keep them for a look.
#include <cstdlib>
#include <filesystem>

#include "Popup/PopupResult.h"
#include "Popup/PopupUpgradeSkill.h"
#include "engine/render/RenderBackend.h"
#include "game/day/DayTestSupport.h"

namespace day_test {
namespace {

std::filesystem::path shotDir() {
    const char* dir = std::getenv("VESSIM_SHOT_DIR");
    return dir && *dir ? std::filesystem::path(dir) : std::filesystem::path(::testing::TempDir());
}

class DayWindowsScreenshotTest : public DayTest {
protected:
    void shoot(const char* name) {
        const std::filesystem::path file = shotDir() / name;
        ASSERT_EQ(engine::render::runScreenshot(file, 2), 0);
        EXPECT_GT(std::filesystem::file_size(file), 1000u);
    }
};

TEST_F(DayWindowsScreenshotTest, ThePickAndTheResult) {
    GameController* c = play(stageOf({{{1, 1}}, {{1, 1}}}), true);
    seconds(1.05f);
    for (int i = 0; i < 60 * 10 && !c->isUpgradePickOpen(); ++i) {
        if (!c->listEnemy().empty()) killAll();
        frames(1);
    }
    ASSERT_NE(PopupUpgradeSkill::instance(), nullptr);
    seconds(0.7f);
    shoot("day_pick.png");
    c->quitGame();
    seconds(1.f);
    shoot("day_result.png");
}

}  // namespace
}  // namespace day_test
