#pragma once
// The stamina price on the play page's start button: the cost of the selected stage, kept in step
// with the selection.
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/EventListener.h"
#include "Kestrum/Utility/GameEvent.h"
#include "engine/core/Core.h"
#include "engine/ui/Text.h"

class UiStartPrice : public engine::Behaviour, public EventListener<OnGameModeChangedEvent> {
public:
    engine::Ref<engine::Text> textCost;
    void OnEvent(OnGameModeChangedEvent) override { refresh(); }
    void refresh();
    const char* typeName() const override { return "UiStartPrice"; }

protected:
    void onEnable() override;
    void onDisable() override;
};
