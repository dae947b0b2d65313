#pragma once
// The kinds of day enemy, one class a file: each changes single steps of Enemy; a template carries
// one of them and the record gives its numbers.
#include "Game/Day/EnemyBasilisk.h"
#include "Game/Day/EnemyGhost.h"
#include "Game/Day/EnemyIcyPuppet.h"
#include "Game/Day/EnemyMini.h"
#include "Game/Day/EnemyMultiInstanceAttack.h"
#include "Game/Day/EnemyProjectile.h"
#include "Game/Day/EnemyRangedAttack.h"
#include "Game/Day/EnemySlime.h"
#include "Game/Day/EnemySlimeBoss.h"
#include "Game/Day/EnemyTreant.h"
