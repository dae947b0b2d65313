/*
 * Switches the button's object off below the stage threshold, derives the dot from the machines'
 * timers and opens the workshop window.
 */
#include "Meta/WorkshopMeta.h"

#include "Helper/StageHelper.h"
#include "Helper/WorkshopHelper.h"
#include "Kestrum/UI/CanvasGlobal.h"

void WorkshopMeta::awake() {
    if (StageHelper::totalStageCleared() < STAGES_TO_SHOW) gameObject()->setActive(false);
}

bool WorkshopMeta::hasNotification() {
    // Each machine has its own timer; the first with something available settles the answer.
    for (PackageRewardType machine : {PackageRewardType::Gold, PackageRewardType::Gem, PackageRewardType::Blueprint})
        if (TimedRewardHelper::getRewardSnapshot(WorkshopHelper::getTimedIdInterval(machine)).availableCount > 0) return true;
    return false;
}

void WorkshopMeta::onClick() {
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupWorkshop();
}
