/*
 * Polls the night's preparation time, writes it rounded up, plays the tick when the whole second
 * changes and destroys its object once the time has run out.
 */
#include "Game/Night/Hud/UiDirectorCooldownBoss.h"

#include <cmath>

#include "Game/Night/Hud/HudTexts.h"
#include "Game/Night/VessimCitadelController.h"
#include "Kestrum/Utility/SoundManager.h"
#include "Kestrum/Utility/TUtils.h"

void UiDirectorCooldownBoss::update() {
    const VessimCitadelController* night = VessimCitadelController::instance();
    if (!night) return;
    const float left = night->prepairationTime();
    // Rounding up keeps 1 on screen until the time is over: 0.2 s left gives 1.
    const auto n = static_cast<int32_t>(std::ceil(left));
    if (engine::Text* text = textCooldown.get()) text->setText(TUtils::FormatString(HudTexts::FORMAT_COOLDOWN, n));
    // 9.4 and 9.1 s both give 10, so only the first of those frames ticks.
    if (n <= TICKING_SECONDS && n != lastShownSeconds) {
        if (SoundManager* sound = SoundManager::instance().get()) sound->playClip(cooldownSound, 1.f);
        lastShownSeconds = n;
    }
    if (left <= 0.f) engine::destroy(gameObject());
}
