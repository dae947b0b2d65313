/*
 * Makes an enemy leave several minis around the spot where it dies. The number is set at spawn and
 * read by split(), which runs as part of the death.
 */
#include "Game/Day/EnemySlime.h"

#include "Game/Day/GameController.h"
#include "Game/Day/Wall.h"
#include "Kestrum/Utility/GameConfig.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "Kestrum/Utility/TExtension.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"

void EnemySlime::onSpawned() {
    Enemy::onSpawned();
    splitCount_ = 2;
}

void EnemySlime::die() {
    // Splitting comes first, so the position is read before the base deals with the dying slime.
    split();
    Enemy::die();
}

void EnemySlime::split() {
    GameController* c = GameController::instance();
    const std::string path = ResourceLoader::pathOf(ResourceLoader::FOLDER_ENEMY, MINI_ENEMY_ID);
    // Without the template the error is logged and the slime still dies, just with no minis.
    if (!engine::Resources::hasTemplate(path)) {
        engine::Log::error("EnemySlime: no template of the mini slime " + path + "; the slime does not split");
        return;
    }
    const engine::Vector3 at = position();
    for (int32_t i = 0; i < splitCount_; ++i) {
        engine::GameObject* parent = c && c->enemyContainer ? c->enemyContainer->gameObject() : nullptr;
        engine::GameObject* go = engine::Resources::instantiate(path, parent);
        Enemy* mini = go ? go->getComponent<Enemy>() : nullptr;
        // A copy that could not be made or has no Enemy is passed over; the others still appear.
        if (!mini) continue;
        go->transform()->setPosition(at + TExtension::getRandomOffsetPosition(SPLIT_SCATTER, Dimension::TwoD));
        mini->setData(MINI_ENEMY_ID);
    }
}
