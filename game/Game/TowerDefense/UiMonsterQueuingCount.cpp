/*
 * Keeps two counters current through gameplay events and one slider through a polling routine.
 * start registers the object as a listener and then fills both texts itself, so they are right
 * before the first event arrives. The slider routine waits for the run clock to move, updates once
 * a second and ends at the last wave.
 */
#include "Game/TowerDefense/UiMonsterQueuingCount.h"

#include <algorithm>
#include <cmath>

#include "Game/TowerDefense/TdController.h"
#include "Game/TowerDefense/TdHud.h"
#include "Game/TowerDefense/TdRoom.h"
#include "Game/TowerDefense/TdRoomItem.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/Utility/SoundManager.h"
#include "Kestrum/Utility/TUtils.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiTweens.h"

using TdHud::controller;
using TdHud::runClock;

void UiMonsterQueuingCount::start() {
    if (TdController* c = controller()) c->addGamePlayListener(this);
    refreshMonsterCount();
    refreshWaveCount();
    startRoutine(trackWaveTime(engine::Ref<UiMonsterQueuingCount>(this)));
}

// A spawn can change the alive and queued numbers as well as the wave number, while a death below
// refreshes the monster text alone.
void UiMonsterQueuingCount::onMonsterSpawned() {
    refreshMonsterCount();
    refreshWaveCount();
}

void UiMonsterQueuingCount::onMonsterDied() { refreshMonsterCount(); }

void UiMonsterQueuingCount::refreshMonsterCount() {
    const TdController* c = controller();
    if (engine::Text* t = textCount.get(); t && c)
        t->setText(TUtils::FormatString(TdHudTexts::FORMAT_MONSTERS, static_cast<int32_t>(c->listMonsterAlive.size()),
                                        c->queuingMonsterCount()));
}

void UiMonsterQueuingCount::refreshWaveCount() {
    const TdController* c = controller();
    if (engine::Text* t = textWave.get(); t && c)
        t->setText(TUtils::FormatString(TdHudTexts::FORMAT_WAVES, c->nextWaveIndex(), c->waveCount()));
}

engine::Routine UiMonsterQueuingCount::trackWaveTime(engine::Ref<UiMonsterQueuingCount> self) {
    if (engine::Slider* s = self->sliderWave.get()) s->setValue(0);
    // Holds the slider at 0 until the run clock has started.
    co_await engine::until([] { return runClock() > 0; });
    auto second = engine::seconds(1.f);
    while (self) {
        const TdController* c = controller();
        if (!c) co_return;
        // After the last wave there is no next one to measure, so the bar is left full and the
        // routine ends.
        if (c->isSpawnedLastWave()) {
            if (engine::Slider* s = self->sliderWave.get()) s->setValue(1);
            co_return;
        }
        co_await second;
        if (!self) co_return;
        if (engine::Slider* s = self->sliderWave.get()) s->setValue(waveProgress(runClock()));
    }
}
