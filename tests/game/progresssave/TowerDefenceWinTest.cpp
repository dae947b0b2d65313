// The tower-defence win earns the next level and nothing to credit: its window shows no reward box
// and no doubling button, and credits nothing.
#include <cstdlib>

#include "Helper/DiamondHelper.h"
#include "Helper/GoldHelper.h"
#include "Helper/RewardJournal.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Game/Night/Windows/PopupPlayerWin.h"
#include "ProgressSaveSupport.h"
#include "engine/render/RenderBackend.h"

namespace {
using namespace progresssave;

class TowerDefenceWinTest : public vessim::test::HeadlessTest {};

bool activeAt(engine::Component* window, std::string_view path) {
    engine::Transform* t = window->transform()->find(path);
    return t && t->gameObject()->activeInHierarchy();
}

TEST_F(TowerDefenceWinTest, ShowsTheLevelClearedWithoutAnEmptyRewardBoxOrDoubling) {
    startGame(h);
    GoldHelper::setValue(100, true);
    DiamondHelper::setValue(10, true);
    CanvasGlobal::instance()->showPopupPlayerWin(WinningReason::DefeatBosses);
    seconds(1.f);
    PopupPlayerWin* w = nullptr;
    for (PopupPlayerWin* p : CanvasGlobal::instance()->gameObject()->getComponentsInChildren<PopupPlayerWin>()) w = p;
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(activeAt(w, "RewardBack"));
    EXPECT_FALSE(activeAt(w, "CaptionReward"));
    EXPECT_FALSE(activeAt(w, PopupResultNight::BUTTON_DOUBLE));
    EXPECT_TRUE(activeAt(w, PopupResultNight::BUTTON_CONFIRM));
    EXPECT_TRUE(activeAt(w, "TextWin"));
    EXPECT_EQ(GoldHelper::value(), 100);
    EXPECT_EQ(DiamondHelper::value(), 10);
    EXPECT_FALSE(RewardJournal::hasPending());
    // VESSIM_SHOT_DIR=DIR draws the window there, as the gallery does.
    if (const char* dir = std::getenv("VESSIM_SHOT_DIR")) {
        EXPECT_EQ(engine::render::runScreenshot(std::filesystem::path(dir) / "PopupPlayerWin_td.png", 2), 0);
        engine::render::uninstall();
    }
}

}  // namespace
