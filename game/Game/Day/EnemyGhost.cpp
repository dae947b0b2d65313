/*
 * Steers an enemy downward while it drifts sideways: spawning picks a side at even odds, and the
 * frame step turns it back near either spawn point.
 */
#include "Game/Day/EnemyGhost.h"

#include "Game/Day/GameController.h"
#include "Game/Day/Wall.h"
#include "Kestrum/Utility/GameConfig.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "Kestrum/Utility/TExtension.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"

void EnemyGhost::onSpawned() {
    Enemy::onSpawned();
    const float side = engine::Random::value() < 0.5f ? 1.f : -1.f;
    moveDirection_ = engine::Vector3{0, -1, 0} + engine::Vector3{side * LATERAL_FACTOR, 0, 0};
}

void EnemyGhost::updatePerFrame() {
    Enemy::updatePerFrame();
    GameController* c = GameController::instance();
    if (!c || !c->spawningPointLeft || !c->spawningPointRight) return;
    const float x = position().x;
    // With the left point at x = -3 the turn comes below -2.8. The direction is set rather than
    // flipped, so several frames inside the margin cause no jitter.
    if (x - SIDE_MARGIN < c->spawningPointLeft->position().x) moveDirection_ = {LATERAL_FACTOR, -1, 0};
    else if (x + SIDE_MARGIN > c->spawningPointRight->position().x) moveDirection_ = {-LATERAL_FACTOR, -1, 0};
}
