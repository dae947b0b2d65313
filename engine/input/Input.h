#pragma once
// What the player does, as the game polls it: one pointer (the mouse, or the first finger), the
// back key and typed text. The app (or a headless test) feeds raw events between frames; they take
// effect at the input phase of the next frame, in the order they were fed, so a scripted run
// repeats exactly. Multi-touch is off: a second press while the pointer is down is ignored.
//
// Screen positions are in screen pixels, origin at the bottom-left corner, y growing upwards.
//
//   Input::feedPointerDown({540, 960});  frames(1);   // the press reaches the UI this frame
//   if (Input::getMouseButtonDown()) ...               // polled during that frame
//   Input::pressBackKey();               frames(1);   // Escape went down (and up) this frame
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Keys the game reads. Escape is the back key: the app maps the device's back button onto it.
// D stays last: the key table is sized by it.
enum class KeyCode { None, Escape, Backspace, Delete, Return, Tab, LeftArrow, RightArrow, Home, End, UpArrow, DownArrow, W, A, S, D };

struct PointerEvent {
    enum class Kind { Down, Move, Up };
    Kind kind = Kind::Move;
    Vector2 position;
};

class Input {
public:
    // ---- Feeding (the app's event loop, headless scripts) ----
    static void feedPointerDown(Vector2 screenPosition);
    static void feedPointerMove(Vector2 screenPosition);
    static void feedPointerUp(Vector2 screenPosition);
    static void feedKeyDown(KeyCode key);
    static void feedKeyUp(KeyCode key);
    // UTF-8 text typed by the user (SDL text input events).
    static void feedText(std::string_view utf8);
    // The back key goes down and up within the next frame.
    static void pressBackKey();

    // ---- Polling, valid during the frame the events took effect ----
    // The primary pointer went down / up this frame, is held, and where it is.
    static bool getMouseButtonDown();
    static bool getMouseButtonUp();
    static bool getMouseButton();
    static Vector2 mousePosition();
    static bool getKeyDown(KeyCode key);
    static bool getKeyUp(KeyCode key);
    static bool getKey(KeyCode key);
    // Escape (or the device's back button) went down this frame.
    static bool backKeyDown() { return getKeyDown(KeyCode::Escape); }
    // Text typed this frame (UTF-8).
    static const std::string& inputString();
    // The keys that went down this frame, in order, repeats included (text editing reads them).
    static const std::vector<KeyCode>& keysDownThisFrame();
    // Pointer events of this frame in the order they happened (the UI event system routes them).
    static const std::vector<PointerEvent>& pointerEventsThisFrame();

    // ---- Text entry ----
    // A focused text field asks for text input; the app starts or stops the platform's text
    // input (and on-screen keyboard) to match.
    static void setTextInputActive(bool on);
    static bool textInputActive();

    // Applies the fed events now; the engine calls it at the start of each frame's input phase.
    static void beginFrame();
};

}  // namespace engine
