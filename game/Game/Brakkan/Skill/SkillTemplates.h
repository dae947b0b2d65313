#pragma once
// The templates of the hero's eleven skills (every projectile, impact and area, each drawn in its
// own shape and colour) and the director objects with their pools.
#include <cstdint>

class BrakkanHero;

namespace SvvSkillTemplates {
// Registers the pooled templates once per process.
void registerAll();
// Builds the eleven directors under the hero (their world-space pools under one effects root of
// the scene) and hands them to the hero.
void buildDirectors(BrakkanHero* hero);
// The sprite of an upgrade type's icon.
const char* iconOf(int32_t upgradeType);
}  // namespace SvvSkillTemplates
