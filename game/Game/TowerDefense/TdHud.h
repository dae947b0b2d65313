#pragma once
// The HUD pieces of a tower-defence run: the next-wave timer with its boss warning, the monster and
// wave counters with the wave progress slider, the door's bar, the pause button, the fader that
// brings the HUD in when the run begins, the camera shake when the door breaks, and the countdown
// of the preparation before the first wave. They poll the controller on engine time (which a pause
// does not stop; the controller's clock does stand still) or listen to the game events.
#include <cmath>
#include <cstdint>
#include <string_view>

#include "Game/TowerDefense/GameplayListenerTd.h"
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/GameEvent.h"
#include "Kestrum/Utility/SoundBuilder.h"
#include "engine/core/Core.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class TdRoom;

namespace TdHudTexts {
inline constexpr std::string_view FORMAT_TIMER = "{0:00}:{1:00}";
inline constexpr std::string_view FORMAT_MONSTERS = "{0} alive / {1} coming";
inline constexpr std::string_view FORMAT_WAVES = "Wave {0}/{1}";
inline constexpr std::string_view FORMAT_DOOR_PERCENT = "{0}%";
inline constexpr std::string_view FORMAT_FIRST_WAVE = "First wave in {0}";
inline constexpr std::string_view TEXT_BOSS_WARNING = "Boss wave coming!";
inline constexpr std::string_view TEXT_PAUSE = "II";
}  // namespace TdHudTexts

class UiTdWaveTimer : public engine::Behaviour {
public:
    static constexpr int32_t WARNING_SECONDS = 10;
    engine::Ref<engine::Text> textTime;
    engine::Ref<engine::Text> textWave;
    engine::Ref<engine::Transform> endingPoint;
    engine::Ref<engine::CanvasGroup> bannerWarning;
    int32_t timeLeft = 0;
    int32_t lastTimeLeft = 0;
    engine::Vector3 homePosition{};

    // One refresh of the 1-s poll.
    void refresh();
    void emphasize(float delay);
    void showBossWarning();
    int32_t warningsShown() const { return warningsShown_; }
    int32_t emphasizeCount() const { return emphasizeCount_; }

    const char* typeName() const override { return "UiTdWaveTimer"; }

protected:
    void start() override;

private:
    static engine::Routine countTime(engine::Ref<UiTdWaveTimer> self);
    int32_t warningsShown_ = 0;
    int32_t emphasizeCount_ = 0;
};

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
    static float waveProgress(float elapsedTime) { return std::fmod(elapsedTime, WAVE_SECONDS) / WAVE_SECONDS; }

    const char* typeName() const override { return "UiMonsterQueuingCount"; }

protected:
    void start() override;

private:
    static engine::Routine trackWaveTime(engine::Ref<UiMonsterQueuingCount> self);
};

class UiDirectorDoorHpTd : public engine::Behaviour {
public:
    engine::Ref<engine::Slider> progressBar;
    engine::Ref<engine::Text> textPercent;
    engine::Ref<TdRoom> room;

    // The percent shown for a door at hp of maxHp (truncated).
    static int32_t percentOf(double hp, int64_t maxHp);
    void refresh();
    const char* typeName() const override { return "UiDirectorDoorHpTd"; }

protected:
    void start() override;

private:
    static engine::Routine trackDoorHp(engine::Ref<UiDirectorDoorHpTd> self);
};

class UiButtonPauseTd : public engine::Behaviour {
public:
    void onClick();
    const char* typeName() const override { return "UiButtonPauseTd"; }
};

class GameStartUiFader : public engine::Behaviour, public EventListener<int32_t> {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    void OnEvent(int32_t event) override;
    const char* typeName() const override { return "GameStartUiFader"; }

protected:
    void awake() override;
    void onEnable() override { EventManager::AddListener<int32_t>(this); }
    void onDisable() override { EventManager::RemoveListener<int32_t>(this); }
};

class FxTdRoomDoor : public engine::Behaviour, public EventListener<OnDoorBroken> {
public:
    void OnEvent(OnDoorBroken event) override;
    const char* typeName() const override { return "FxTdRoomDoor"; }

protected:
    void onEnable() override { EventManager::AddListener<OnDoorBroken>(this); }
    void onDisable() override { EventManager::RemoveListener<OnDoorBroken>(this); }
};

class UiCountdownFirstWaveTd : public engine::Behaviour {
public:
    engine::Ref<engine::Text> textCooldown;
    SoundBuilder cooldownSound;
    int32_t lastShownSeconds = 0;
    const char* typeName() const override { return "UiCountdownFirstWaveTd"; }

protected:
    void update() override;
};
