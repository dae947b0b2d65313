/*
 * Connects the counter to SoulStoneHelper, which supplies the balance and receives refreshAll as
 * its refresh hook.
 */
#include "Kestrum/UI/UiResourceSoulStone.h"

#include "Helper/SoulStoneHelper.h"

int32_t UiResourceSoulStone::getValue() { return SoulStoneHelper::value(); }

void UiResourceSoulStone::connectStore() { SoulStoneHelper::setCounterRefresh(&InstanceStack<UiResourceSoulStone>::refreshAll); }
