/*
 * Turns button events into calls on the global canvas and on the shared volume settings. Both
 * sound choices set music and effects together, to full or to zero, then hide the group through
 * onClickHideSub.
 */
#include "Kestrum/UI/UiDirectorSetting.h"

#include "Helper/GameSetting.h"
#include "Kestrum/UI/CanvasGlobal.h"

void UiDirectorSetting::onClick() {
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupSetting();
}

void UiDirectorSetting::onClickSubMusicOn() {
    GameSetting::setMusicVolume(1.f);
    GameSetting::setSoundFxVolume(1.f);
    onClickHideSub();
}

void UiDirectorSetting::onClickSubMusicOff() {
    GameSetting::setMusicVolume(0.f);
    GameSetting::setSoundFxVolume(0.f);
    onClickHideSub();
}

void UiDirectorSetting::onClickHideSub() {
    if (engine::GameObject* group = groupSub.get()) group->setActive(false);
}
