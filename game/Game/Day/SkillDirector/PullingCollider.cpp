/*
 * Filters ring contacts down to live enemies and hands them to the owner's callbacks, if set.
 */
#include "Game/Day/SkillDirector/PullingCollider.h"

#include "Game/Day/Enemy.h"
#include "Kestrum/Utility/GameConfig.h"

void PullingCollider::onTriggerStay2D(const engine::Contact2D& contact) {
    if (!contact.compareTag(GameConfig::TAG_ENEMY)) return;
    Enemy* enemy = contact.getComponentInParent<Enemy>();
    if (enemy && enemy->isAlive() && onEnemyStayCallback) onEnemyStayCallback(enemy);
}

void PullingCollider::onTriggerExit2D(const engine::Contact2D& contact) {
    if (!contact.compareTag(GameConfig::TAG_ENEMY)) return;
    Enemy* enemy = contact.getComponentInParent<Enemy>();
    // An enemy that is dead when it leaves is not reported, so the owner cannot count on an exit
    // for each stay.
    if (enemy && enemy->isAlive() && onEnemyExitCallback) onEnemyExitCallback(enemy);
}
