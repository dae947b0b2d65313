/*
 * Starts the swarm once, then only switches its simulation speed between 1 and 0, so a standing
 * monster keeps its particles in place instead of losing them.
 */
#include "Game/Brakkan/MonsterParticle.h"

#include "engine/render/ParticleSystem.h"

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
