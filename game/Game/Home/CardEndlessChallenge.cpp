#include "Game/Home/CardEndlessChallenge.h"

#include "Helper/RunEntry.h"
#include "Helper/AnalyticHelper.h"
#include "Helper/DatabaseLists.h"
#include "Helper/StageHelper.h"
#include "Helper/StaminaHelper.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/GameEvent.h"
#include "Kestrum/Utility/SessionRecorder.h"
#include "Kestrum/Utility/SoundManager.h"
#include "engine/core/Log.h"

void CardEndlessChallenge::onClick() {
    if (refusedForDamagedData("the endless night")) return;  // before the stamina is taken
    // Short of stamina: the store's toast and buy offer, nothing else.
    if (StaminaHelper::stamina() < STAMINA_COST) {
        StaminaHelper::tryToConsume(STAMINA_COST, true);
        return;
    }
    const PlayMode previousMode = RunEntry::nightPlayMode;
    const int32_t previousMap = RunEntry::nightMapId;
    RunEntry::nightPlayMode = PlayMode::Endless;
    RunEntry::nightMapId = 1;
    CanvasGlobal* canvas = CanvasGlobal::instance();
    if (!canvas || !canvas->showPopupReadyEndless()) {
        // No preparation window to play through: the tap costs nothing and changes nothing.
        RunEntry::nightPlayMode = previousMode;
        RunEntry::nightMapId = previousMap;
        engine::Log::warning("the endless night's preparation window did not open; no stamina taken");
        return;
    }
    // The stamina goes with the tap, before the night is prepared.
    StaminaHelper::tryToConsume(STAMINA_COST, true);
    const auto session = SessionRecorder::instance();
    if (session) {
        session->setLastGameMode(GameplayType::VessimCitadel);
        session->setLastPlayLevel(StageHelper::selectingNightIndex() + 1);
    }
    if (const auto sounds = SoundManager::instance()) sounds->playClickStartGame();
    AnalyticHelper::logEventClickButton(enumName(AnalyticFeature::VessimEndless));
    if (session) session->setLastGameResult(GameResult::None);
    EventManager::TriggerEvent(OnEnterGameplayEvent{});
}
