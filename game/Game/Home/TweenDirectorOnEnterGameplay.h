#pragma once
// A lobby HUD strip's way in and out: it slides in when it becomes active and away when a run
// is entered (OnEnterGameplayEvent, heard while active).
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/EventListener.h"
#include "Kestrum/Utility/GameEvent.h"
#include "engine/core/Core.h"

// A HUD strip: comes in by -hidingRange over 1 s when it becomes active, leaves by +hidingRange.
class TweenDirectorOnEnterGameplay : public engine::Behaviour, public EventListener<OnEnterGameplayEvent> {
public:
    static constexpr float DURATION = 1.f;
    float hidingRange = 300.f;
    void OnEvent(OnEnterGameplayEvent) override;
    const char* typeName() const override { return "TweenDirectorOnEnterGameplay"; }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void slideBy(float dy);
};
