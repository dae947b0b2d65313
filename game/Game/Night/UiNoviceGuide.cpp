/*
 * Registers itself as the night's gameplay listener and compares each reported event with the one
 * task on show. A match pays the reward and opens the claim window; closing that window fades the
 * hint out, advances the index and fades the next hint in. The index kept in the preferences runs
 * ahead of the one in memory while a reward is being claimed. When no task is left, the guide
 * gives up its listener place and destroys its object.
 */
#include "Game/Night/UiNoviceGuide.h"

#include <string>

#include "Game/Shared/FeedbackTemplates.h"
#include "Game/Shared/FeedbackTexts.h"
#include "Helper/AnalyticHelper.h"
#include "Helper/DiamondHelper.h"
#include "Helper/MissionHelper.h"
#include "Helper/StoredValue.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/UiBuild.h"
#include "Kestrum/Utility/FirstCall.h"
#include "Kestrum/Utility/ModeControllers.h"
#include "Popup/PopupClaimReward.h"
#include "engine/core/Resources.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiTweens.h"

void UiNoviceGuide::registerTemplate() {
    // Repeated calls return here, so the template is registered once.
    if (!firstCall<&UiNoviceGuide::registerTemplate>()) return;
    engine::Resources::registerTemplate(std::string(FeedbackTemplates::PATH_NOVICE_GUIDE), [](engine::GameObject* p) {
        engine::GameObject* root = UiBuild::element("NoviceGuide", p, {920, 140}, {0, 260}, {0.5f, 0.f});
        // Neither the box nor the icon catches touches, so the hint does not block the controls
        // beneath it.
        UiBuild::image(root, "UI/Toast")->setRaycastTarget(false);
        auto* guide = root->addComponent<UiNoviceGuide>();
        guide->fader = root->addComponent<engine::CanvasGroup>();
        guide->fader->setBlocksRaycasts(false);
        UiBuild::LabelStyle style;
        style.size = 46;
        style.color = UiBuild::textColor();
        guide->textContent = UiBuild::label("Hint", root, "", {860, 120}, {0, 0}, style);
        engine::GameObject* diamond = UiBuild::element("Reward", root, {70, 70}, {-40, 0}, {1.f, 0.5f});
        UiBuild::image(diamond, "Currency/Diamond", engine::Color::white(), false)->setRaycastTarget(false);
        return root;
    });
}

GameplayListenerHost* UiNoviceGuide::host() {
    return ModeControllers::getAs<GameplayListenerHost>(ControlledMode::VessimCitadel);
}

void UiNoviceGuide::start() {
    GameplayListenerHost* night = host();
    if (!night || !night->isModeSurvival()) {
        // The listener place has not been taken yet, so the leaveHost call in onDestroy finds
        // nothing of this guide to clear.
        engine::destroy(gameObject());
        return;
    }
    night->setGamePlayListener(this);
    loadTaskIndex();
    showCurrentTask();
}

void UiNoviceGuide::onDestroy() { leaveHost(); }

void UiNoviceGuide::leaveHost() {
    GameplayListenerHost* night = host();
    // The place is cleared only while it still holds this guide; a listener set later by someone
    // else stays.
    if (night && night->gameplayListener() == this) night->setGamePlayListener(nullptr);
}

void UiNoviceGuide::loadTaskIndex() {
    // One past the last task: the guide is done.
    currentTaskIndex = storedInt(std::string(FeedbackText::KEY_NOVICE_TASK_INDEX), 0, 0,
                                 static_cast<int32_t>(MissionHelper::listTask().size()));
}

void UiNoviceGuide::saveTaskIndex() {
    engine::Prefs::setInt(std::string(FeedbackText::KEY_NOVICE_TASK_INDEX), currentTaskIndex);
    engine::Prefs::save();
}

void UiNoviceGuide::showCurrentTask() {
    const auto& tasks = MissionHelper::listTask();
    // With six tasks, indices 0 to 5 show a hint, and 6 falls through to the removal below.
    if (currentTaskIndex >= 0 && currentTaskIndex < static_cast<int32_t>(tasks.size())) {
        currentTask = tasks[static_cast<size_t>(currentTaskIndex)];
        awaitingNextTask_ = false;
        if (engine::Text* text = textContent.get()) text->setText(currentTask->description);
        return;
    }
    // The running fade targets this group, so it is stopped before the object that carries it goes
    // away.
    if (engine::CanvasGroup* group = fader.get()) engine::Tween::kill(group);
    leaveHost();
    engine::destroy(gameObject());
}

void UiNoviceGuide::completeIf(TaskType type) {
    // The waiting flag matters because currentTask keeps the finished task until the next one is
    // shown; without it a second matching event would pay again.
    if (!currentTask || awaitingNextTask_ || currentTask->type != type) return;
    completeCurrentTask();
}

void UiNoviceGuide::onPlayerReachedBed() { completeIf(TaskType::FindBed); }
void UiNoviceGuide::onUpgradeBed() { completeIf(TaskType::UpgradeBedLv2); }
void UiNoviceGuide::onUpgradeDoor() { completeIf(TaskType::UpgradeDoorLv2); }

void UiNoviceGuide::onBuildBuilding(RoomItemType itemType) {
    if (itemType == RoomItemType::Turret) completeIf(TaskType::BuildTurret);
    else if (itemType == RoomItemType::EnergyTower) completeIf(TaskType::BuildSolarPower);
}

void UiNoviceGuide::onUpgradeTurret(int32_t level) {
    // Only reaching exactly level 3 counts; a report of level 4 does not complete the task.
    if (level == 3) completeIf(TaskType::UpgradeTurretLv3);
}

void UiNoviceGuide::completeCurrentTask() {
    if (gameObject()->isDestroying()) return;
    // Set before anything is paid or shown, so an event raised during the steps below cannot
    // complete the task a second time.
    awaitingNextTask_ = true;
    // The step is stored with its diamonds, in one save: a player who quits before the claim window
    // closes finds the next task after a restart, not the paid one again.
    engine::Prefs::setInt(std::string(FeedbackText::KEY_NOVICE_TASK_INDEX), currentTaskIndex + 1);
    // The index in memory stays behind until goToNextTask: at task 2 the value 3 is stored here,
    // and the same 3 is written again there.
    DiamondHelper::update(DIAMONDS_PER_TASK, false);
    engine::Prefs::save();
    Popup* window = nullptr;
    if (CanvasGlobal* canvas = CanvasGlobal::instance())
        window = canvas->showPopupClaimReward(ClaimRewardType::Diamond, DIAMONDS_PER_TASK);
    AnalyticHelper::logEventResourceFlowTypeSource(FeedbackText::ANALYTICS_CURRENCY_DIAMOND, DIAMONDS_PER_TASK,
                                                   FeedbackText::ANALYTICS_NOVICE_ITEM_TYPE,
                                                   FeedbackText::ANALYTICS_NOVICE_ITEM_ID);
    engine::Ref<UiNoviceGuide> self(this);
    if (window) {
        // The window can outlive the guide, so the callback holds a checked reference instead of a
        // bare pointer.
        window->setOnClosedListener([self] {
            if (self) self->onRewardPopupClosed();
        });
    } else {
        // Without the claim window the guide still moves on, so a paid task is never paid again.
        onRewardPopupClosed();
    }
}

void UiNoviceGuide::onRewardPopupClosed() {
    engine::CanvasGroup* group = fader.get();
    if (!group) {
        // Without a group there is no fade whose start could advance the task, so it happens at
        // once.
        goToNextTask();
        return;
    }
    // The fade out lasts 0.3 s and the fade in waits 0.5 s, which leaves about 0.2 s with the box
    // invisible before the text changes.
    engine::UiTween::fade(group, 0, FADE_OUT_SECONDS);
    engine::Ref<UiNoviceGuide> self(this);
    // The next hint is written while the box is invisible, then fades in.
    engine::UiTween::fade(group, 1, FADE_IN_SECONDS)
        .setDelay(FADE_IN_DELAY)
        .setLink(group->gameObject())
        .onStart([self] {
            if (self) self->goToNextTask();
        });
}

void UiNoviceGuide::goToNextTask() {
    ++currentTaskIndex;
    saveTaskIndex();
    // After the last task this removes the guide, and it does so from inside the fade's own start
    // callback.
    showCurrentTask();
}
