#pragma once
// The hint line of a survival night that walks a new player through six building tasks (find a
// bed, upgrade it, upgrade the door, build a turret, upgrade it to level 3, build a solar
// generator), paying 3 diamonds for each. Progress is stored with each task's diamonds, when the
// task completes (the next hint shows once the claim window has closed); once all six are done
// the guide removes itself in every later night. It exists only in survival nights.
//
// A task completes once: further matching events are ignored until the next task is shown.
#include <cstdint>
#include <optional>

#include "Game/Night/GameplayListenerHost.h"
#include "Game/Night/GameplayListenerVessim.h"
#include "Helper/TaskInfo.h"
#include "engine/core/Core.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

class UiNoviceGuide : public engine::Behaviour, public GameplayListenerVessim {
public:
    static constexpr int32_t DIAMONDS_PER_TASK = 3;
    static constexpr float FADE_OUT_SECONDS = 0.3f;
    static constexpr float FADE_IN_DELAY = 0.5f;
    static constexpr float FADE_IN_SECONDS = 0.5f;

    engine::Ref<engine::Text> textContent;
    engine::Ref<engine::CanvasGroup> fader;
    int32_t currentTaskIndex = 0;
    std::optional<TaskInfo> currentTask;

    void onPlayerReachedBed() override;
    void onUpgradeBed() override;
    void onUpgradeDoor() override;
    void onBuildBuilding(RoomItemType itemType) override;
    void onUpgradeTurret(int32_t level) override;

    void loadTaskIndex();
    void saveTaskIndex();
    void showCurrentTask();
    void completeCurrentTask();
    void onRewardPopupClosed();
    void goToNextTask();

    const char* typeName() const override { return "UiNoviceGuide"; }

    // The hint box's template (FeedbackTemplates::PATH_NOVICE_GUIDE); once per process.
    static void registerTemplate();

protected:
    void start() override;
    void onDestroy() override;

private:
    void completeIf(TaskType type);
    static GameplayListenerHost* host();
    void leaveHost();

    bool awaitingNextTask_ = false;
};
