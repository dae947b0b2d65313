/*
 * Keeps the wave's damage and size in step with the skill record, so that a firing only plays the
 * effect, switches the trigger on and sounds. Damage is worked out in setData, so the hero's boost
 * counts as it stood then.
 */
#include "Game/Brakkan/Skill/ElectricWaveDirector.h"

#include "engine/render/ParticleSystem.h"

void ElectricWaveDirector::setData(const HeroSkill& record) {
    HeroSkillDirector::setData(record);
    if (DamageTrigger* trigger = damageTrigger.get()) trigger->setDamage(getBoostedDamage(record.damage));
    if (engine::Transform* r = root.get()) r->setLocalScale({record.range, record.range, record.range});
}

void ElectricWaveDirector::fire() {
    if (engine::ParticleSystem* p = fx.get()) p->play();
    if (DamageTrigger* trigger = damageTrigger.get()) trigger->gameObject()->setActive(true);
    playSound(sound);
}
