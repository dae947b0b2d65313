#pragma once
// Two covers over the view of the user's own room: the dark one while no monster attacks it, the hit
// one while monsters do. They cross-fade when the first monster starts and the last one stops.
// The reaper night has no room of the user's and leaves them as they are.
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/EventListener.h"
#include "Kestrum/Utility/GameEvent.h"
#include "engine/core/Core.h"
#include "engine/ui/Image.h"

class BossInteractionCover : public engine::Behaviour, public EventListener<OnBossInteractRoomEvent> {
public:
    static constexpr const char* TYPE_NAME = "BossInteractionCover";
    static constexpr float FADE_SECONDS = 0.3f;
    static constexpr float FADE_IN_DELAY = 0.2f;

    engine::Ref<engine::Image> coverDark;
    engine::Ref<engine::Image> coverHit;

    void OnEvent(OnBossInteractRoomEvent event) override;

    const char* typeName() const override { return TYPE_NAME; }

protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;
};
