// Pictures of the season pass, the wheel in mid-spin, the daily calendar and the settings, drawn
// offscreen: the run must produce the files. Set VESSIM_SHOT_DIR to keep them for a look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "Helper/OnlineTimeHelper.h"
#include "Helper/SurvivalPassHelper.h"
#include "PopupsTestSupport.h"
#include "Popup/PopupDailyReward.h"
#include "Popup/PopupSetting.h"
#include "Popup/PopupSurvivalPass.h"
#include "Popup/PopupWheel.h"
#include "engine/render/Camera.h"
#include "engine/render/Palette.h"
#include "engine/render/RenderBackend.h"
#include "support/Pictures.h"

namespace {

using namespace popuptest;

// Opens four windows in turn in one booted game, lets time run until each is at the wanted moment,
// and draws it offscreen to a named picture, closing each of the first three before the next
// opens.
class PopupScreenshotTest : public PopupsTest {
protected:
    void SetUp() override {
        PopupsTest::SetUp();
        vessim::test::placeMainCamera();
    }
    void shoot(const char* name) {
        // A fatal assertion leaves only this helper, so the test goes on to the remaining
        // pictures.
        ASSERT_TRUE(vessim::test::drawPicture(name, 2));
    }
    template <class W>
    void closeAll() {
        if (W* w = window<W>()) w->Close();
        seconds(0.5f);
    }
};

TEST_F(PopupScreenshotTest, ThePassTheWheelTheCalendarAndTheSettings) {
    SurvivalPassHelper::setPurchasedVipPack();
    SurvivalPassHelper::onSpendStamina(95);
    // With 95 stamina and the VIP pack, one picture shows claimed, ready, unfinished and locked
    // cells.
    SurvivalPassHelper::setLastClaimedPassFreeIndex(0);
    global->showPopupSurvivalPass();
    seconds(0.6f);
    shoot("popup_pass.png");
    closeAll<PopupSurvivalPass>();

    global->showPopupWheel();
    seconds(1.f);
    FreeAdTicketHelper::setValue(1, true);
    ASSERT_TRUE(tap(window<PopupWheel>(), "ButtonSpinAd"));
    // The picture is taken 2.5 s into the spin; the 4.5 s after it let the wheel finish before its
    // reward window is closed.
    seconds(2.5f);
    shoot("popup_wheel_spinning.png");
    seconds(4.5f);
    closeRewards();
    closeAll<PopupWheel>();

    OnlineTimeHelper::setSignedDay(3);
    global->showPopupDailyReward();
    seconds(0.6f);
    shoot("popup_daily.png");
    closeAll<PopupDailyReward>();

    global->showPopupSetting();
    seconds(0.6f);
    shoot("popup_settings.png");
}

}  // namespace
