/*
 * Reads the crystal balance from CrystalHelper, gives that store refreshAll as its refresh hook,
 * and sends a tap to the shop page.
 */
#include "Kestrum/UI/UiResourceCrystal.h"

#include "Helper/CrystalHelper.h"
#include "Kestrum/UI/MainPanelLink.h"

int32_t UiResourceCrystal::getValue() { return CrystalHelper::value(); }

void UiResourceCrystal::onClick() { MainPanelLink::goToPage(MainPanelLink::PAGE_SHOP_INDEX); }

void UiResourceCrystal::connectStore() { CrystalHelper::setCounterRefresh(&InstanceStack<UiResourceCrystal>::refreshAll); }
