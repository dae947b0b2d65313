#include "engine/input/SdlInput.h"

#include "engine/input/Input.h"
#include "engine/render/SdlEvents.h"

namespace engine {
namespace {

Vector2 toScreen(int x, int y) { return render::windowToScreen(static_cast<float>(x), static_cast<float>(y)); }

KeyCode keyOf(const SDL_KeyboardEvent& k) {
    if (k.keysym.scancode == SDL_SCANCODE_AC_BACK) return KeyCode::Escape;
    switch (k.keysym.sym) {
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_w: return KeyCode::W;
        case SDLK_a: return KeyCode::A;
        case SDLK_s: return KeyCode::S;
        case SDLK_d: return KeyCode::D;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        default: return KeyCode::None;
    }
}

}  // namespace

bool feedSdlEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button != SDL_BUTTON_LEFT) return false;
            Input::feedPointerDown(toScreen(e.button.x, e.button.y));
            return true;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT) return false;
            Input::feedPointerUp(toScreen(e.button.x, e.button.y));
            return true;
        case SDL_MOUSEMOTION:
            Input::feedPointerMove(toScreen(e.motion.x, e.motion.y));
            return true;
        case SDL_KEYDOWN: {
            const KeyCode k = keyOf(e.key);
            if (k == KeyCode::None) return false;
            // Held keys repeat for editing, never for the back key.
            if (e.key.repeat && k == KeyCode::Escape) return true;
            Input::feedKeyDown(k);
            return true;
        }
        case SDL_KEYUP: {
            const KeyCode k = keyOf(e.key);
            if (k == KeyCode::None) return false;
            Input::feedKeyUp(k);
            return true;
        }
        case SDL_TEXTINPUT:
            Input::feedText(e.text.text);
            return true;
        default:
            return false;
    }
}

void syncSdlTextInput() {
    const bool want = Input::textInputActive();
    if (want != (SDL_IsTextInputActive() == SDL_TRUE)) {
        if (want) SDL_StartTextInput();
        else SDL_StopTextInput();
    }
}

}  // namespace engine
