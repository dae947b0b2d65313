#pragma once
// One survivor in the night's survivor list: its hero icon, a mark on the user's own survivor, a
// hit marker that blinks while monsters attack its room, and a killed mark once it died. A tap
// glides the main camera onto the survivor, as near as the camera's limits let it.
#include "Game/Night/Player.h"
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/EventListener.h"
#include "Kestrum/Utility/GameEvent.h"
#include "engine/core/Core.h"
#include "engine/ui/Image.h"

class ILvPlayerShortcut : public engine::Behaviour,
                          public EventListener<OnBossInteractRoomEvent>,
                          public EventListener<OnPlayerDie> {
public:
    static constexpr float BLINK_SECONDS = 0.7f;

    engine::Ref<engine::Image> iconPlayer;
    engine::Ref<engine::GameObject> mainPlayerMarker;
    engine::Ref<engine::GameObject> killedMarker;
    engine::Ref<engine::Image> hitMarker;
    engine::Ref<Player> player;
    bool isBlinking = false;

    void setPlayer(Player* survivor);
    void onClick();
    void OnEvent(OnBossInteractRoomEvent interaction) override;
    void OnEvent(OnPlayerDie death) override;
    const char* typeName() const override { return "ILvPlayerShortcut"; }

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    void startBlinking();
    void stopBlinking();
};
