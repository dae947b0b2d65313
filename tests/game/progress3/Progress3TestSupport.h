#pragma once
// What the home-feature tests share: a settable local clock on a fixed day (the fixture runs in
// UTC), the toast recorder, recorders of the windows whose show operations come later (each window
// a real Popup object, so its one-shot closed action runs when the test closes it), the global
// canvas for the windows that exist, and the rewarded-ad gate's outcomes scripted through its real
// paths: a free-ad ticket grants at once; no ticket and no ad fails with its toast.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Helper/FreeAdTicketHelper.h"
#include "Helper/PackageItem.h"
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
#include "support/Headless.h"

namespace p3test {

// 10 March 2026, a Tuesday.
inline void at(int hour, int minute = 0, int second = 0, int day = 10, int month = 3) {
    engine::Clock::setLocal(2026, month, day, hour, minute, second);
}
inline void later(int minutes, int seconds = 0) { engine::Clock::advance(std::chrono::seconds(minutes * 60 + seconds)); }

// A stand-in window: a plain Popup placed and opened, named after the window it stands for.
inline Popup* openStandIn(const std::string& name) {
    auto* go = engine::createUiObject(name);
    auto* popup = go->addComponent<Popup>();
    popup->hasPrivateBackground = true;
    popup->Open();
    return popup;
}

struct RecordedAirdrop {
    AirdropKind reward;
    bool willGetFree;
};

// Installs a recorder for every window the features open; forgets them all when it goes.
class WindowLog {
public:
    WindowLog() {
        for (MetaWindow w : {MetaWindow::DailyReward, MetaWindow::Wheel, MetaWindow::Workshop, MetaWindow::Rating,
                             MetaWindow::NickName, MetaWindow::Report})
            MetaServices::setWindowOpener(w, [this, w]() -> Popup* {
                opened.push_back(w);
                Popup* p = openStandIn("StandIn" + std::to_string(static_cast<int>(w)));
                windows[w] = p;
                return p;
            });
        MetaServices::setAirdropOpener([this](AirdropKind k, bool free) { airdrops.push_back({k, free}); });
        MetaServices::setWorkshopUpgradeOpener([this](PackageRewardType, const WorkshopInfo& info, std::function<void()> cb) {
            upgradeInfos.push_back(info);
            upgradeCallback = std::move(cb);
        });
        MetaServices::setAccelerateDialogOpener([this](int32_t price) {
            acceleratePrices.push_back(price);
            accelerateDialog = std::make_shared<DialogListener>();
            return accelerateDialog;
        });
    }
    ~WindowLog() { MetaServices::clear(); }
    WindowLog(const WindowLog&) = delete;
    WindowLog& operator=(const WindowLog&) = delete;

    int count(MetaWindow w) const {
        int n = 0;
        for (MetaWindow o : opened) n += o == w ? 1 : 0;
        return n;
    }

    std::vector<MetaWindow> opened;
    std::map<MetaWindow, engine::Ref<Popup>> windows;
    std::vector<RecordedAirdrop> airdrops;
    std::vector<WorkshopInfo> upgradeInfos;
    std::function<void()> upgradeCallback;
    std::vector<int32_t> acceleratePrices;
    std::shared_ptr<DialogListener> accelerateDialog;
};

// The persistent global canvas, through which the real shared windows open (the reward window).
inline CanvasGlobal* placeGlobalCanvas() {
    UiTemplates::registerAll();
    engine::GameObject* go = engine::Resources::instantiate(std::string(UiConstants::PATH_CANVAS_GLOBAL));
    return go ? go->getComponent<CanvasGlobal>() : nullptr;
}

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
