/*
 * Throws bombs in an evenly spaced star with a random first angle, then answers a bomb's hit
 * callback by placing an impact where the bomb is and switching the bomb off.
 */
#include "Game/Brakkan/Skill/ThunderBombDirector.h"

#include <cmath>

#include "Game/Brakkan/Skill/LightningBlastImpact.h"
#include "Kestrum/Utility/GameRandom.h"

void ThunderBombDirector::fire() {
    const HeroSkill& s = skill();
    const engine::Vector3 hero = heroPosition();
    const float z = transform()->position().z;
    float a = SvvSkillMath::randomDegrees();
    // The callbacks outlive this call, so they hold a reference that is checked at the hit.
    engine::Ref<ThunderBombDirector> self(this);
    for (int32_t i = 0; i < s.count; ++i) {
        ThunderBombProjectile* bomb = SvvSkillMath::pullActive<ThunderBombProjectile>(fxProjectilePooler);
        if (!bomb) break;
        bomb->transform()->setPosition({hero.x, hero.y, z});
        const float f = GameRandom::range(0.8f, 1.2f);
        const float r = a * SvvSkillMath::DEG;
        bomb->flyToRelativePosition({std::cos(r) * PROJECTILE_RANGE * f, std::sin(r) * PROJECTILE_RANGE * f, 0}, s.duration);
        // With a count of 5 and a first angle of 300, the next angles are 12, 84, 156 and 228.
        a = std::fmod(a + 360.f / float(s.count), 360.f);
        bomb->onCollideEnemyCallback = [self](ThunderBombProjectile* b) {
            if (ThunderBombDirector* d = self.get()) d->onBombHitMonster(b);
        };
    }
    playSound(soundEject);
}

void ThunderBombDirector::onBombHitMonster(ThunderBombProjectile* bomb) {
    if (!bomb) return;
    // The damage is read at the hit, so an upgrade made during the flight counts.
    if (LightningBlastImpact* impact = SvvSkillMath::pullActive<LightningBlastImpact>(fxImpactPooler))
        impact->activateAtPosition(bomb->transform()->position(), getBoostedDamage(skill().damage));
    bomb->inactivate();
}
