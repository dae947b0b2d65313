#include "engine/input/Input.h"

#include <algorithm>
#include <array>

#include "engine/core/Engine.h"

namespace engine {
namespace {

constexpr size_t kKeyCount = static_cast<size_t>(KeyCode::D) + 1;  // the last key code

struct Fed {
    enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Text };
    Kind kind;
    Vector2 position;
    KeyCode key = KeyCode::None;
    std::string text;
};

struct InputState {
    std::vector<Fed> pending;
    // This frame's view.
    std::vector<PointerEvent> pointerEvents;
    std::vector<KeyCode> keysDown;
    std::string text;
    bool pointerDown = false, pointerUp = false, pointerHeld = false;
    Vector2 pointerPosition;
    std::array<bool, kKeyCount> keyHeld{}, keyWentDown{}, keyWentUp{};
    bool textInput = false;
    bool systemAdded = false;
};

InputState& S() {
    static InputState s;
    return s;
}

size_t index(KeyCode k) { return std::min(static_cast<size_t>(k), kKeyCount - 1); }

// The state lives for one boot; the input phase system is added on first use in each boot.
void ensureSystem() {
    InputState& s = S();
    if (s.systemAdded || !Engine::isBooted()) return;
    s.systemAdded = true;
    Engine::addSystem(Phase::Input, [] { Input::beginFrame(); }, -1000);
    Engine::onShutdown([] { S() = InputState{}; });
}

void feed(Fed f) {
    ensureSystem();
    S().pending.push_back(std::move(f));
}

}  // namespace

void Input::feedPointerDown(Vector2 p) { feed({Fed::Kind::PointerDown, p, KeyCode::None, {}}); }
void Input::feedPointerMove(Vector2 p) { feed({Fed::Kind::PointerMove, p, KeyCode::None, {}}); }
void Input::feedPointerUp(Vector2 p) { feed({Fed::Kind::PointerUp, p, KeyCode::None, {}}); }
void Input::feedKeyDown(KeyCode k) {
    if (k != KeyCode::None) feed({Fed::Kind::KeyDown, {}, k, {}});
}
void Input::feedKeyUp(KeyCode k) {
    if (k != KeyCode::None) feed({Fed::Kind::KeyUp, {}, k, {}});
}
void Input::feedText(std::string_view utf8) {
    if (!utf8.empty()) feed({Fed::Kind::Text, {}, KeyCode::None, std::string(utf8)});
}
void Input::pressBackKey() {
    feedKeyDown(KeyCode::Escape);
    feedKeyUp(KeyCode::Escape);
}

void Input::beginFrame() {
    InputState& s = S();
    s.pointerEvents.clear();
    s.keysDown.clear();
    s.text.clear();
    s.pointerDown = s.pointerUp = false;
    s.keyWentDown.fill(false);
    s.keyWentUp.fill(false);
    std::vector<Fed> events;
    events.swap(s.pending);
    for (Fed& f : events) {
        switch (f.kind) {
            case Fed::Kind::PointerDown:
                if (s.pointerHeld) break;  // single pointer: a second finger is ignored
                s.pointerHeld = true;
                s.pointerDown = true;
                s.pointerPosition = f.position;
                s.pointerEvents.push_back({PointerEvent::Kind::Down, f.position});
                break;
            case Fed::Kind::PointerMove:
                if (f.position == s.pointerPosition) break;
                s.pointerPosition = f.position;
                s.pointerEvents.push_back({PointerEvent::Kind::Move, f.position});
                break;
            case Fed::Kind::PointerUp:
                if (!s.pointerHeld) break;
                if (f.position != s.pointerPosition) {
                    s.pointerPosition = f.position;
                    s.pointerEvents.push_back({PointerEvent::Kind::Move, f.position});
                }
                s.pointerHeld = false;
                s.pointerUp = true;
                s.pointerEvents.push_back({PointerEvent::Kind::Up, f.position});
                break;
            case Fed::Kind::KeyDown: {
                const size_t i = index(f.key);
                s.keysDown.push_back(f.key);
                if (!s.keyHeld[i]) s.keyWentDown[i] = true;  // a held key repeating is not a new press
                s.keyHeld[i] = true;
                break;
            }
            case Fed::Kind::KeyUp: {
                const size_t i = index(f.key);
                if (s.keyHeld[i]) s.keyWentUp[i] = true;
                s.keyHeld[i] = false;
                break;
            }
            case Fed::Kind::Text:
                s.text += f.text;
                break;
        }
    }
}

bool Input::getMouseButtonDown() { return S().pointerDown; }
bool Input::getMouseButtonUp() { return S().pointerUp; }
bool Input::getMouseButton() { return S().pointerHeld; }
Vector2 Input::mousePosition() { return S().pointerPosition; }
bool Input::getKeyDown(KeyCode k) { return k != KeyCode::None && S().keyWentDown[index(k)]; }
bool Input::getKeyUp(KeyCode k) { return k != KeyCode::None && S().keyWentUp[index(k)]; }
bool Input::getKey(KeyCode k) { return k != KeyCode::None && S().keyHeld[index(k)]; }
const std::string& Input::inputString() { return S().text; }
const std::vector<KeyCode>& Input::keysDownThisFrame() { return S().keysDown; }
const std::vector<PointerEvent>& Input::pointerEventsThisFrame() { return S().pointerEvents; }

void Input::setTextInputActive(bool on) {
    ensureSystem();
    S().textInput = on;
}
bool Input::textInputActive() { return S().textInput; }

}  // namespace engine
