#pragma once
// The small components of the home scene that are neither pages nor windows: the challenge cards,
// the collapsible sidebar, the profile label, the floating bubble, the tap zone on a collider and
// the more-games button, one class a file.
#include "Game/Home/CardChallengeSoulReaper.h"
#include "Game/Home/CardEndlessChallenge.h"
#include "Game/Home/ColliderTouchZone.h"
#include "Game/Home/FloatingMiniPopup.h"
#include "Game/Home/MetaMoreGame.h"
#include "Game/Home/UiSidebar.h"
#include "Game/Home/UiUserProfile.h"
