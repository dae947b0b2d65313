#pragma once
// The animated hero of the play page: it loops the day or the night pose of the selected mode, and
// runs off into the stage when a run is entered.
#include <string>

#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/EventListener.h"
#include "Kestrum/Utility/GameEvent.h"
#include "engine/core/Core.h"
#include "engine/skeleton/Skeleton.h"

struct AnimationRecord {
    std::string animationName;
    float timeScale = 1.f;
};

class UiHeroPreview : public engine::Behaviour,
                      public EventListener<OnGameModeChangedEvent>,
                      public EventListener<OnEnterGameplayEvent> {
public:
    engine::Ref<engine::Skeleton> skeleton;
    std::string animDay = "idle";
    std::string animNight = "idle";
    AnimationRecord animRunBack{"run", 1.5f};

    void OnEvent(OnGameModeChangedEvent) override { playModePose(); }
    void OnEvent(OnEnterGameplayEvent) override;
    const char* typeName() const override { return "UiHeroPreview"; }

protected:
    void start() override { playModePose(); }
    void onEnable() override;
    void onDisable() override;

private:
    void playModePose();
};
