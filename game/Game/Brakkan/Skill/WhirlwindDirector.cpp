/*
 * Sends one pooled whirlwind per call from the hero to a random point at the record's range.
 */
#include "Game/Brakkan/Skill/WhirlwindDirector.h"

#include "Game/Brakkan/Skill/Whirlwind.h"

void WhirlwindDirector::spawnBurstOne() {
    Whirlwind* wind = SvvSkillMath::pullActive<Whirlwind>(fxProjectilePooler);
    if (!wind) return;
    const engine::Vector3 hero = heroPosition();
    const engine::Vector3 from{hero.x, hero.y, transform()->position().z};
    wind->transform()->setPosition(from);
    const float range = skill().range;
    const engine::Vector3 to = SvvSkillMath::onCircle(from, SvvSkillMath::randomDegrees(), range);
    // The time follows from the distance, which keeps the speed constant: a range of 7 takes 5
    // seconds.
    wind->flyToPosition(to, getBoostedDamage(skill().damage), range / FLIGHT_SPEED);
}
