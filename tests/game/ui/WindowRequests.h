#pragma once
// What the game asks of the windows whose classes are not built yet: each request by name that
// reaches the global canvas, with what its show operation was handed and the window it opened.
// A plain Popup can stand in for such a window (so that its one-shot closed action runs when a
// test closes it): standIn(name) registers a template for the name, present while it is on.
#include <gtest/gtest.h>

#include <any>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/Popup.h"
#include "Kestrum/UI/UiBuild.h"
#include "Kestrum/UI/UiConstants.h"
#include "Kestrum/UI/UiTemplates.h"
#include "Kestrum/Utility/ResourceLoader.h"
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
        std::any data;
        engine::Ref<Popup> window;
    };

    WindowRequests() {
        token_ = CanvasGlobal::popupRequestedByName().add([this](const CanvasGlobal::PopupRequest& r) {
            requests.push_back({std::string(r.className), r.data, engine::Ref<Popup>(r.window)});
        });
    }
    ~WindowRequests() {
        CanvasGlobal::popupRequestedByName().remove(token_);
        standIns().clear();
    }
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
    // What the latest request for name was handed, as its show operation passes it; a test
    // failure (and a default tuple) when there was no such request or it carried other data.
    template <class... A>
    std::tuple<A...> data(std::string_view name) const {
        const Entry* e = latest(name);
        if (!e) {
            ADD_FAILURE() << "no request for " << name;
            return {};
        }
        if (const auto* d = std::any_cast<std::tuple<A...>>(&e->data)) return *d;
        ADD_FAILURE() << "the request for " << name << " carried other data";
        return {};
    }

    // While on, a plain Popup opens for the window `name`; off, its request opens nothing.
    static void standIn(const std::string& name, bool on = true) {
        const std::string path = ResourceLoader::join(ResourceLoader::FOLDER_POPUP, name);
        if (!engine::Resources::hasTemplate(path)) {
            engine::Resources::registerTemplate(path, [name](engine::GameObject* parent) -> engine::GameObject* {
                if (!standIns().count(name)) return nullptr;
                engine::GameObject* go = UiBuild::element(name, parent, {400, 400});
                go->addComponent<Popup>()->hasPrivateBackground = true;
                return go;
            });
        }
        if (on) {
            standIns().insert(name);
        } else {
            standIns().erase(name);
        }
    }

    std::vector<Entry> requests;

private:
    static std::set<std::string>& standIns() {
        static std::set<std::string> names;
        return names;
    }
    engine::Signal<const CanvasGlobal::PopupRequest&>::Token token_ = 0;
};

}  // namespace windowtest
