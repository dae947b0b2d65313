/*
 * The widget is both an engine component and a gameplay listener, so events drive its texts while
 * its own routine drives the slider.
 */
#pragma once
// The monster and wave counters of a tower-defence run, with the slider of the 35-s wave period.
#include <cmath>
#include "Game/TowerDefense/GameplayListenerTd.h"
#include "engine/core/Core.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class UiMonsterQueuingCount : public engine::Behaviour, public GameplayListenerTd {
public:
    static constexpr float WAVE_SECONDS = 35.f;
    engine::Ref<engine::Text> textCount;
    engine::Ref<engine::Text> textWave;
    engine::Ref<engine::Slider> sliderWave;

    void onMonsterSpawned() override;
    void onMonsterDied() override;
    void refreshMonsterCount();
    void refreshWaveCount();
    // Gives the share of the current period, from 0 up to but not including 1: 80 s leaves 10
    // after two full periods, so 10 / 35 is about 0.29, and exactly 70 s starts again at 0.
    static float waveProgress(float elapsedTime) { return std::fmod(elapsedTime, WAVE_SECONDS) / WAVE_SECONDS; }

    const char* typeName() const override { return "UiMonsterQueuingCount"; }

protected:
    void start() override;

private:
    static engine::Routine trackWaveTime(engine::Ref<UiMonsterQueuingCount> self);
};
