#pragma once
// The pools of the food dead monsters leave, one per food template; the food is reused for the
// whole scene.
#include <cstdint>
#include <string>
#include <vector>

#include "Game/Brakkan/Food.h"
#include "Kestrum/Utility/ObjectPooler.h"
#include "Kestrum/Utility/ObjectPoolerInactive.h"
#include "engine/core/Core.h"

class FoodPooler : public engine::Behaviour {
public:
    static FoodPooler* instance() { return instance_.get(); }
    // One pool per food template.
    std::vector<engine::Ref<ObjectPoolerInactive>> listPool;

    // Adds a pool of that template under the pooler.
    ObjectPoolerInactive* addPool(const std::string& foodTemplate, int32_t initSize);
    // A free food of the pool of that template (a new one when none is free); none when no pool
    // holds the template.
    Food* getFoodFromPool(const std::string& foodTemplate);
    void returnToPool(Food* food);

    void awake() override { instance_ = this; }
    const char* typeName() const override { return "FoodPooler"; }

private:
    static inline engine::Ref<FoodPooler> instance_;
};
