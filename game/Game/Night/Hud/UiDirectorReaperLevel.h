#pragma once
// The steered monster's level and experience in the reaper night: the level, "experience / needed"
// and a bar. Every gain sends as many blood seeds flying to the bar as experience was gained; the
// numbers change when they land (2 s later, real time) and the bar moves to each new share in turn.
// Outside the reaper night it removes its own object.
#include <cstdint>
#include <memory>
#include <string_view>

#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/EventListener.h"
#include "Kestrum/Utility/GameEvent.h"
#include "Kestrum/Utility/ObjectPooler.h"
#include "Kestrum/Utility/RunnerQueue.h"
#include "engine/core/Core.h"
#include "engine/core/Routine.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class UiDirectorReaperLevel : public engine::Behaviour, public EventListener<OnReaperXpUpdatedEvent> {
public:
    static constexpr const char* TYPE_NAME = "UiDirectorReaperLevel";
    static constexpr std::string_view FORMAT_LEVEL = "Lv.{0}";
    static constexpr std::string_view FORMAT_PROGRESS = "{0}/{1}";
    static constexpr float SEED_RISE = 0.5f;
    static constexpr float SEED_SPREAD = 1.5f;
    static constexpr float SEED_DROP = 1.f;
    static constexpr float SEED_JUMP_POWER = 1.5f;
    static constexpr float SEED_JUMP_SECONDS = 0.5f;
    static constexpr float SEED_FLIGHT_DELAY = 1.5f;
    static constexpr float SEED_FLIGHT_SECONDS = 0.5f;
    static constexpr float UPDATE_DELAY = 2.f;
    static constexpr float SLIDER_SECONDS = 0.2f;

    engine::Ref<engine::Text> textLevel;
    engine::Ref<engine::Text> textProgress;
    engine::Ref<engine::Slider> sliderProgress;
    engine::Ref<engine::Transform> xpCollectingPoint;
    engine::Ref<ObjectPooler> bloodSeedPooler;

    UiDirectorReaperLevel();
    ~UiDirectorReaperLevel() override;

    void OnEvent(OnReaperXpUpdatedEvent event) override;
    void updateUi();
    // Slider moves queued or playing.
    int32_t queuedSliderSteps() const;

    const char* typeName() const override { return TYPE_NAME; }

protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;

private:
    static engine::Routine init(engine::Ref<UiDirectorReaperLevel> self);
    static engine::Routine updateLater(engine::Ref<UiDirectorReaperLevel> self);
    void flySeed();
    std::unique_ptr<RunnerQueue> updateQueue_;
};
