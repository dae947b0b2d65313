/*
 * Shows one monster kind's icon and its living count out of all spawned, read from the night
 * controller's counters by the remembered id.
 */
#include "Game/Night/Hud/ILvBossShortcut.h"

#include <string>

#include "Game/Night/Boss.h"
#include "Game/Night/VessimCitadelController.h"

void ILvBossShortcut::setBoss(Boss* value) {
    // Null clears only the reference: id and icon stay, so the counts can still be refreshed.
    boss = engine::Ref<Boss>(value);
    if (!value) return;
    bossId_ = value->bossAsset().id;
    if (engine::Image* icon = iconBoss.get()) icon->setSprite(value->bossAsset().icon);
}

void ILvBossShortcut::refreshCount() {
    const VessimCitadelController* night = VessimCitadelController::instance();
    if (!night) return;
    const auto& counters = night->mapBossCounter();
    const auto found = counters.find(bossId_);
    // The steered monster's record comes only after its spawn was posted: wait for it.
    if (found == counters.end()) return;
    const BossCounter& counter = found->second;
    engine::Text* text = textCount.get();
    if (!text) return;
    std::string value(FORMAT_COUNT);
    // With 5 spawned and 2 dead the text is "3/5", in the dead colour.
    value.replace(value.find("{0}"), 3, std::to_string(counter.count - counter.death));
    value.replace(value.find("{1}"), 3, std::to_string(counter.count));
    text->setText(value);
    text->setColor(counter.death > 0 ? deathColor : aliveColor);
}
