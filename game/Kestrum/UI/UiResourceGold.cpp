/*
 * Reads the gold balance from GoldHelper, gives that store refreshAll as its refresh hook, and
 * sends a tap to the shop page.
 */
#include "Kestrum/UI/UiResourceGold.h"

#include "Helper/GoldHelper.h"
#include "Kestrum/UI/MainPanelLink.h"

int32_t UiResourceGold::getValue() { return GoldHelper::value(); }

void UiResourceGold::onClick() { MainPanelLink::goToPage(MainPanelLink::PAGE_SHOP_INDEX); }

void UiResourceGold::connectStore() { GoldHelper::setCounterRefresh(&InstanceStack<UiResourceGold>::refreshAll); }
