/*
 * Fires waves at even angles, starting from the hero's facing: 3 waves at facing 0 are played at
 * -90, 30 and 150 degrees.
 */
#include "Game/Brakkan/Skill/BasicAttackDirector2.h"

#include "Game/Brakkan/Skill/BasicAttackProjectile.h"

void BasicAttackDirector2::fire() {
    transform()->setPosition(heroPosition());
    const HeroSkill& s = skill();
    float a = facingAngle(heroFacing());
    const float dmg = getBoostedDamage(s.damage);
    for (int32_t i = 0; i < s.count; ++i) {
        if (auto* wave = SvvSkillMath::pullActive<BasicAttackProjectile>(projectilePooler)) wave->play(dmg, a - 90.f, s.range);
        // Advances even when the pool gave no wave.
        a += 360.f / float(s.count);
    }
    playSound(sound);
}
