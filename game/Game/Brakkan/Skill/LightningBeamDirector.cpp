/*
 * Turns a firing into one beam from the hero along its facing, `range` long, with the damage
 * boosted at that moment.
 */
#include "Game/Brakkan/Skill/LightningBeamDirector.h"

void LightningBeamDirector::fire() {
    ObjectPoolerInactive* pool = beamPooler.get();
    LightningBeam* beam = pool ? pool->pullCastedObject<LightningBeam>(true) : nullptr;
    if (!beam) return;
    const engine::Vector3 hero = heroPosition();
    const engine::Vector2 facing = heroFacing();
    const HeroSkill& s = skill();
    const engine::Vector3 start{hero.x, hero.y, -1};
    // With the hero at (2, 3), facing (1, 0) and range 5, the beam runs from (2, 3) to (7, 3).
    const engine::Vector3 end{start.x + facing.x * s.range, start.y + facing.y * s.range, -1};
    beam->setPositions(start, end, getBoostedDamage(s.damage), s.duration);
}
