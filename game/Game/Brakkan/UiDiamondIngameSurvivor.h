/*
 * Keeps the label current by reading the total again on each event, using nothing from the event
 * itself. It listens only between onEnable and onDisable, and start draws the first value without
 * waiting for an event.
 */
#pragma once
// The run's counter of gold picked up, refreshed whenever the player's resources change.
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/EventListener.h"
#include "Kestrum/Utility/GameEvent.h"
#include "engine/core/Core.h"
#include "engine/ui/Text.h"

class UiDiamondIngameSurvivor : public engine::Behaviour, public EventListener<PlayerResourceUpdatedEvent> {
public:
    engine::Ref<engine::Text> textAmount;
    void OnEvent(PlayerResourceUpdatedEvent) override { refresh(); }
    void refresh();
    const char* typeName() const override { return "UiDiamondIngameSurvivor"; }

protected:
    void start() override { refresh(); }
    void onEnable() override { EventManager::AddListener<PlayerResourceUpdatedEvent>(this); }
    // Must mirror onEnable, or a disabled counter stays registered.
    void onDisable() override { EventManager::RemoveListener<PlayerResourceUpdatedEvent>(this); }
};
