#pragma once
// The gear piece's cards: the plain card (UiGear) and the lobby's card (ItemGear), each in its own
// header.
#include "Game/Home/ItemGear.h"
#include "Game/Home/UiGear.h"
