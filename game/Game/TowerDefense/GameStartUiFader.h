#pragma once
// Brings the tower-defence HUD in when the run begins (the game event that starts it).
#include <cstdint>
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/EventListener.h"
#include "engine/core/Core.h"
#include "engine/ui/CanvasGroup.h"

class GameStartUiFader : public engine::Behaviour, public EventListener<int32_t> {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    void OnEvent(int32_t event) override;
    const char* typeName() const override { return "GameStartUiFader"; }

protected:
    void awake() override;
    void onEnable() override { EventManager::AddListener<int32_t>(this); }
    void onDisable() override { EventManager::RemoveListener<int32_t>(this); }
};
