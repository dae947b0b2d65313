#pragma once
// The two small windows that keep their place for the modes that use them: the game-over window and
// the status banner, each in its own header.
#include "Popup/PopupGameOver.h"
#include "Popup/PopupPuzzleTargetStatus.h"
