#pragma once
// What the game asks of the global canvas: each window requested, by its class name, with the
// window it opened (none when it could not open), in order.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/Popup.h"
#include "Kestrum/UI/UiConstants.h"
#include "Kestrum/UI/UiTemplates.h"
#include "engine/core/Core.h"

namespace windowtest {

// The persistent global canvas, as the first scene places it; the live one when there is one.
inline CanvasGlobal* placeGlobalCanvas() {
    if (CanvasGlobal* live = CanvasGlobal::instance()) return live;
    UiTemplates::registerAll();
    engine::GameObject* go = engine::Resources::instantiate(std::string(UiConstants::PATH_CANVAS_GLOBAL));
    return go ? go->getComponent<CanvasGlobal>() : nullptr;
}

class WindowRequests {
public:
    struct Entry {
        std::string name;
        engine::Ref<Popup> window;
    };

    WindowRequests() {
        token_ = CanvasGlobal::popupRequested().add([this](const CanvasGlobal::PopupRequest& r) {
            requests.push_back({std::string(r.className), engine::Ref<Popup>(r.window)});
        });
    }
    ~WindowRequests() { CanvasGlobal::popupRequested().remove(token_); }
    WindowRequests(const WindowRequests&) = delete;
    WindowRequests& operator=(const WindowRequests&) = delete;

    int count(std::string_view name) const {
        int n = 0;
        for (const Entry& e : requests) n += e.name == name ? 1 : 0;
        return n;
    }
    const Entry* latest(std::string_view name) const {
        for (auto it = requests.rbegin(); it != requests.rend(); ++it)
            if (it->name == name) return &*it;
        return nullptr;
    }
    // The window the latest request for name opened (none when it opened nothing).
    Popup* window(std::string_view name) const {
        const Entry* e = latest(name);
        return e ? e->window.get() : nullptr;
    }

    std::vector<Entry> requests;

private:
    engine::Signal<const CanvasGlobal::PopupRequest&>::Token token_ = 0;
};

}  // namespace windowtest
