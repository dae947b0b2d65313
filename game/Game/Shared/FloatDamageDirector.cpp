/*
 * Hits, heals and misses go through pullAt(), which chooses a raised, scattered spot and takes an
 * object from the pool it is given. Hits and heals then write their amount through its FloatDamage
 * component, while a miss shows the pulled object as it is.
 */
#include "Game/Shared/FloatDamageDirector.h"

#include "Game/Shared/FloatDamage.h"
#include "Kestrum/Utility/TExtension.h"

engine::GameObject* FloatDamageDirector::pullAt(ObjectPooler* pool, engine::Vector3 position) {
    if (!pool) return nullptr;
    const engine::Vector3 at =
        position + engine::Vector3{0, RAISE, 0} + TExtension::getRandomOffsetPosition(SCATTER, Dimension::TwoD);
    return pool->pullObjectNSetPosition(at, true);
}

void FloatDamageDirector::show(engine::Vector3 position, int32_t damage, bool isCrit) {
    engine::GameObject* go = pullAt(pooler.get(), position);
    // With no object, or one lacking FloatDamage, no number is written.
    if (FloatDamage* number = go ? go->getComponent<FloatDamage>() : nullptr)
        number->show(damage, isCrit ? critColor : normalColor);
}

void FloatDamageDirector::showValueHeal(engine::Vector3 position, int32_t amount) {
    engine::GameObject* go = pullAt(poolerHeal.get(), position);
    if (FloatDamage* number = go ? go->getComponent<FloatDamage>() : nullptr) number->showheal(amount);
}

void FloatDamageDirector::showDamageMissed(engine::Vector3 position) { pullAt(poolerMiss.get(), position); }
