#pragma once
// A headless run with the start-up root (delayed calls run on it), the global canvas, a scene
// canvas and the templates of the counters, icons and reward windows.
#include <string>

#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/CanvasLocal.h"
#include "Kestrum/UI/ResourceTemplates.h"
#include "Kestrum/UI/UiConstants.h"
#include "Kestrum/UI/UiTemplates.h"
#include "Kestrum/Utility/InitScript.h"
#include "Popup/PopupClaimReward.h"
#include "support/Headless.h"

namespace uifwtest {

inline void registerTemplatesOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    UiTemplates::registerAll();
    ResourceTemplates::registerAll();
    PopupClaimReward::registerTemplate();
}

class CanvasTest : public vessim::test::HeadlessTest {
protected:
    void SetUp() override {
        registerTemplatesOnce();
        engine::GameObject::create("InitScript")->addComponent<InitScript>();
        global = engine::Resources::instantiate(std::string(UiConstants::PATH_CANVAS_GLOBAL))->getComponent<CanvasGlobal>();
        local = engine::Resources::instantiate(std::string(UiConstants::PATH_CANVAS_LOCAL))->getComponent<CanvasLocal>();
        frames(1);
    }
    // A copy of a template placed on the scene canvas.
    engine::GameObject* place(std::string_view path) {
        return engine::Resources::instantiate(std::string(path), local->canvas->gameObject());
    }

    CanvasGlobal* global = nullptr;
    CanvasLocal* local = nullptr;
};

}  // namespace uifwtest
