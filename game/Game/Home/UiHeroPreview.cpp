/*
 * Drives track 0 of the hero's skeleton from two events that it listens to between onEnable and
 * onDisable. A mode change sets a looping pose, and entering gameplay replaces that pose with the
 * run on the same track.
 */
#include "Game/Home/UiHeroPreview.h"

#include "Helper/StageHelper.h"
#include "Kestrum/Utility/EventRegister.h"

void UiHeroPreview::onEnable() {
    EventRegister::StartEventListener<OnGameModeChangedEvent>(this);
    EventRegister::StartEventListener<OnEnterGameplayEvent>(this);
}

void UiHeroPreview::onDisable() {
    EventRegister::StopEventListener<OnGameModeChangedEvent>(this);
    EventRegister::StopEventListener<OnEnterGameplayEvent>(this);
}

void UiHeroPreview::playModePose() {
    engine::Skeleton* s = skeleton.get();
    if (!s) return;
    s->setAnimation(0, StageHelper::selectingGameMode() == GameMode::Day ? animDay : animNight, true);
}

void UiHeroPreview::OnEvent(OnEnterGameplayEvent) {
    engine::Skeleton* s = skeleton.get();
    if (!s) return;
    // The speed is set on the entry of this one animation, and only if setAnimation returned one.
    if (auto entry = s->setAnimation(0, animRunBack.animationName, true)) entry->setTimeScale(animRunBack.timeScale);
}
