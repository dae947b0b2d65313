/*
 * Checks the pass and its daily timer after a short delay, then queues a step that shows the
 * reward list and counts the day as claimed. The check can also be called directly, since it is
 * static and keeps no state. Without a popup queue it claims nothing, so the reward stays due for
 * a later check.
 */
#include "Meta/ValueMonthlyPassRewardMeta.h"

#include <memory>

#include "Helper/InventoryConstants.h"
#include "Helper/ProductPackageHelper.h"
#include "Helper/TimedRewardHelper.h"
#include "Helper/TimedRewardId.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Meta/PopupQueueMeta.h"

namespace {
constexpr TimedRewardId DAILY = TimedRewardId::ValueMonthlyPassRewardDaily;
}

void ValueMonthlyPassRewardMeta::start() { startRoutine(checkLater()); }

engine::Routine ValueMonthlyPassRewardMeta::checkLater() {
    co_await engine::seconds(DELAY_SECONDS);
    checkValueMonthlyPassRewardDaily();
}

void ValueMonthlyPassRewardMeta::checkValueMonthlyPassRewardDaily() {
    if (!ProductPackageHelper::isPurchasedMonthlyPass(PackageType::ValueMonthlyPass)) return;
    if (TimedRewardHelper::getRewardSnapshot(DAILY).availableCount <= 0) return;
    PopupQueueMeta* queue = PopupQueueMeta::instance();
    if (!queue) {
        engine::Log::warning("the value pass reward waits: there is no home popup queue");
        return;
    }
    queue->addToQueue(std::make_shared<AsyncRunner>([](std::function<void()> onComplete) {
        const std::vector<PackageItem> list =
            ProductPackageHelper::validateListPackageItem(ProductPackageHelper::listValuePassDailyReward(), 1.f, nullptr);
        Popup* window = CanvasGlobal::showRewardList(list, std::string(InventoryText::DESCRIPTION_VALUE_PASS_DAILY), true);
        if (window) window->setOnClosedListener(onComplete);
        // The claim is made when the step runs, not when it is queued, so a step that never gets
        // its turn leaves the reward due.
        TimedRewardHelper::countToNextReward(DAILY, 1);
        // Without a window there is nothing to wait for.
        if (!window && onComplete) onComplete();
    }));
}
