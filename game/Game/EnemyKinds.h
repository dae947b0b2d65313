#pragma once
// The kinds of day enemy, one class a file: each changes single steps of Enemy; a template carries
// one of them and the record gives its numbers.
#include "Game/EnemyBasilisk.h"
#include "Game/EnemyGhost.h"
#include "Game/EnemyIcyPuppet.h"
#include "Game/EnemyMini.h"
#include "Game/EnemyMultiInstanceAttack.h"
#include "Game/EnemyProjectile.h"
#include "Game/EnemyRangedAttack.h"
#include "Game/EnemySlime.h"
#include "Game/EnemySlimeBoss.h"
#include "Game/EnemyTreant.h"
