/*
 * Serves food by template name: addPool makes a child object with its own pool, getFoodFromPool
 * pulls from the pool whose prefab matches, and returnToPool switches the food off and hangs it
 * under the pooler.
 */
#include "Game/Brakkan/FoodPooler.h"

ObjectPoolerInactive* FoodPooler::addPool(const std::string& foodTemplate, int32_t initSize) {
    engine::GameObject* go = engine::GameObject::create("Pool " + foodTemplate, gameObject());
    // Off while prefab and initSize are set, so the pool first becomes active with both filled in.
    go->setActive(false);
    auto* pool = go->addComponent<ObjectPoolerInactive>();
    pool->prefab = foodTemplate;
    pool->initSize = initSize;
    go->setActive(true);
    listPool.emplace_back(pool);
    return pool;
}

Food* FoodPooler::getFoodFromPool(const std::string& foodTemplate) {
    for (const auto& ref : listPool) {
        ObjectPoolerInactive* pool = ref.get();
        if (!pool || pool->prefab != foodTemplate) continue;
        engine::GameObject* go = pool->pullObject(false);
        return go ? go->getComponent<Food>() : nullptr;
    }
    return nullptr;
}

void FoodPooler::returnToPool(Food* food) {
    if (!food) return;
    food->gameObject()->setActive(false);
    food->transform()->setParent(transform(), true);
}
