#pragma once
// The base of every window. The global canvas activates a window and calls Open; the window then
// dims what lies behind it, plays its open animation, hears the back key, and after Close runs its
// close sequence: PreClose at once, the close wait (0.3 s with an animator, one frame without),
// then the one-shot actions, Closed, and at last the window is destroyed or only deactivated (so
// that the canvas can reuse it). A window keeps one clock, unscaled time: its animations, its
// background fades and its close wait all run while the game is paused.
//
// Phases reach the window's phase listener and its own onPopupAction: PreOpen one frame after
// Open, PreClose when the close starts, Closed when it has ended. Opening a window again while it
// closes cancels the close: the window stays, and its actions keep their values for the next close.
//
// A window class derives from Popup, names itself with `static constexpr std::string_view
// TYPE_NAME = "PopupX"` (its cache key is the qualified name, its template "Popup/PopupX"), and
// overrides only onBackPress, onPopupAction, onEnable and onDisable (the last two call the base).
#include <cstdint>
#include <functional>
#include <string_view>

#include "Kestrum/UI/BackPressListener.h"
#include "engine/core/Core.h"

enum class PopupState : int32_t { None = 0, PreOpen = 1, PreClose = 2, Closed = 3 };

class Popup : public engine::Behaviour, public BackPressListener {
public:
    static constexpr std::string_view TYPE_NAME = "Popup";
    // The background fade-in time and the close wait of animated windows.
    static constexpr float ANIMATION_DURATION = 0.3f;
    // The background fade-out of an animated window's close.
    static constexpr float BACKGROUND_FADE_OUT = 0.2f;

    // ---- Authored on the template ----
    engine::Color backgroundColor{0.f, 0.f, 0.f, 200.f / 255.f};
    // The template brings its own background: no dimming background, so no tap-outside closing.
    bool hasPrivateBackground = false;
    // A tap on the dimming background closes the window.
    bool hideOnTouchOut = false;
    // At the end of the close the object is destroyed; false: only deactivated (and reusable).
    bool destroyOnHide = true;
    // The global canvas places a new copy on every open and does not cache it.
    bool preventCaching = false;

    // ---- Interfaces ----
    // Called by the global canvas after it activated the window.
    virtual void Open();
    void Close();
    // Stores onClosed as the action of this close, run once after the close wait.
    void Close(std::function<void()> onClosed);
    void setPopupListener(std::function<void(PopupState)> listener);
    // A one-shot action run once after the window has closed, then forgotten.
    void setOnClosedListener(std::function<void()> onClosed);
    bool isAnimating() const { return isAnimating_; }
    // Closes the window and takes the key.
    bool onBackPress() override;
    // The phase hook of subclasses; empty here.
    virtual void onPopupAction(PopupState action);

    // The dimming background while the window is open (none with a private background).
    engine::GameObject* background() const { return background_.get(); }

    void onEnable() override;
    void onDisable() override;
    const char* typeName() const override { return "Popup"; }

protected:
    // Takes the action stored by Close(onClosed) out of the window, so that it can run elsewhere.
    std::function<void()> takePendingOnClosed();
    virtual void openWithoutAnimator() {}
    virtual void closeWithoutAnimator();
    // Destroys the window object when destroyOnHide, else deactivates it.
    virtual void hide();

private:
    void createBackground();
    void fadeBackground(float alpha, float duration);
    engine::Routine callbackPreOpen();
    engine::Routine closeSequence(float duration);

    engine::Ref<engine::GameObject> background_;
    std::function<void(PopupState)> popupListener_;
    std::function<void()> onClosedListener_;
    std::function<void()> pendingOnClosed_;
    bool isAnimating_ = false;
    // Counts the openings, so that a close sequence notices an opening made from its own actions.
    uint64_t openCount_ = 0;
};
