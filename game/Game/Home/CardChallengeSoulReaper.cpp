/*
 * Opens the reaper choice on a tap, and on each enable compares the reached night with the unlock
 * index.
 */
#include "Game/Home/CardChallengeSoulReaper.h"

#include "Game/Home/HomeTexts.h"
#include "Helper/StageHelper.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/Utility/SessionRecorder.h"

void CardChallengeSoulReaper::onClick() {
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupPickSoulReaper();
    if (const auto session = SessionRecorder::instance()) session->setLastGameResult(GameResult::None);
}

void CardChallengeSoulReaper::onEnable() {
    const int32_t night = StageHelper::reachedNightIndex();
    if (engine::Text* t = textUnlock.get()) {
        // Text and button are exact opposites: at index 6 the hint shows and the button is locked,
        // at 7 the reverse.
        t->gameObject()->setActive(night < UNLOCK_NIGHT_INDEX);
        t->setText(HomeTexts::clearStageFirst(GameMode::Night, UNLOCK_NIGHT_INDEX));
    }
    if (ButtonText* b = buttonEnter.get()) b->setInteractable(night > UNLOCK_NIGHT_INDEX - 1);
}
