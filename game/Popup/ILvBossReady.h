#pragma once
// A ready window's entry of a boss: its model, shown once the line-up is revealed.
#include <cstdint>
#include <string_view>

#include "Popup/ILvReadyEntry.h"
#include "engine/core/Core.h"

class ILvBossReady : public ILvReadyEntry {
public:
    static constexpr std::string_view TEMPLATE = "Item/ILvBossReady";

    engine::Ref<engine::Transform> modelContainer;
    int32_t bossId = 0;

    // The monster's night preview under the container (none when it has no preview) and a random
    // player name.
    void setBoss(int32_t id);

    const char* typeName() const override { return "ILvBossReady"; }

protected:
    engine::Transform* modelTransform() const override { return modelContainer.get(); }
};
