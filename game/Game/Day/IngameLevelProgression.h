#pragma once
// The day run's level bar and its text; fills are queued so that each level-up shows.
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/EventListener.h"
#include "Kestrum/Utility/GameEvent.h"
#include "Kestrum/Utility/RunnerQueue.h"
#include "engine/core/Core.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class IngameLevelProgression : public engine::Behaviour,
                               public EventListener<UpgradeSkillEvent>,
                               public EventListener<OnEnemyDie> {
public:
    static constexpr float FILL_SPEED = 3.f;  // bar lengths per second

    engine::Ref<engine::Text> textLevel;
    engine::Ref<engine::Slider> progressBarLevel;
    RunnerQueue fillQueue{0.f};

    void refreshText();
    void fillTo(float p);
    void OnEvent(UpgradeSkillEvent) override;
    void OnEvent(OnEnemyDie) override;
    const char* typeName() const override { return "IngameLevelProgression"; }

protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;
};
