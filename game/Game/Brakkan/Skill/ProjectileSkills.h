#pragma once
// The skills that send damaging objects out from the hero: sword waves fanned around it, a fire
// ball lobbed at the closest monster, axes and shuriken that pass through a few monsters, and
// whirlwinds that sway on their way. Every projectile hurts through a DamageTrigger. One class a
// file; this header gathers them.
#include "Game/Brakkan/Skill/AxeProjectile.h"
#include "Game/Brakkan/Skill/BasicAttackDirector2.h"
#include "Game/Brakkan/Skill/BasicAttackProjectile.h"
#include "Game/Brakkan/Skill/MagicFireImpact.h"
#include "Game/Brakkan/Skill/MagicFireProjectile.h"
#include "Game/Brakkan/Skill/MagicMissileDirector.h"
#include "Game/Brakkan/Skill/PassingProjectile.h"
#include "Game/Brakkan/Skill/ShurikenDirector.h"
#include "Game/Brakkan/Skill/ShurikenProjectile.h"
#include "Game/Brakkan/Skill/ThrowingAxeDirector.h"
#include "Game/Brakkan/Skill/Whirlwind.h"
#include "Game/Brakkan/Skill/WhirlwindDirector.h"
