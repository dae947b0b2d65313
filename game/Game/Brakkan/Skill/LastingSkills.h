#pragma once
// The skills that hurt by lasting contact, one class a file: the lightning beam, a straight ray from
// the hero along the way it last moved that burns every monster in it for a while, and the spinning
// orbs, a ring that circles the hero for the whole run.
#include "Game/Brakkan/Skill/LightningBeam.h"
#include "Game/Brakkan/Skill/LightningBeamDirector.h"
#include "Game/Brakkan/Skill/SpinningOrbDirector.h"
#include "Game/Brakkan/Skill/SpinningOrbProjectile.h"
