/*
 * Connects the counter to RefiningStoneHelper, which supplies the balance and receives refreshAll
 * as its refresh hook.
 */
#include "Kestrum/UI/UiResourceRefiningStone.h"

#include "Helper/RefiningStoneHelper.h"

int32_t UiResourceRefiningStone::getValue() { return RefiningStoneHelper::value(); }

void UiResourceRefiningStone::connectStore() { RefiningStoneHelper::setCounterRefresh(&InstanceStack<UiResourceRefiningStone>::refreshAll); }
