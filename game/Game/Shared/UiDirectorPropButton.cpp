/*
 * Drives a button's cooldown fill. trackCooldown starts a coroutine that sets the fill at once and
 * then after each wait, until nothing remains.
 */
#include "Game/Shared/UiDirectorPropButton.h"

#include "Game/Shared/HudPlayer.h"
#include "Kestrum/Utility/GameConfig.h"
#include "engine/ui/Button.h"

void UiDirectorPropButton::awake() {
    if (auto* button = getComponent<engine::Button>()) {
        const engine::Ref<UiDirectorPropButton> self(this);
        button->onClick().add([self] {
            if (self) self->onClick();
        });
    }
}

void UiDirectorPropButton::start() {
    if (HudPlayer::isReaperNight()) {
        // Returns straight after, so a button being destroyed is not touched again.
        engine::destroy(gameObject());
        return;
    }
    setFill(0.f);
}

void UiDirectorPropButton::setFill(float amount) {
    if (engine::Image* fill = cooldownFill.get()) fill->setFillAmount(amount);
}

void UiDirectorPropButton::trackCooldown(Remaining remaining, float fullCooldown, bool endsWhenNothingRemains) {
    startRoutine(tracker(engine::Ref<UiDirectorPropButton>(this), std::move(remaining), fullCooldown,
                         endsWhenNothingRemains));
}

engine::Routine UiDirectorPropButton::tracker(engine::Ref<UiDirectorPropButton> self, Remaining remaining,
                                              float fullCooldown, bool endsWhenNothingRemains) {
    float left = remaining();
    // With 3 left of a full 12 the fill is 0.25.
    self->setFill(left / fullCooldown);
    // With the flag off, a reading of 0 here still gets another look after one wait; from then on
    // 0 ends the loop either way.
    if (endsWhenNothingRemains && left <= 0.f) co_return;
    const engine::WaitForSeconds& second = GameConfig::waitOneSecond();
    for (;;) {
        co_await second;
        // The button may have been destroyed during the wait, so it is checked before each use.
        if (!self) co_return;
        left = remaining();
        self->setFill(left / fullCooldown);
        if (left <= 0.f) co_return;
    }
}
