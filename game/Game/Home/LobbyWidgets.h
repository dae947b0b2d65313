#pragma once
// The small components of the home scene that are neither pages nor windows: the reaper card's
// lock, the collapsible sidebar, the profile label, the floating bubble, the tap zone on a collider
// and the more-games button.
#include <functional>

#include "Kestrum/UI/ButtonText.h"
#include "engine/core/Core.h"
#include "engine/ui/EventSystem.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// The reaper card of the challenge page: open from the eighth night on.
// The challenge page's endless card: 7 stamina enter the endless night's preparation.
class CardEndlessChallenge : public engine::Behaviour {
public:
    static constexpr int32_t STAMINA_COST = 7;
    void onClick();
    const char* typeName() const override { return "CardEndlessChallenge"; }
};

class CardChallengeSoulReaper : public engine::Behaviour {
public:
    static constexpr int32_t UNLOCK_NIGHT_INDEX = 7;
    engine::Ref<engine::Text> textUnlock;
    engine::Ref<ButtonText> buttonEnter;
    // Opens the monster choice of the reaper night.
    void onClick();
    const char* typeName() const override { return "CardChallengeSoulReaper"; }

protected:
    void onEnable() override;
};

// A column of feature buttons that slides up under its own height (collapsed) and back.
class UiSidebar : public engine::Behaviour {
public:
    static constexpr float MOVE_SECONDS = 0.3f;
    engine::Ref<engine::RectTransform> layoutButton;
    float collapsedHeight = 0;
    bool isCollapsed = false;

    void onClickButtonSidebar();
    void onClickButtonCollapse();
    const char* typeName() const override { return "UiSidebar"; }

protected:
    void start() override;

private:
    void slideTo(float y, engine::Ease ease);
};

// The player's profile label: the support id.
class UiUserProfile : public engine::Behaviour {
public:
    engine::Ref<engine::Text> textName;
    void onClickAvatar() {}
    const char* typeName() const override { return "UiUserProfile"; }

protected:
    void start() override;
};

// A small bubble that pops in and out; a request during a move is ignored.
class FloatingMiniPopup : public engine::Behaviour {
public:
    static constexpr float MOVE_SECONDS = 0.3f;
    bool isAnimating = false;
    void show();
    void hide();
    const char* typeName() const override { return "FloatingMiniPopup"; }
};

// A touch that goes down on the object's 2D collider runs onTouchDown. The event system hands a
// press that no UI element takes to the collider under it, seen through the main camera.
class ColliderTouchZone : public engine::Behaviour, public engine::PointerDownHandler {
public:
    std::function<void()> onTouchDown;
    void touchDown() {
        if (onTouchDown) onTouchDown();
    }
    void onPointerDown(engine::PointerEventData&) override { touchDown(); }
    const char* typeName() const override { return "ColliderTouchZone"; }
};

// Opens the publisher's more-games page.
class MetaMoreGame : public engine::Behaviour {
public:
    void onClick();
    const char* typeName() const override { return "MetaMoreGame"; }
};
