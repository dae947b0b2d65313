/*
 * Fills one reward entry by keeping the package item and placing its icon in the holder.
 */
#include "Popup/ILvPackageReward.h"

#include "Helper/ProductPackageHelper.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/UiBuild.h"
#include "Kestrum/UI/UiConstants.h"
#include "Kestrum/UI/UiResourceCrystal.h"
#include "Kestrum/UI/UiResourceDiamond.h"
#include "Kestrum/UI/UiResourceFreeAdTicket.h"
#include "Kestrum/UI/UiResourceGold.h"
#include "Kestrum/UI/UiResourceMagicBook.h"
#include "Kestrum/UI/UiResourceRefiningStone.h"
#include "Kestrum/UI/UiResourceStamina.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "Popup/PopupListPackageReward.h"
#include "Popup/RewardIcon.h"
#include "engine/anim/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiActions.h"

void ILvPackageReward::setData(const PackageItem& reward) {
    // The entry keeps the item in its own field, so it can still be read after setData returns.
    packageReward = reward;
    // The same helper draws the achievement rows' rewards, so a change to it shows in both places.
    RewardIcon::place(iconHolder.get(), reward);
}
