#pragma once
// The gem item widgets every gem window shares, one class a file: how a gem is drawn, a gem tile,
// the lobby inventory tile, the per-grade chance labels of a chest and the magic rune icon.
#include "Game/Home/GemLook.h"
#include "Game/Home/ItemGemInventory.h"
#include "Game/Home/ItemResourceGem.h"
#include "Game/Home/ItemResourceGemRainbow.h"
#include "Game/Home/ItemResourceMagicRune.h"
