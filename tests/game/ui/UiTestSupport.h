#pragma once
// What the UI framework tests share: a headless run with the global canvas and a scene canvas,
// small demo windows (animated or not, cached or not, one that keeps the back key), a phase
// recorder and taps on elements through the real pointer path.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/CanvasLocal.h"
#include "Kestrum/UI/DialogListener.h"
#include "Kestrum/UI/Popup.h"
#include "Kestrum/UI/UiBuild.h"
#include "Kestrum/UI/UiConstants.h"
#include "Kestrum/UI/UiTemplates.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiActions.h"
#include "support/Headless.h"

// Reaches the canvas's private open operation and cache, as the show operations do.
struct CanvasGlobalTestAccess {
    template <class T>
    static T* open(CanvasGlobal& canvas, CanvasGlobal::CustomId id = std::nullopt, engine::Transform* parent = nullptr) {
        return canvas.openPopup<T>(id, parent);
    }
    static std::shared_ptr<DialogListener> openDialog(CanvasGlobal& canvas, std::string_view id) {
        return canvas.openDialog(id, "Title", "Content", "OK", std::nullopt);
    }
    static size_t cacheSize(const CanvasGlobal& canvas) { return canvas.popupCache.size(); }
    static bool cached(const CanvasGlobal& canvas, const std::string& key) { return canvas.popupCache.count(key) > 0; }
};

namespace uitest {

using PhaseLog = std::shared_ptr<std::vector<std::string>>;

inline std::string phaseName(PopupState s) {
    switch (s) {
        case PopupState::None: return "None";
        case PopupState::PreOpen: return "PreOpen";
        case PopupState::PreClose: return "PreClose";
        case PopupState::Closed: return "Closed";
    }
    return "?";
}

// A demo window that records the phases its own hook hears ("<name>:<phase>").
class DemoWindow : public Popup {
public:
    PhaseLog log = std::make_shared<std::vector<std::string>>();
    bool keepsBackKey = false;
    void onPopupAction(PopupState action) override { log->push_back(gameObject()->name() + ":" + phaseName(action)); }
    bool onBackPress() override {
        if (keepsBackKey) return false;
        return Popup::onBackPress();
    }
};

// One class per demo window, each with its own template "Popup/<TYPE_NAME>".
class PopupDemoA : public DemoWindow {
public:
    static constexpr std::string_view TYPE_NAME = "PopupDemoA";
};
class PopupDemoB : public DemoWindow {
public:
    static constexpr std::string_view TYPE_NAME = "PopupDemoB";
};
class PopupDemoPlain : public DemoWindow {
public:
    static constexpr std::string_view TYPE_NAME = "PopupDemoPlain";
};
class PopupDemoNoCache : public DemoWindow {
public:
    static constexpr std::string_view TYPE_NAME = "PopupDemoNoCache";
};
class PopupDemoTapOut : public DemoWindow {
public:
    static constexpr std::string_view TYPE_NAME = "PopupDemoTapOut";
};
class PopupDemoKeeper : public DemoWindow {
public:
    static constexpr std::string_view TYPE_NAME = "PopupDemoKeeper";
};

struct DemoConfig {
    bool animated = true;
    bool destroyOnHide = false;
    bool preventCaching = false;
    bool hideOnTouchOut = false;
    bool keepsBackKey = false;
};

// A rounded panel with a title and a close button (bound to the "Popup.Close" action).
template <class T>
void registerDemoWindow(DemoConfig config) {
    engine::Resources::registerTemplate(ResourceLoader::join(ResourceLoader::FOLDER_POPUP, T::TYPE_NAME),
                                        [config](engine::GameObject* parent) {
        engine::GameObject* root = UiBuild::element(std::string(T::TYPE_NAME), parent, {800, 900});
        UiBuild::image(root, "UI/Panel");
        root->addComponent<engine::CanvasGroup>();
        T* window = root->addComponent<T>();
        window->destroyOnHide = config.destroyOnHide;
        window->preventCaching = config.preventCaching;
        window->hideOnTouchOut = config.hideOnTouchOut;
        window->keepsBackKey = config.keepsBackKey;
        if (config.animated)
            root->addComponent<engine::Animator>()->setController(std::string(UiConstants::PATH_ANIMATOR_POPUP));
        UiBuild::LabelStyle style;
        style.size = 60;
        style.bold = true;
        style.color = UiBuild::titleColor();
        UiBuild::label("Title", root, std::string(T::TYPE_NAME), {700, 100}, {0, 360}, style);
        ButtonText* close = UiBuild::textButton("Close", root, "UI/ButtonRed", "Close", {320, 120}, {0, -340});
        engine::bindClick(close, {std::string(UiConstants::ACTION_POPUP_CLOSE), ""});
        return root;
    });
}

inline void registerDemoWindows() {
    static bool done = false;
    if (done) return;
    done = true;
    registerDemoWindow<PopupDemoA>({});
    registerDemoWindow<PopupDemoB>({});
    registerDemoWindow<PopupDemoPlain>({.animated = false, .destroyOnHide = true});
    registerDemoWindow<PopupDemoNoCache>({.animated = false, .destroyOnHide = true, .preventCaching = true});
    registerDemoWindow<PopupDemoTapOut>({.animated = false, .hideOnTouchOut = true});
    registerDemoWindow<PopupDemoKeeper>({.animated = false, .keepsBackKey = true});
}

// The screen point at the centre of an element, through its canvas's camera.
inline engine::Vector2 screenCentre(const engine::GameObject* go) {
    auto* rt = engine::RectTransform::cast(go->transform());
    const engine::Vector3 w = rt->transformPoint(rt->rect().center());
    return engine::Canvas::worldToScreenPoint(engine::Canvas::eventCameraOf(go), w);
}

// The headless run of every UI test: the global canvas and a scene canvas are up and started.
class UiTest : public vessim::test::HeadlessTest {
protected:
    void SetUp() override {
        UiTemplates::registerAll();
        registerDemoWindows();
        global = engine::Resources::instantiate(std::string(UiConstants::PATH_CANVAS_GLOBAL))->getComponent<CanvasGlobal>();
        local = engine::Resources::instantiate(std::string(UiConstants::PATH_CANVAS_LOCAL))->getComponent<CanvasLocal>();
        frames(1);
    }

    template <class T>
    T* open() {
        return CanvasGlobalTestAccess::open<T>(*global);
    }
    bool blockerShown() const { return local->raycastBlocker->activeSelf(); }
    void backKey() {
        engine::Input::pressBackKey();
        frames(1);
    }
    void tap(engine::Vector2 p) {
        engine::Input::feedPointerDown(p);
        frames(1);
        engine::Input::feedPointerUp(p);
        frames(1);
    }
    void tap(const engine::GameObject* go) { tap(screenCentre(go)); }
    // A child found by path below a window's object.
    static engine::GameObject* part(const engine::Component* window, std::string_view path) {
        engine::Transform* t = window->transform()->find(path);
        return t ? t->gameObject() : nullptr;
    }

    CanvasGlobal* global = nullptr;
    CanvasLocal* local = nullptr;
};

}  // namespace uitest
