/*
 * Runs a timed opening and applies stage choices. placeLists moves the lists to their saved
 * stages, waits, opens the input gate and sends the saved choice through the same handler that
 * later choices use. The last applied mode and index are remembered, so a repeated choice stops
 * early.
 */
#include "Game/Home/UiStageDayNight.h"

#include "Game/Home/ILvBattlePlayMode.h"
#include "Helper/StageHelper.h"
#include "Kestrum/Utility/GameEvent.h"

engine::Ref<UiStageDayNight> UiStageDayNight::instance_;

void UiStageDayNight::onDestroy() {
    // The check keeps a newer instance registered when an older one is destroyed after it.
    if (instance_.get() == this) instance_ = nullptr;
}

// Each opening places the lists again; the first one waits for the scene to have started.
void UiStageDayNight::start() {
    started_ = true;
    beginOpening();
}

void UiStageDayNight::onEnable() {
    if (started_) beginOpening();
}

void UiStageDayNight::beginOpening() {
    isInputReady = false;
    startRoutine(placeLists());
}

engine::Routine UiStageDayNight::placeLists() {
    co_await engine::nextFrame();
    const GameMode mode = StageHelper::selectingGameMode();
    for (const auto& ref : listListviewPlayMode)
        if (ListviewPlayMode* list = ref.get()) list->selectContentId(StageHelper::getSelectingStage(list->gameMode), true);
    co_await engine::seconds(INPUT_READY_DELAY);
    isInputReady = true;
    // The gate must be open before this call, because the handler returns at once while
    // isInputReady is false.
    onItemPlayModeSelected(mode, StageHelper::getSelectingStage(mode), true);
}

ListviewPlayMode* UiStageDayNight::listOf(GameMode mode) const {
    for (const auto& ref : listListviewPlayMode)
        if (ListviewPlayMode* list = ref.get(); list && list->gameMode == mode) return list;
    return nullptr;
}

void UiStageDayNight::onItemPlayModeSelected(GameMode gameMode, int32_t itemIndex, bool willSave) {
    // After (Day, 3) has been applied, a second (Day, 3) stops here, while (Night, 3) goes on.
    if (!isInputReady || (gameMode == selectedMode && itemIndex == selectedItemIndex)) return;
    selectedMode = gameMode;
    selectedItemIndex = itemIndex;
    for (const auto& ref : listListviewPlayMode) {
        ListviewPlayMode* list = ref.get();
        if (!list) continue;
        for (const auto& boxRef : list->boxes()) {
            auto* box = dynamic_cast<ILvBattlePlayMode*>(boxRef.get());
            if (!box) continue;
            // The index alone isn't enough, as both modes can have a stage 3. Boxes that don't
            // match are unfocused in the same pass.
            const bool focused = list->gameMode == gameMode && box->stageIndex() == itemIndex;
            box->setStatusFocusing(focused);
            if (willSave && focused) StageHelper::setSelectingStageIndex(gameMode, itemIndex);
        }
    }
    // Comes after the saving, so listeners that read the choice back from StageHelper see the new
    // one.
    OnGameModeChangedEvent::trigger();
}
