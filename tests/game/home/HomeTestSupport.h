#pragma once
// What the home-screen tests share: the game's content with the real home scene, booted the way
// the first scene boots it, then the home scene itself on a chosen stage progress; taps through the
// real pointer path; recorders of toasts, lobby HUD notices and gameplay entries.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "App/GameContent.h"
#include "App/HomeScene.h"
#include "Game/Home/MainUIPanel.h"
#include "Game/Home/MetaTutorialLobby.h"
#include "Helper/ClientUser.h"
#include "Helper/GameSetting.h"
#include "Helper/StageHelper.h"
#include "Helper/StaminaHelper.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/LoadingScene.h"
#include "Kestrum/UI/Popup.h"
#include "Kestrum/UI/Toast.h"
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/EventListener.h"
#include "Kestrum/Utility/EventRegister.h"
#include "Kestrum/Utility/GameEvent.h"
#include "Kestrum/Utility/SceneHelper.h"
#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/WindowRequests.h"
#include "support/Headless.h"

namespace hometest {

// Closes every open window on the global canvas, newest first, and lets the closes run.
inline void closeWindows() {
    for (int round = 0; round < 6; ++round) {
        std::vector<Popup*> open;
        if (engine::Transform* canvas = CanvasGlobal::instanceTransform())
            for (Popup* w : canvas->gameObject()->getComponentsInChildren<Popup>())
                if (!w->gameObject()->isDestroying() && w->gameObject()->activeInHierarchy()) open.push_back(w);
        if (open.empty()) return;
        for (auto it = open.rbegin(); it != open.rend(); ++it) (*it)->Close();
        engine::Engine::runSeconds(0.5f);
    }
}

struct HudLog : EventListener<UpdateLobbyHudEvent> {
    std::vector<LobbyHud> heard;
    HudLog() { EventRegister::StartEventListener<UpdateLobbyHudEvent>(this); }
    ~HudLog() override { EventRegister::StopEventListener<UpdateLobbyHudEvent>(this); }
    void OnEvent(UpdateLobbyHudEvent e) override { heard.push_back(e.lobbyHud); }
};

struct EnterLog : EventListener<OnEnterGameplayEvent> {
    int heard = 0;
    EnterLog() { EventRegister::StartEventListener<OnEnterGameplayEvent>(this); }
    ~EnterLog() override { EventRegister::StopEventListener<OnEnterGameplayEvent>(this); }
    void OnEvent(OnEnterGameplayEvent) override { ++heard; }
};

inline engine::Vector2 screenCentre(const engine::GameObject* go) {
    auto* rt = engine::RectTransform::cast(go->transform());
    const engine::Vector3 w = rt->transformPoint(rt->rect().center());
    return engine::Canvas::worldToScreenPoint(engine::Canvas::eventCameraOf(go), w);
}

class HomeTest : public vessim::test::HeadlessTest {
protected:
    void SetUp() override {
        vessim::registerGameContent();
        vessim::registerHomeScene();
        engine::Clock::setLocal(2026, 3, 10, 12);
        ASSERT_TRUE(engine::SceneManager::loadSceneNow(LoadingScene::SCENE_NAME));
        frames(2);
    }

    // The home scene with the given furthest stages (zero-based) and stamina.
    void openHome(int reachedDay = 0, int reachedNight = 0, int stamina = 30) {
        StageHelper::setReached(GameMode::Day, reachedDay);
        StageHelper::setReached(GameMode::Night, reachedNight);
        StaminaHelper::setStamina(stamina);
        GameSetting::setPresentedTutorial();
        if (!firstVisit) {
            // A returning player: no nickname window, no tutorial picker over the lobby.
            if (!ClientUser::hasStoredUserName()) ClientUser::saveUsername("Tester");
            engine::Prefs::setInt(MetaTutorialLobby::KEY_SHOWN, 1);
        }
        ASSERT_TRUE(engine::SceneManager::loadSceneNow(SceneHelper::SCENE_HOME));
        if (onSceneBuilt) onSceneBuilt();
        frames(2);
        seconds(0.4f);  // the loading screen fades out over the lobby
        panel = MainUIPanel::instance();
        ASSERT_NE(panel, nullptr);
    }

    void tap(const engine::GameObject* go) {
        ASSERT_NE(go, nullptr);
        const engine::Vector2 p = screenCentre(go);
        engine::Input::feedPointerDown(p);
        frames(1);
        engine::Input::feedPointerUp(p);
        frames(1);
    }
    static engine::GameObject* find(std::string_view path) {
        engine::GameObject* canvasRoot = engine::GameObject::find("Lobby");
        engine::Transform* t = canvasRoot ? canvasRoot->transform()->find(path) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    std::string toastText() const {
        CanvasGlobal* canvas = CanvasGlobal::instance();
        Toast* toast = canvas ? canvas->toast.get() : nullptr;
        if (!toast || !toast->gameObject()->activeInHierarchy() || !toast->textMessage) return {};
        return toast->textMessage->text();
    }

    MainUIPanel* panel = nullptr;
    bool firstVisit = false;
    // Runs when the home scene is built, before its first frame: what an author places in it.
    std::function<void()> onSceneBuilt;
};

}  // namespace hometest
