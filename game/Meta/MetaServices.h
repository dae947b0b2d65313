#pragma once
// What the feature components of the home screen and the run's airdrop crate use of parts that are
// built apart from them: the windows they open (whose show operations come with the windows), and
// whether a run's controller exists. The owner of each part installs its entry once the part
// exists (the global canvas each window's show operation, the mode controllers their check);
// tests install recording ones. Until an entry is installed, a call is logged and takes the safe
// way: a window does not open and no run is taken to be running.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Helper/AirdropKind.h"
#include "Helper/PackageRewardType.h"
#include "Helper/WorkshopHelper.h"

class DialogListener;
class Popup;

// The windows opened without data, by their show operation's name.
enum class MetaWindow { DailyReward, Wheel, Workshop, Rating, NickName, Report };

class MetaServices {
public:
    // ---- windows (CanvasGlobal.showPopup...) ----
    static void setWindowOpener(MetaWindow window, std::function<Popup*()> opener);
    // The window opened, for its one-shot closed action; none when it could not open.
    static Popup* showPopup(MetaWindow window);

    // The airdrop window, handed the crate's reward and free flag.
    static void setAirdropOpener(std::function<void(AirdropKind reward, bool willGetFree)> opener);
    static bool showPopupAirdrop(AirdropKind reward, bool willGetFree);

    // The workshop upgrade window: it spends the price and, on success, runs upgradeCallback.
    using WorkshopUpgradeOpener =
        std::function<void(PackageRewardType rewardType, const WorkshopInfo& info, std::function<void()> upgradeCallback)>;
    static void setWorkshopUpgradeOpener(WorkshopUpgradeOpener opener);
    static bool showPopupWorkshopUpgrade(PackageRewardType rewardType, const WorkshopInfo& info,
                                         std::function<void()> upgradeCallback);

    // The confirm-acceleration dialog showing a diamond price; its right button confirms. None when
    // it could not open.
    static void setAccelerateDialogOpener(std::function<std::shared_ptr<DialogListener>(int32_t priceAmount)> opener);
    static std::shared_ptr<DialogListener> showDialogConfirmAccelerateUpgrade(int32_t priceAmount);

    // ---- runs ----
    // True while a night controller or a tower-defence controller exists.
    static void setRunControllerCheck(std::function<bool()> check);
    static bool isRunControllerAlive();

    // Forgets every installed entry.
    static void clear();
};
