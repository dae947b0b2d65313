/*
 * Gives an enemy a shield that swallows a fixed number of attacks: spawning restores the shield
 * and its count, and each blocked attack uses up one block and makes the shield pulse.
 */
#include "Game/Day/EnemyIcyPuppet.h"

#include "Game/Day/GameController.h"
#include "Game/Day/Wall.h"
#include "Kestrum/Utility/GameConfig.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "Kestrum/Utility/TExtension.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"

void EnemyIcyPuppet::onSpawned() {
    Enemy::onSpawned();
    if (shieldObject) {
        shieldObject->setActive(true);
        shieldObject->transform()->setLocalScale({1, 1, 1});
    }
    updateShieldBlockCount(SHIELD_BLOCK_COUNT);
}

bool EnemyIcyPuppet::tryToBlockAttack() {
    if (blockAttackCount_ <= 0) return false;
    consumeBlockAttackCount();
    if (engine::GameObject* shield = shieldObject.get()) {
        engine::Transform* t = shield->transform();
        // A pulse still running is stopped and the scale put back to 1, so quick hits do not start
        // from an enlarged shield.
        engine::Tween::kill(t);
        t->setLocalScale({1, 1, 1});
        engine::Ref<EnemyIcyPuppet> self(this);
        engine::Tween::scale(t, shieldPunchScale, SHIELD_PUNCH_SECONDS)
            .setLoops(2, engine::LoopType::Yoyo)
            .setEase(engine::Ease::InQuad)
            .onComplete([self] {
                // Checked when the pulse ends, so the shield stays visible through the pulse of
                // its last block.
                if (self && !self->hasShield() && self->shieldObject) self->shieldObject->setActive(false);
            });
    }
    return true;
}

float EnemyIcyPuppet::getMapSkillEffectFactor(StatusEffectType skillEffect) const {
    return hasShield() ? -1.f : Enemy::getMapSkillEffectFactor(skillEffect);
}
