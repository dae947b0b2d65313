#pragma once
// The HUD of a Brakkan run: the hero's level bar, the run timer, the kill count, the stick and the
// pause button (the counter of gold picked up is UiDiamondIngameSurvivor). The hero reads its
// direction here: from the on-screen stick, or from a scripted stick when one is set (the
// automated player).
#include <memory>

#include "Game/Brakkan/SvvJoystick.h"
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/GameEvent.h"
#include "engine/core/Core.h"
#include "engine/core/Routine.h"

namespace engine {
class Slider;
class Text;
class Joystick;
}  // namespace engine

class IngameUI : public engine::Behaviour {
public:
    static constexpr std::string_view FORMAT_LEVEL = "Lv.{0}";
    static constexpr std::string_view FORMAT_PERCENT = "{0}%";

    static IngameUI* instance() { return instance_.get(); }

    engine::Ref<engine::Slider> levelProgressBar;
    engine::Ref<engine::Slider> timeBar;
    engine::Ref<engine::Text> textLevel;
    engine::Ref<engine::Text> textLevelProgress;
    engine::Ref<engine::Text> textTimeCount;
    engine::Ref<engine::Text> textKilledCount;
    engine::Ref<engine::Transform> joystickContainer;
    engine::Ref<engine::Joystick> joystick;
    // The test level-up button (debug builds only).
    engine::Ref<engine::GameObject> buttonFakeLevelUp;

    void init();
    void updateLevelProgressBar();
    void updateTextKilledCount();
    // Replaces the stick by a copy of the template under the container (its first child).
    void setJoystick(const std::string& joystickTemplate);
    void onClickButtonPause();
    void onClickButtonFakeLevelUp();

    engine::Vector2 joystickDirection() const;
    void setDirectionSource(std::shared_ptr<IJoystickSvv> source) { directionSource_ = std::move(source); }

    void awake() override;
    void onDestroy() override;
    const char* typeName() const override { return "IngameUI"; }

private:
    void setLevelProgress(float f);
    void setLevelText(float level);
    engine::Routine updateUiElapsedTime();

    static inline engine::Ref<IngameUI> instance_;
    std::shared_ptr<IJoystickSvv> directionSource_;
};
