/*
 * Keeps a ring of pooled orbs round the hero. A new record either rebuilds the ring or only
 * refreshes the damage of the orbs in it, while a per-frame routine turns the director's own
 * transform and the orbs hold fixed local positions.
 */
#include "Game/Brakkan/Skill/SpinningOrbDirector.h"

#include <cmath>

void SpinningOrbDirector::setData(const HeroSkill& record) {
    // A copy by value, taken before the base class receives the new record, so the old count and
    // range can still be compared.
    const HeroSkill before = skill();
    const bool had = hasRecord_;
    HeroSkillDirector::setData(record);
    hasRecord_ = true;
    if (!had || record.count != before.count || record.range != before.range) {
        respawnOrbs();
        return;
    }
    const float damage = getBoostedDamage(record.damage);
    for (const auto& ref : listOrb)
        if (SpinningOrbProjectile* orb = ref.get()) orb->activateAtPosition(orb->transform()->localPosition(), damage);
}

void SpinningOrbDirector::respawnOrbs() {
    for (const auto& ref : listOrb)
        if (SpinningOrbProjectile* orb = ref.get()) orb->gameObject()->setActive(false);
    listOrb.clear();
    const HeroSkill& s = skill();
    ObjectPoolerInactive* pool = projectilePooler.get();
    const float damage = getBoostedDamage(s.damage);
    for (int32_t i = 0; pool && i < s.count; ++i) {
        SpinningOrbProjectile* orb = pool->pullCastedObject<SpinningOrbProjectile>(true);
        if (!orb) break;
        listOrb.emplace_back(orb);
        // With a count of 4 the orbs sit at 0, 90, 180 and 270 degrees. A count of 0 never enters
        // the loop, so nothing is divided by it.
        const float t = float(i) * 360.f / float(s.count) * SvvSkillMath::DEG;
        orb->activateAtPosition({std::cos(t) * s.range, std::sin(t) * s.range, 0}, damage);
    }
    if (s.count >= 1) playSound(spawningSound);
}

engine::Routine SpinningOrbDirector::attackLoop() {
    while (true) {
        co_await engine::nextFrame();
        engine::Transform* t = transform();
        t->setLocalRotationZ(t->localEulerAngles().z - skill().speed * engine::Time::deltaTime());
    }
}
