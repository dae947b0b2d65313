#pragma once
// One skill slot of the day HUD: the skill's icon, name and count, its cooldown fill, and its range
// border while the slot is held.
#include <cstdint>
#include <memory>

#include "Records/SkillAsset/SkillAsset.h"
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/EventListener.h"
#include "Kestrum/Utility/GameEvent.h"
#include "engine/core/Core.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ItemHeroSkill : public engine::Behaviour,
                      public EventListener<UpgradeSkillEvent>,
                      public engine::PointerDownHandler,
                      public engine::PointerUpHandler {
public:
    int32_t index = 0;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> textCount;
    engine::Ref<engine::Image> cooldownFill;
    // The skill's name, above the slot: clear of the cooldown fill that sweeps over the icon.
    engine::Ref<engine::Text> textName;

    void show(std::shared_ptr<const SkillAsset> skill);
    const std::shared_ptr<const SkillAsset>& skillAsset() const { return skillAsset_; }
    void OnEvent(UpgradeSkillEvent) override;
    void onTouchDown();
    void onTouchUp();
    void onPointerDown(engine::PointerEventData&) override { onTouchDown(); }
    void onPointerUp(engine::PointerEventData&) override { onTouchUp(); }
    const char* typeName() const override { return "ItemHeroSkill"; }

protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;

private:
    engine::Routine cooldownRoutine();
    void showFromHero();
    std::shared_ptr<const SkillAsset> skillAsset_;
    bool hasCooldownRoutine_ = false;
};
