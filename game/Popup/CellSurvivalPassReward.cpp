/*
 * Draws one reward of a survival pass tier by switching three objects: the frame, the lock and the
 * claimed mark. Each status setter asks showLocked first and stops if the cell is locked.
 * setIsUnlocked only stores its flag, so it must run before the status setter; a later unlock
 * shows once a status is set again.
 */
#include "Popup/CellSurvivalPassReward.h"

#include <algorithm>
#include <string>

#include "Helper/CrystalHelper.h"
#include "Helper/PersistenceAsset.h"
#include "Helper/ProductPackageHelper.h"
#include "Helper/SurvivalPassHelper.h"
#include "Kestrum/UI/ButtonText.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/UiWidgets.h"
#include "Kestrum/Utility/FirstCall.h"
#include "Kestrum/Utility/GameEvent.h"
#include "Popup/PopupKit.h"
#include "Popup/PopupListPackageReward.h"
#include "Popup/PopupSurvivalPass.h"
#include "Popup/RewardIcon.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

using UiWidgets::setShown;

void CellSurvivalPassReward::setData(const PackageItem& reward) { RewardIcon::place(iconContainer.get(), reward); }

// True means the locked look is drawn and the caller must stop; false leaves the three objects
// untouched.
bool CellSurvivalPassReward::showLocked() {
    if (isUnlocked) return false;
    setShown(frameActive, false);
    setShown(markerClaimed, false);
    setShown(markerLocked, true);
    return true;
}

void CellSurvivalPassReward::setStatusInProgress() {
    if (showLocked()) return;
    setShown(frameActive, false);
    setShown(markerLocked, false);
    setShown(markerClaimed, false);
}

void CellSurvivalPassReward::setStatusReadyClaim() {
    if (showLocked()) return;
    setShown(frameActive, true);
    setShown(markerLocked, false);
    setShown(markerClaimed, false);
}

void CellSurvivalPassReward::setStatusClaimed() {
    if (showLocked()) return;
    // The frame stays on as in the ready state, so only the mark differs.
    setShown(frameActive, true);
    setShown(markerLocked, false);
    setShown(markerClaimed, true);
}
