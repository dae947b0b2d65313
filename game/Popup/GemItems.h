#pragma once
// The gem item widgets every gem window shares, one class a file: how a gem is drawn, a gem tile,
// the lobby inventory tile, the per-grade chance labels of a chest and the magic rune icon.
#include "Popup/GemLook.h"
#include "Popup/ItemGemInventory.h"
#include "Popup/ItemResourceGem.h"
#include "Popup/ItemResourceGemRainbow.h"
#include "Popup/ItemResourceMagicRune.h"
