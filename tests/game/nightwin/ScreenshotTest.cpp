// Pictures of a night's own windows, drawn offscreen: the ready window and its offer, the results,
// the door revive, the airdrop and the claim. The run must produce the files; set VESSIM_SHOT_DIR
// to keep them for a look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "NightWinSupport.h"
#include "Popup/PopupAirdrop.h"
#include "Popup/PopupClaimReward.h"
#include "Game/Night/Windows/PopupPlayerLose.h"
#include "Game/Night/Windows/PopupPlayerWin.h"
#include "Game/Night/Windows/PopupReady.h"
#include "Game/Night/Windows/PopupReaperLose.h"
#include "Game/Night/Windows/PopupReaperWin.h"
#include "Popup/PopupReviveDoor.h"
#include "Popup/PopupTryCharacter.h"
#include "engine/render/Camera.h"
#include "engine/render/Palette.h"
#include "engine/render/RenderBackend.h"
#include "game/night/RoomFixture.h"

namespace {

using namespace nightwin;

// Opens a night's windows one after another, lets each run for a moment and draws it to a file.
// Nothing is compared with a stored picture: a shot passes if the drawing succeeds and the file is
// not tiny. The camera must exist before the first shot, so both fixtures place it at the end of
// their SetUp. Each window is closed before the next is opened, which keeps it out of the later
// pictures.
void placeCamera() {
    engine::GameObject* camera = engine::GameObject::create("Main Camera");
    camera->setTag(engine::Camera::kMainCameraTag);
    camera->transform()->setPosition({0, 0, -10});
    camera->addComponent<engine::Camera>()->setBackgroundColor(engine::Palette::get("background"));
}

std::filesystem::path shotDir() {
    const char* dir = std::getenv("VESSIM_SHOT_DIR");
    // An empty variable counts as unset, and the pictures then go to the test's temporary folder.
    return dir && *dir ? std::filesystem::path(dir) : std::filesystem::path(::testing::TempDir());
}

void shoot(const char* name) {
    const std::filesystem::path file = shotDir() / name;
    // A failed assert leaves only this function; the test goes on to its next picture.
    ASSERT_EQ(engine::render::runScreenshot(file, 2), 0);
    // A file of 1000 bytes or less is taken as one without a real picture in it.
    EXPECT_GT(std::filesystem::file_size(file), 1000u);
}

// Closes every open window of class W and lets the closes run.
template <class W>
void closeAll() {
    // Each pass looks up a live window again. The half second lets the close run its course, as
    // otherwise the same window would be found and closed once more.
    while (W* w = liveWindow<W>()) {
        w->Close();
        engine::Engine::runSeconds(0.5f);
    }
}

class NightWindowsScreenshotTest : public NightWindowsTest {
protected:
    void SetUp() override {
        NightWindowsTest::SetUp();
        placeCamera();
    }
};

TEST_F(NightWindowsScreenshotTest, TheReadyWindowTheOfferAndTheOffers) {
    authorStage({3, 1, 3, 2}, 4);
    global->showPopupReady();
    // Before the offer, which opens after one second; the second wait reaches 1.2 s, when it is
    // open.
    seconds(0.6f);
    shoot("night_ready.png");
    seconds(0.6f);
    shoot("night_try_character.png");
    // The offer must be closed, or the ready button would ignore the press.
    press(liveWindow<PopupTryCharacter>(), std::string(PopupTryCharacter::BUTTON_CLOSE));
    seconds(0.5f);
    press(liveWindow<PopupReady>(), "NodeReadyWaiting/ButtonReady");
    // Halfway through the five-second count; the window is closed right after the picture, before
    // the night scene would load.
    seconds(2.5f);
    shoot("night_ready_counting.png");
    closeAll<PopupReady>();

    PopupReviveDoor* revive = global->showPopupReviveDoor();
    // No button of this window is pressed, so empty callbacks will do.
    revive->setCallbacks([] {}, [] {});
    seconds(0.6f);
    shoot("night_revive_door.png");
    closeAll<PopupReviveDoor>();
    global->showPopupAirdrop(AirdropKind::IngameGold, false);
    seconds(0.6f);
    shoot("night_airdrop.png");
    closeAll<PopupAirdrop>();
    global->showPopupClaimReward(ClaimRewardType::Turret, 2);
    seconds(0.6f);
    shoot("night_claim_turret.png");
    closeAll<PopupClaimReward>();
    EXPECT_EQ(h.exceptions(), 0);
}

// The results over a night underway, 75 s into its clock.
class ResultScreenshotTest : public roomtest::RoomFixture {
protected:
    void SetUp() override {
        RoomFixture::SetUp();
        placeCamera();
    }
};

TEST_F(ResultScreenshotTest, TheFourResults) {
    nightSeconds(75.f);
    global->showPopupPlayerLose();
    // At 0.2 s an entry this is time for seven rewards to appear in the strip.
    seconds(1.5f);
    shoot("night_result_lose.png");
    closeAll<PopupPlayerLose>();
    global->showPopupPlayerWin(WinningReason::Timeup);
    seconds(1.5f);
    shoot("night_result_win.png");
    closeAll<PopupPlayerWin>();
    // Set before the reaper windows open and put back after them, since the mode is static and
    // shared with later tests.
    RunEntry::nightPlayMode = PlayMode::Reaper;
    global->showPopupReaperWin();
    seconds(1.5f);
    shoot("night_result_reaper_win.png");
    closeAll<PopupReaperWin>();
    global->showPopupReaperLose();
    seconds(1.5f);
    shoot("night_result_reaper_lose.png");
    closeAll<PopupReaperLose>();
    RunEntry::nightPlayMode = PlayMode::Suvival;

    EXPECT_EQ(h.exceptions(), 0);
}

}  // namespace
