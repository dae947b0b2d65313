/*
 * Sizes the slow field once at start, then switches it on and off for as long as the refrigerator
 * and the controller exist.
 */
#include "Game/TowerDefense/TdRoomRefrig.h"

#include "Game/TowerDefense/TdController.h"
#include "Game/TowerDefense/TdPlayer.h"

void TdRoomRefrig::start() {
    if (engine::GameObject* fx = fxSlow.get()) {
        const TdPlayer* main = TdPlayer::main();
        // A bonus of 0.2 widens the field to 1.2 times its size; depth stays 1.
        const float scale = 1.f + (main ? main->persistentBuff().refrigRate : 0.f);
        fx->transform()->setLocalScale({scale, scale, 1});
    }
    startRoutine(pulse(engine::Ref<TdRoomRefrig>(this)));
}

engine::Routine TdRoomRefrig::pulse(engine::Ref<TdRoomRefrig> self) {
    // The field shows for a moment each time, so that every pulse is a fresh touch for the monsters in it.
    constexpr float SHOWN = 1.f;
    while (self) {
        TdController* controller = TdController::instance().get();
        if (!controller) co_return;
        // Hidden for 10 - 1 = 9 seconds, then shown for 1, which makes a full pulse of 10.
        co_await controller->wait(PULSE_SECONDS - SHOWN);
        if (!self) co_return;
        if (engine::GameObject* fx = self->fxSlow.get()) fx->setActive(true);
        // Fetched again because the controller may have gone during the wait.
        controller = TdController::instance().get();
        if (!controller) co_return;
        co_await controller->wait(SHOWN);
        if (!self) co_return;
        if (engine::GameObject* fx = self->fxSlow.get()) fx->setActive(false);
    }
}
