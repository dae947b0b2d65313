/*
 * Freezes monsters in two steps: a firing moves the director to the hero and plays the effect,
 * then a delayed call switches the trigger on. Contacts come back through the callback set in
 * start, and freezeMonster handles each one.
 */
#include "Game/Brakkan/Skill/FreezeDirector.h"

#include "Game/Brakkan/Monster.h"
#include "engine/render/ParticleSystem.h"

void FreezeDirector::start() {
    engine::Ref<FreezeDirector> self(this);
    if (FreezeTrigger* trigger = freezeTrigger.get())
        trigger->onCollideEnemyCallback = [self](Monster* m) {
            if (FreezeDirector* d = self.get()) d->freezeMonster(m);
        };
    // The base start may begin the attack loop, so the callback is set first.
    HeroSkillDirector::start();
}

void FreezeDirector::setData(const HeroSkill& record) {
    HeroSkillDirector::setData(record);
    if (FreezeTrigger* trigger = freezeTrigger.get()) trigger->setDuration(record.duration);
    if (engine::Transform* r = root.get()) r->setLocalScale({record.range, record.range, record.range});
}

void FreezeDirector::fire() {
    transform()->setPosition(heroPosition());
    if (engine::ParticleSystem* p = fx.get()) {
        // Stopped first so that an effect still running from the last firing starts over.
        p->stop(true);
        p->play();
    }
    engine::Ref<FreezeDirector> self(this);
    engine::Tween::delayedCall(TRIGGER_DELAY, [self] {
        FreezeDirector* d = self.get();
        if (!d) return;
        if (FreezeTrigger* trigger = d->freezeTrigger.get()) trigger->gameObject()->setActive(true);
    }, true).setLink(gameObject());
    playSound(sound);
}

void FreezeDirector::freezeMonster(Monster* monster) {
    if (!monster) return;
    // Each frozen monster gets its own impact object from the pool; without one, null is passed
    // and the freeze is still asked for.
    monster->freeze(skill().duration, SvvSkillMath::pullActive<FreezeImpact>(fxImpactPooler));
}
