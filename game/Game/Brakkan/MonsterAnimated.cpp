#include "Game/Brakkan/MonsterAnimated.h"

#include "engine/render/ParticleSystem.h"
#include "engine/skeleton/ArmatureAnimation.h"

void MonsterDB::init() {
    engine::ArmatureAnimation* animator = dbAnimator.get();
    if (!animator) return;
    animator->setTimeScale(animTimeScale);
    if (animator->hasAnimation(moveAnimation)) animator->play(moveAnimation);
}

void MonsterDB::updateAnimation() {
    const MovementAnimState changed = stepAnimState();
    engine::ArmatureAnimation* animator = dbAnimator.get();
    if (!animator || changed == MovementAnimState::None) return;
    if (changed == MovementAnimState::Walk) {
        if (animator->hasAnimation(moveAnimation)) animator->play(moveAnimation);
    } else {
        animator->stop();
    }
}

void MonsterParticle::init() {
    engine::ParticleSystem* particles = particleAnimation.get();
    if (!particles) return;
    particles->gameObject()->setActive(true);
    particles->play();
}

void MonsterParticle::updateAnimation() {
    const MovementAnimState changed = stepAnimState();
    engine::ParticleSystem* particles = particleAnimation.get();
    if (!particles || changed == MovementAnimState::None) return;
    particles->main.simulationSpeed = changed == MovementAnimState::Walk ? 1.f : 0.f;
}
