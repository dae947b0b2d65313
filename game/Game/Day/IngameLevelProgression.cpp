/*
 * Shows the run's level as a text and the kills of the current wave as a bar. An enemy's death
 * queues a fill to the share of kills, and an upgrade event rewrites the text and queues a return
 * to zero. The fills go through `fillQueue`, and each reports its end through `done`.
 */
#include "Game/Day/IngameLevelProgression.h"

#include <cmath>

#include "Game/Day/DayTexts.h"
#include "Game/Day/GameController.h"
#include "Kestrum/Utility/EventRegister.h"
#include "Kestrum/Utility/TUtils.h"
#include "engine/tween/Tween.h"

// Each listener started here needs its match in `onDisable`.
void IngameLevelProgression::onEnable() {
    EventRegister::StartEventListener<UpgradeSkillEvent>(this);
    EventRegister::StartEventListener<OnEnemyDie>(this);
}

void IngameLevelProgression::onDisable() {
    EventRegister::StopEventListener<UpgradeSkillEvent>(this);
    EventRegister::StopEventListener<OnEnemyDie>(this);
}

void IngameLevelProgression::start() {
    refreshText();
    fillTo(0);
}

void IngameLevelProgression::refreshText() {
    GameController* controller = GameController::instance();
    if (!textLevel || !controller) return;
    textLevel->setText(TUtils::FormatString(DayTexts::FORMAT_LEVEL, controller->levelNumber(), controller->totalWaveCount()));
}

// The step holds references and tests them when it runs, since the bar or this object may be gone
// by then. Each path has to lead to `done`, which tells the queue that the step is over.
void IngameLevelProgression::fillTo(float p) {
    engine::Ref<engine::Slider> bar = progressBarLevel;
    engine::Ref<IngameLevelProgression> self(this);
    fillQueue.enqueue(std::make_shared<AsyncRunner>([bar, self, p](std::function<void()> done) {
        if (!bar || !self) {
            done();
            return;
        }
        // Measured when the step runs, not when it is queued, so it starts from where the bar then
        // stands. Dividing by `FILL_SPEED` keeps the speed constant: a move from 0.25 to 0.75
        // lasts 0.5 / `FILL_SPEED`.
        const float distance = std::fabs(bar->value() - p);
        if (distance <= 0) {
            done();
            return;
        }
        engine::Tween::to<float>([bar] { return bar ? bar->value() : 0.f; },
                                 [bar](float v) {
                                     if (bar) bar->setValue(v);
                                 },
                                 p, distance / FILL_SPEED)
            .setEase(engine::Ease::Linear)
            .setLink(bar->gameObject())
            .onComplete(done);
    }));
}

void IngameLevelProgression::OnEvent(UpgradeSkillEvent) {
    refreshText();
    fillTo(0);
}

void IngameLevelProgression::OnEvent(OnEnemyDie) {
    GameController* controller = GameController::instance();
    if (!controller) return;
    const auto& waves = controller->stageAsset().listWave;
    const int32_t i = controller->levelingWaveIndex();
    // Leaves the bar as it is when no wave matches the index, and keeps a zero count out of the
    // division below.
    if (i < 0 || i >= static_cast<int32_t>(waves.size()) || waves[static_cast<size_t>(i)].enemyCount <= 0) return;
    // Three kills in a wave of 12 give 0.25; without the casts the integer division would give 0.
    fillTo(static_cast<float>(controller->externalKilledCountInLevelingWave()) /
           static_cast<float>(waves[static_cast<size_t>(i)].enemyCount));
}
