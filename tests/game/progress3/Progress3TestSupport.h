#pragma once
// What the home-feature tests share: a settable local clock on a fixed day (the fixture runs in
// UTC), the toast recorder, the recorder of the windows asked for by name (their classes come
// later), the global canvas and a look at the windows that exist, and the rewarded-ad gate's outcomes
// scripted through its real paths: a free-ad ticket grants at once; no ticket and no ad fails
// with its toast.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "Helper/AirdropKind.h"
#include "Helper/FreeAdTicketHelper.h"
#include "Records/PackageItem.h"
#include "Helper/WorkshopHelper.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/DialogListener.h"
#include "Kestrum/UI/Popup.h"
#include "Kestrum/UI/UiConstants.h"
#include "Kestrum/UI/UiTemplates.h"
#include "Meta/MetaServices.h"
#include "Popup/PopupListPackageReward.h"
#include "engine/core/Core.h"
#include "engine/ui/Button.h"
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

// The windows the features ask for, through the global canvas this places. The windows are looked
// up live and answered through their buttons.
class WindowLog : public windowtest::WindowRequests {
public:
    WindowLog() {
        EXPECT_TRUE(placeGlobalCanvas());
    }

    // The live windows of class W under the global canvas, oldest first (none on their way out).
    template <class W>
    static std::vector<W*> live() {
        std::vector<W*> out;
        if (CanvasGlobal* canvas = CanvasGlobal::instance())
            for (W* w : canvas->gameObject()->getComponentsInChildren<W>())
                if (!w->gameObject()->isDestroying()) out.push_back(w);
        return out;
    }
    // The newest of them, or none.
    template <class W>
    static W* newest() {
        const std::vector<W*> all = live<W>();
        return all.empty() ? nullptr : all.back();
    }
    // Taps the active button named `path` under the window through its click binding; false when
    // there is none or it does not take taps.
    static bool tap(engine::Component* window, std::string_view path) {
        engine::Transform* t = window ? window->transform()->find(path) : nullptr;
        auto* button = t ? t->gameObject()->getComponent<engine::Button>() : nullptr;
        if (!button || !button->gameObject()->activeInHierarchy() || !button->isInteractable()) return false;
        button->onClick().emit();
        return true;
    }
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
