/*
 * Keeps a clock text current: start() launches a routine that calls show() and then waits a
 * second.
 */
#include "Game/Day/IngameTextElapsedTime.h"

#include "Game/Day/GameController.h"
#include "Kestrum/Utility/TUtils.h"

void IngameTextElapsedTime::start() { startRoutine(tick()); }

void IngameTextElapsedTime::show() {
    GameController* controller = GameController::instance();
    if (!textTime || !controller) return;
    const float t = controller->time();
    // Negative times show as 0, and fractions are cut: 59.9 goes in as 59.
    textTime->setText(TUtils::formatTimerMins(t > 0 ? static_cast<int64_t>(t) : 0));
}

engine::Routine IngameTextElapsedTime::tick() {
    auto second = engine::seconds(1.f);
    while (true) {
        show();
        co_await second;
    }
}
