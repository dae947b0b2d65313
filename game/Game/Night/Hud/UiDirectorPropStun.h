#pragma once
// The stun prop of the night's user survivor (every live monster stunned for 5 s), offered only by
// its buff. The survivors exist from the night's start event on, so the button decides then: without
// the buff it removes its own object for the whole run, with it it shows its content. Until then
// it shows nothing.
#include <cstdint>

#include "Game/Shared/UiDirectorPropButton.h"
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/EventListener.h"

class UiDirectorPropStun : public UiDirectorPropButton, public EventListener<int32_t> {
public:
    static constexpr float FULL_COOLDOWN = 300.f;

    // Shown once the buff is confirmed.
    engine::Ref<engine::GameObject> content;

    void onClick() override;
    void OnEvent(int32_t event) override;
    const char* typeName() const override { return "UiDirectorPropStun"; }

protected:
    void onEnable() override { EventManager::AddListener<int32_t>(this); }
    void onDisable() override { EventManager::RemoveListener<int32_t>(this); }
    void start() override;

private:
    void decide();
    bool decided_ = false;
};
