/*
 * Reads the diamond balance from DiamondHelper, gives that store refreshAll as its refresh hook,
 * and sends a tap to the shop page.
 */
#include "Kestrum/UI/UiResourceDiamond.h"

#include "Helper/DiamondHelper.h"
#include "Kestrum/UI/MainPanelLink.h"

int32_t UiResourceDiamond::getValue() { return DiamondHelper::value(); }

void UiResourceDiamond::onClick() { MainPanelLink::goToPage(MainPanelLink::PAGE_SHOP_INDEX); }

void UiResourceDiamond::connectStore() { DiamondHelper::setCounterRefresh(&InstanceStack<UiResourceDiamond>::refreshAll); }
