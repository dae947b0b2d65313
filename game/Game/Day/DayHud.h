#pragma once
// The HUD pieces of the day run: the game-speed button, the quit button with its confirmation, the
// level bar with its queued fills, the clock, the stage text, the skill slots with their cooldown
// fill and range border, the ground picture and the next-wave alarm. Each reads the day controller
// and the hero and changes the run only through the operations it calls on a press.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Records/SkillAsset/SkillAsset.h"
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/GameEvent.h"
#include "Kestrum/Utility/RunnerQueue.h"
#include "engine/core/Core.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

// The day's texts, each defined once.
namespace DayTexts {
inline constexpr const char* FORMAT_LEVEL = "Lv. {0}/{1}";
inline constexpr const char* FORMAT_STAGE = "Day {0}";
inline constexpr const char* FORMAT_SPEED_LOCKED = "Clear day {0} to speed up";
inline constexpr const char* QUIT_TITLE = "Give up?";
inline constexpr const char* QUIT_CONTENT = "The run ends as a loss.";
inline constexpr const char* QUIT_LEFT = "Give up";
inline constexpr const char* QUIT_RIGHT = "Keep fighting";
inline constexpr const char* FORMAT_ALARM = "{0}";
}  // namespace DayTexts

class ButtonGameSpeed : public engine::Behaviour, public EventListener<OnNewGameInitialized> {
public:
    static constexpr int32_t STAGE_INDEX_PASSED_TO_ACCELERATE = 1;
    static constexpr float SPEED_FAST = 1.5f;
    static constexpr float SPEED_PRIVILEGE = 2.f;
    static constexpr float TOAST_SECONDS = 1.5f;

    engine::Ref<engine::GameObject> buttonSpeed1, buttonSpeed2, buttonSpeed3;

    void onClick();
    void refresh();
    void OnEvent(OnNewGameInitialized) override { refresh(); }
    const char* typeName() const override { return "ButtonGameSpeed"; }

protected:
    void onEnable() override;
    void onDisable() override;
};

class ButtonQuitGameplay : public engine::Behaviour {
public:
    void onClick();
    const char* typeName() const override { return "ButtonQuitGameplay"; }
};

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

class IngameTextElapsedTime : public engine::Behaviour {
public:
    engine::Ref<engine::Text> textTime;
    void show();
    const char* typeName() const override { return "IngameTextElapsedTime"; }

protected:
    void start() override;

private:
    engine::Routine tick();
};

class IngameTextStage : public engine::Behaviour {
public:
    engine::Ref<engine::Text> textStage;
    const char* typeName() const override { return "IngameTextStage"; }

protected:
    void start() override;

private:
    engine::Routine showNextFrame();
};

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

class MetaGroundDay : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    std::vector<std::string> listGroundSprite;
    // The picture index for a stage (counted from 1): the first for stages 1 and 2, else a random one.
    static int32_t pictureIndex(int32_t stageId, int32_t count);
    const char* typeName() const override { return "MetaGroundDay"; }

protected:
    void awake() override;
};

// Marks the play map of the day scene.
class IngameMap : public engine::Behaviour {
public:
    const char* typeName() const override { return "IngameMap"; }
};

class WaveCooldownMeta : public engine::Behaviour {
public:
    static constexpr float ALARM_THRESHOLD = 5.f;

    engine::Ref<engine::GameObject> container;
    engine::Ref<engine::Image> fill;
    engine::Ref<engine::Text> textCooldown;
    engine::Ref<engine::Transform> handle;

    void onDayFrame();
    int32_t shownCount() const { return shownCount_; }
    const char* typeName() const override { return "WaveCooldownMeta"; }

protected:
    void start() override;
    void onDestroy() override;

private:
    int32_t shownCount_ = 0;
    engine::Signal<float>::Token token_ = 0;
};

namespace DayHud {
// Lays out the day HUD on the scene's canvas.
void build(engine::GameObject* canvas);
}  // namespace DayHud
