#pragma once
// The day run's speed button: 1x, 1.5x once the first stage is cleared, 2x with the privilege.
#include <cstdint>

#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/EventListener.h"
#include "Kestrum/Utility/GameEvent.h"
#include "engine/core/Core.h"

class ButtonGameSpeed : public engine::Behaviour, public EventListener<OnNewGameInitialized> {
public:
    static constexpr int32_t STAGE_INDEX_PASSED_TO_ACCELERATE = 1;
    static constexpr float SPEED_FAST = 1.5f;
    static constexpr float SPEED_PRIVILEGE = 2.f;
    static constexpr float TOAST_SECONDS = 1.5f;

    engine::Ref<engine::GameObject> buttonSpeed1, buttonSpeed2, buttonSpeed3;

    void onClick();
    void refresh();
    void OnEvent(OnNewGameInitialized) override { refresh(); }
    const char* typeName() const override { return "ButtonGameSpeed"; }

protected:
    void onEnable() override;
    void onDisable() override;
};
