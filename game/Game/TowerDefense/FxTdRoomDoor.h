/*
 * Declares a listener that receives the door-broken event only while it is enabled.
 */
#pragma once
// Shakes the camera when the tower-defence room's door breaks.
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/EventListener.h"
#include "Kestrum/Utility/GameEvent.h"
#include "engine/core/Core.h"

class FxTdRoomDoor : public engine::Behaviour, public EventListener<OnDoorBroken> {
public:
    void OnEvent(OnDoorBroken event) override;
    const char* typeName() const override { return "FxTdRoomDoor"; }

protected:
    // Must stay paired with the removal in onDisable(), or the event manager would keep a listener
    // that is no longer active.
    void onEnable() override { EventManager::AddListener<OnDoorBroken>(this); }
    void onDisable() override { EventManager::RemoveListener<OnDoorBroken>(this); }
};
