#pragma once
// The play page's background, when a run is entered: it swells.
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/EventListener.h"
#include "Kestrum/Utility/GameEvent.h"
#include "engine/core/Core.h"

// The play page's background.
class PageWorldBg : public engine::Behaviour, public EventListener<OnEnterGameplayEvent> {
public:
    static constexpr float DURATION = 2.f;
    static constexpr float GROWTH = 0.18f;
    void OnEvent(OnEnterGameplayEvent) override;
    const char* typeName() const override { return "PageWorldBg"; }

protected:
    void onEnable() override;
    void onDisable() override;
};
