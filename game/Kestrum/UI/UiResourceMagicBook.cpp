/*
 * Connects the counter to MagicBookHelper, which supplies the balance and receives refreshAll as
 * its refresh hook.
 */
#include "Kestrum/UI/UiResourceMagicBook.h"

#include "Helper/MagicBookHelper.h"

int32_t UiResourceMagicBook::getValue() { return MagicBookHelper::value(); }

void UiResourceMagicBook::connectStore() { MagicBookHelper::setCounterRefresh(&InstanceStack<UiResourceMagicBook>::refreshAll); }
