#pragma once
// The collider components through which the hero's skills reach monsters, one class a file, and the
// effect a freeze shows on a monster.
#include "Game/Brakkan/DamagePerSecond.h"
#include "Game/Brakkan/DamageTrigger.h"
#include "Game/Brakkan/FreezeImpact.h"
#include "Game/Brakkan/FreezeTrigger.h"
#include "Game/Brakkan/PullTrigger.h"
#include "Game/Brakkan/SwitchOffAfter.h"
