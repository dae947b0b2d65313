/*
 * A tap fires the skill, starts its cooldown on the monster and then a routine that copies the
 * remaining share into the fill each frame. The monster owns the cooldown; the button only reads
 * it.
 */
#include "Game/Night/Hud/UiButtonMainBossSkill.h"

#include "Game/Night/Boss.h"
#include "Game/Night/VessimCitadelController.h"
#include "Kestrum/Utility/EventRegister.h"

void UiButtonMainBossSkill::start() {
    const VessimCitadelController* night = VessimCitadelController::instance();
    if (!night || !night->isModeReaper()) {
        engine::destroy(gameObject());
        return;
    }
    if (engine::Image* fill = cooldownFill.get()) fill->setFillAmount(0.f);
    if (engine::GameObject* active = buttonActivation.get()) active->setActive(false);
}

void UiButtonMainBossSkill::onEnable() { EventRegister::StartEventListener<OnBossActiveSkillUpgraded>(this); }
void UiButtonMainBossSkill::onDisable() { EventRegister::StopEventListener<OnBossActiveSkillUpgraded>(this); }

void UiButtonMainBossSkill::OnEvent(OnBossActiveSkillUpgraded event) {
    // Each button hears the upgrades of all skills and reacts to its own.
    if (event.effect != skillEffect) return;
    if (engine::GameObject* active = buttonActivation.get()) active->setActive(true);
}

void UiButtonMainBossSkill::onClick() {
    Boss* boss = Boss::main();
    if (!boss || !boss->canUseSkillEffect(skillEffect)) return;
    // A skill a crucifix blocked still cools down.
    boss->applyEffect(skillEffect, 0.f);
    // The cooldown must start before the routine, which ends on its first pass if nothing is left
    // to run.
    boss->startEffectCooldown(skillEffect);
    stopAllRoutines();
    // A stopped routine never reaches its own reset of the flag, so it is cleared here.
    tracking_ = false;
    startRoutine(trackCooldown(engine::Ref<UiButtonMainBossSkill>(this)));
}

engine::Routine UiButtonMainBossSkill::trackCooldown(engine::Ref<UiButtonMainBossSkill> self) {
    self->tracking_ = true;
    const Boss* boss = Boss::main();
    const float full = boss ? boss->getEffectFullCooldown(self->skillEffect) : 0.f;
    while (self) {
        const Boss* b = Boss::main();
        const float left = b ? b->getCurrentEffectCooldown(self->skillEffect) : 0.f;
        // With 3 of 12 seconds left the fill is 0.25. Without a monster the time left counts as 0,
        // which empties the veil and ends the loop.
        if (engine::Image* fill = self->cooldownFill.get()) fill->setFillAmount(full > 0.f ? left / full : 0.f);
        if (left <= 0.f) break;
        co_await engine::nextFrame();
    }
    if (self) self->tracking_ = false;
}
