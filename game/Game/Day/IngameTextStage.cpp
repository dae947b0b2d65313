/*
 * Writes the stage id into a text once, from a routine that start() launches and that waits one
 * frame.
 */
#include "Game/Day/IngameTextStage.h"

#include "Game/Day/DayTexts.h"
#include "Game/Day/GameController.h"
#include "Kestrum/Utility/TUtils.h"

void IngameTextStage::start() { startRoutine(showNextFrame()); }

engine::Routine IngameTextStage::showNextFrame() {
    co_await engine::nextFrame();
    if (textStage) textStage->setText(TUtils::FormatString(DayTexts::FORMAT_STAGE, GameController::stageId()));
}
