/*
 * Keeps both buttons in step with the mode stored in StageHelper, which is read on enable and
 * written on a tap.
 */
#include "Game/Home/TabDayNight.h"

#include "Helper/StageHelper.h"
#include "Kestrum/Utility/GameEvent.h"

void TabDayNight::onEnable() {
    const GameMode mode = StageHelper::selectingGameMode();
    if (ItemNode* day = buttonDay.get()) day->setPositive(mode == GameMode::Day);
    if (ItemNode* night = buttonNight.get()) night->setPositive(mode == GameMode::Night);
}

void TabDayNight::select(GameMode mode) {
    // Tapping the selected mode stores and announces nothing.
    if (StageHelper::selectingGameMode() == mode) return;
    StageHelper::setSelectingGameMode(mode);
    if (ItemNode* day = buttonDay.get()) day->setPositive(mode == GameMode::Day);
    if (ItemNode* night = buttonNight.get()) night->setPositive(mode == GameMode::Night);
    // Comes last, so listeners already find the new mode stored.
    OnGameModeChangedEvent::trigger();
}
