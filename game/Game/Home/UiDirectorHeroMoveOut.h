#pragma once
// The lobby's hero stage, when a run is entered: it rises and shrinks under a whitening cover.
#include <vector>

#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/EventListener.h"
#include "Kestrum/Utility/GameEvent.h"
#include "engine/core/Core.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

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
