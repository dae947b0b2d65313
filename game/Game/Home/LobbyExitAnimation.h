#pragma once
// The lobby's exit when a run is entered (OnEnterGameplayEvent, heard while active): the HUD strips
// slide away, the hero stage rises and shrinks under a whitening cover, the background swells.
#include <vector>

#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/GameEvent.h"
#include "engine/core/Core.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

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

// The hero stage.
class UiDirectorHeroMoveOut : public engine::Behaviour, public EventListener<OnEnterGameplayEvent> {
public:
    static constexpr float DURATION = 2.f;
    static constexpr float RISE = 120.f;
    static constexpr float END_SCALE = 0.65f;
    engine::Ref<engine::Image> blackCover;
    std::vector<engine::Ref<engine::CanvasGroup>> listTouchCanvasGroup;
    void OnEvent(OnEnterGameplayEvent) override;
    const char* typeName() const override { return "UiDirectorHeroMoveOut"; }

protected:
    void onEnable() override;
    void onDisable() override;
};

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
