#include "Kestrum/UI/Popup.h"

#include <utility>

#include "Kestrum/UI/BackPressHandler.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/TouchDownOneTime.h"
#include "Kestrum/UI/UiConstants.h"
#include "engine/anim/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

// Runs a stored action after taking it out of its slot: the action may store a new one.
void runOnce(std::function<void()>& slot) {
    if (!slot) return;
    auto action = std::move(slot);
    slot = nullptr;
    action();
}

}  // namespace

void Popup::Open() {
    ++openCount_;
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->turnOnLocalRaycastBlocker();
    if (!hasPrivateBackground) {
        if (!background_ || background_->isDestroying()) {
            createBackground();
        } else {
            // Opened again during its close: the background was fading out and comes back.
            fadeBackground(backgroundColor.a, ANIMATION_DURATION);
        }
    }
    transform()->setAsLastSibling();
    stopAllRoutines();
    startRoutine(callbackPreOpen());
    if (auto* animator = getComponent<engine::Animator>()) {
        animator->play(UiConstants::STATE_OPEN);
    } else {
        openWithoutAnimator();
    }
}

void Popup::Close() {
    isAnimating_ = true;
    if (auto* animator = getComponent<engine::Animator>()) {
        animator->play(UiConstants::STATE_CLOSE);
        if (!hasPrivateBackground) fadeBackground(0.f, BACKGROUND_FADE_OUT);
        startRoutine(closeSequence(ANIMATION_DURATION));
    } else {
        closeWithoutAnimator();
    }
}

void Popup::Close(std::function<void()> onClosed) {
    pendingOnClosed_ = std::move(onClosed);
    Close();
}

std::function<void()> Popup::takePendingOnClosed() {
    auto action = std::move(pendingOnClosed_);
    pendingOnClosed_ = nullptr;
    return action;
}

void Popup::closeWithoutAnimator() { startRoutine(closeSequence(0.f)); }

void Popup::setPopupListener(std::function<void(PopupState)> listener) { popupListener_ = std::move(listener); }

void Popup::setOnClosedListener(std::function<void()> onClosed) { onClosedListener_ = std::move(onClosed); }

bool Popup::onBackPress() {
    Close();
    return BackPressHandler::BACK_PRESS_ENABLED;
}

void Popup::onPopupAction(PopupState) {}

void Popup::onEnable() { BackPressHandler::addListener(this); }

void Popup::onDisable() { BackPressHandler::removeListener(this); }

void Popup::hide() {
    if (destroyOnHide) {
        engine::destroy(gameObject());
    } else {
        gameObject()->setActive(false);
    }
}

void Popup::createBackground() {
    // The background lies on the nearest canvas above the window, over the whole canvas; the
    // window is moved in front of it right after.
    engine::GameObject* host = nullptr;
    if (engine::GameObject* parent = gameObject()->parent()) {
        auto* canvas = parent->getComponentInParent<engine::Canvas>();
        host = canvas ? canvas->gameObject() : parent;
    }
    engine::GameObject* bg = engine::createUiObject(std::string(UiConstants::NAME_POPUP_BACKGROUND), host);
    auto* rt = engine::RectTransform::of(bg);
    rt->setLocalScale({1, 1, 1});
    rt->setAnchors({0, 0}, {1, 1});
    rt->setPivot({0.5f, 0.5f});
    rt->setSizeDelta({0, 0});
    rt->setAnchoredPosition({0, 0});
    auto* image = bg->addComponent<engine::Image>();
    image->setColor(backgroundColor.withAlpha(0.f));
    if (hideOnTouchOut) {
        auto* touch = bg->addComponent<TouchDownOneTime>();
        touch->onTouchDown = [self = engine::Ref<Popup>(this)] {
            if (self) self->Close();
        };
    }
    rt->setAsLastSibling();
    background_ = bg;
    fadeBackground(backgroundColor.a, ANIMATION_DURATION);
}

void Popup::fadeBackground(float alpha, float duration) {
    engine::GameObject* bg = background_.get();
    if (!bg || bg->isDestroying()) return;
    auto* image = bg->getComponent<engine::Image>();
    if (!image) return;
    engine::Tween::kill(image);
    // Unscaled, so that a window opened while the game is paused still dims the screen.
    engine::UiTween::fade(image, alpha, duration).setUpdate(true);
}

engine::Routine Popup::callbackPreOpen() {
    co_await engine::nextFrame();
    isAnimating_ = false;
    if (popupListener_) {
        const auto listener = popupListener_;
        listener(PopupState::PreOpen);
    }
    onPopupAction(PopupState::PreOpen);
}

engine::Routine Popup::closeSequence(float duration) {
    const uint64_t opening = openCount_;
    if (popupListener_) {
        const auto listener = popupListener_;
        listener(PopupState::PreClose);
    }
    onPopupAction(PopupState::PreClose);
    // The wait runs on unscaled time, the clock of the window's animations and background fades: a
    // window closed while the game is paused must not stay up, invisible, taking every tap.
    const double until = engine::Time::unscaledTimeAsDouble() + static_cast<double>(duration);
    engine::WaitUntil closeWait([until] { return engine::Time::unscaledTimeAsDouble() >= until; });
    co_await closeWait;

    if (engine::GameObject* bg = background_.get()) engine::destroy(bg);
    background_ = nullptr;
    // Every action runs once: a reused window must not run an earlier caller's action again. An
    // action that opens this window again ends the sequence: the window stays open, and the
    // actions not run yet wait for its next close.
    runOnce(pendingOnClosed_);
    if (openCount_ != opening) co_return;
    if (popupListener_) {
        auto listener = std::move(popupListener_);
        popupListener_ = nullptr;
        listener(PopupState::Closed);
        if (openCount_ != opening) co_return;
    }
    runOnce(onClosedListener_);
    if (openCount_ != opening) co_return;
    onPopupAction(PopupState::Closed);
    if (openCount_ != opening) co_return;
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->checkToTurnOffLocalRaycastBlocker(gameObject());
    isAnimating_ = false;
    hide();
}
