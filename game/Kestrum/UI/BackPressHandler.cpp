/*
 * Keeps one list of listeners, shared by all handlers and ordered by registration, and passes a
 * back press to its last entry. The list holds engine references, so entries whose listener is
 * gone are pruned before the list is used. In update a handler first claims the active role, and
 * only the one that holds it reads the key.
 */
#include "Kestrum/UI/BackPressHandler.h"

#include <algorithm>
#include <string>

#include "Kestrum/UI/UiConstants.h"
#include "engine/input/Input.h"

namespace {

std::vector<engine::Ref<BackPressListener>>& list() {
    static std::vector<engine::Ref<BackPressListener>> l;
    return l;
}

// Listeners freed without being disabled (at shutdown) leave empty entries behind.
void prune() {
    std::erase_if(list(), [](const engine::Ref<BackPressListener>& r) { return !r; });
}

engine::Ref<BackPressHandler>& activeHandler() {
    static engine::Ref<BackPressHandler> h;
    return h;
}

}  // namespace

void BackPressHandler::addListener(BackPressListener* listener) {
    if (!listener) return;
    prune();
    auto& l = list();
    // The duplicate check keeps the order stable: adding A, B and then A again leaves A, B, so B
    // is still asked first.
    if (std::find(l.begin(), l.end(), engine::Ref<BackPressListener>(listener)) == l.end()) l.emplace_back(listener);
}

void BackPressHandler::removeListener(BackPressListener* listener) {
    auto& l = list();
    const auto it = std::find_if(l.begin(), l.end(),
                                 [listener](const engine::Ref<BackPressListener>& r) { return r.get() == listener; });
    if (it != l.end()) l.erase(it);
    prune();
}

std::vector<BackPressListener*> BackPressHandler::listeners() {
    prune();
    std::vector<BackPressListener*> out;
    for (const auto& r : list()) out.push_back(r.get());
    return out;
}

BackPressHandler* BackPressHandler::active() { return activeHandler().get(); }

void BackPressHandler::update() {
    auto& current = activeHandler();
    // The role passes on when its holder is gone or being destroyed; the next handler to update
    // takes it and can answer a press in that same frame.
    if (!current || current->isDestroying()) {
        current = this;
    } else if (current.get() != this) {
        // Shared by all handlers, so the warning appears once and not every frame.
        static bool reported = false;
        if (!reported) {
            reported = true;
            engine::Log::warning(std::string(UiConstants::LOG_SECOND_BACK_HANDLER) + gameObject()->name());
        }
        return;
    }
    if (engine::Input::backKeyDown()) handleBackPress();
}

void BackPressHandler::handleBackPress() {
    prune();
    if (list().empty()) return;
    // Only the newest listener is asked. The one that answered true is dropped by identity: its
    // answer may have enabled another window, which must keep its own place.
    const engine::Ref<BackPressListener> asked = list().back();
    // The callback may add or remove listeners and so reallocate the list; asked is therefore a
    // copy, not a reference into it.
    const bool used = asked->onBackPress();
    if (used == BACK_PRESS_ENABLED) removeListener(asked.get());
}
