#pragma once
// The skills that strike areas: black holes that fall near the hero, blast and pull monsters into
// their centre; the freeze pulse around the hero; the electric wave around the hero; thunder bombs
// thrown out in a star that blow up on the first monster they touch. One class a file; this header
// gathers them.
#include "Game/Brakkan/Skill/BlackHoleDirector.h"
#include "Game/Brakkan/Skill/BlackHoleImpact.h"
#include "Game/Brakkan/Skill/BlackHoleProjectile.h"
#include "Game/Brakkan/Skill/BlackHolePull.h"
#include "Game/Brakkan/Skill/ElectricWaveDirector.h"
#include "Game/Brakkan/Skill/FreezeDirector.h"
#include "Game/Brakkan/Skill/LightningBlastImpact.h"
#include "Game/Brakkan/Skill/ThunderBombDirector.h"
#include "Game/Brakkan/Skill/ThunderBombProjectile.h"
