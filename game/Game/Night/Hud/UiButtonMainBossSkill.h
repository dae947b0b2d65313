#pragma once
// A skill button of the reaper night: fires one active skill of the steered monster and shows the
// share of its cooldown still to run. Its active look appears once the monster has learnt the
// skill. Outside the reaper night it removes its own object.
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/EventListener.h"
#include "Kestrum/Utility/GameEvent.h"
#include "engine/core/Core.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

class UiButtonMainBossSkill : public engine::Behaviour, public EventListener<OnBossActiveSkillUpgraded> {
public:
    static constexpr const char* TYPE_NAME = "UiButtonMainBossSkill";

    BossSkillEffect skillEffect = BossSkillEffect::None;
    engine::Ref<engine::Image> cooldownFill;
    engine::Ref<engine::GameObject> buttonActivation;

    void onClick();
    void OnEvent(OnBossActiveSkillUpgraded event) override;
    bool isTracking() const { return tracking_; }

    const char* typeName() const override { return TYPE_NAME; }

protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;

private:
    static engine::Routine trackCooldown(engine::Ref<UiButtonMainBossSkill> self);
    bool tracking_ = false;
};
