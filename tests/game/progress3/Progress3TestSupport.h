#pragma once
// What the home-feature tests share: a settable local clock on a fixed day (the fixture runs in
// UTC), the toast recorder, the recorder of the windows asked for by name (their classes come
// later), the global canvas for the windows that exist, and the rewarded-ad gate's outcomes
// scripted through its real paths: a free-ad ticket grants at once; no ticket and no ad fails
// with its toast.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "Helper/AirdropKind.h"
#include "Helper/FreeAdTicketHelper.h"
#include "Helper/PackageItem.h"
#include "Helper/WorkshopHelper.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/DialogListener.h"
#include "Kestrum/UI/Popup.h"
#include "Kestrum/UI/UiConstants.h"
#include "Kestrum/UI/UiTemplates.h"
#include "Meta/MetaServices.h"
#include "Popup/PopupListPackageReward.h"
#include "engine/core/Core.h"
#include "engine/ui/RectTransform.h"
#include "game/helper/HelperTestSupport.h"
#include "game/ui/WindowRequests.h"
#include "support/Headless.h"

namespace p3test {

// 10 March 2026, a Tuesday.
inline void at(int hour, int minute = 0, int second = 0, int day = 10, int month = 3) {
    engine::Clock::setLocal(2026, month, day, hour, minute, second);
}
inline void later(int minutes, int seconds = 0) { engine::Clock::advance(std::chrono::seconds(minutes * 60 + seconds)); }

using windowtest::placeGlobalCanvas;

// The windows the features ask for by name, through the global canvas this places. The windows a
// test closes open as plain Popups standing in for them, so their one-shot closed actions run.
class WindowLog : public windowtest::WindowRequests {
public:
    WindowLog() {
        for (const char* name :
             {"PopupDailyReward", "PopupWheel", "PopupWorkshop", "PopupRating", "PopupNickName", "PopupReport"})
            standIn(name);
        EXPECT_TRUE(placeGlobalCanvas());
    }

    static constexpr std::string_view UPGRADE = "PopupWorkshopUpgrade";
    static constexpr std::string_view ACCELERATE = "DialogConfirmAccelerateUpgrade";

    // The latest upgrade window's data: the line's info and the action it runs once paid.
    WorkshopInfo upgradeInfo() const {
        return std::get<1>(data<PackageRewardType, WorkshopInfo, std::function<void()>>(UPGRADE));
    }
    std::function<void()> upgradeCallback() const {
        return std::get<2>(data<PackageRewardType, WorkshopInfo, std::function<void()>>(UPGRADE));
    }
    // The price of every acceleration dialog asked for, and the latest one's listener.
    std::vector<int32_t> acceleratePrices() const {
        std::vector<int32_t> prices;
        for (const Entry& e : requests)
            if (e.name == ACCELERATE) prices.push_back(std::get<0>(std::any_cast<Accelerate>(e.data)));
        return prices;
    }
    std::shared_ptr<DialogListener> accelerateDialog() const {
        return std::get<1>(data<int32_t, std::shared_ptr<DialogListener>>(ACCELERATE));
    }

private:
    using Accelerate = std::tuple<int32_t, std::shared_ptr<DialogListener>>;
};

// The reward windows open now, oldest first.
inline std::vector<PopupListPackageReward*> openRewardWindows() {
    std::vector<PopupListPackageReward*> out;
    if (CanvasGlobal* canvas = CanvasGlobal::instance())
        for (auto* w : canvas->gameObject()->getComponentsInChildren<PopupListPackageReward>()) out.push_back(w);
    return out;
}

class Progress3Test : public vessim::test::HeadlessTest {
protected:
    // Window recorders of a test are members, made before SetUp: nothing here may clear them.
    void SetUp() override { at(12); }
    void TearDown() override { MetaServices::clear(); }

    // The ad gate pays with tickets: each of these grants at once.
    static void giveTickets(int n) { FreeAdTicketHelper::setValue(n, true); }
};

}  // namespace p3test
