#pragma once
// The lobby's exit when a run is entered (OnEnterGameplayEvent, heard while active): the HUD strips
// slide away, the hero stage rises and shrinks under a whitening cover, the background swells.
#include "Game/Home/PageWorldBg.h"
#include "Game/Home/TweenDirectorOnEnterGameplay.h"
#include "Game/Home/UiDirectorHeroMoveOut.h"
