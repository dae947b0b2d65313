#pragma once
// The first scene's screen: it brings the scene's start-up objects to life one after another
// (STEP_SECONDS apart), lets the start-up settle for the loading time, then leaves. Every run after
// the first loads the home scene in the background; the very first run stores the first-run flag
// and opens the intro story window, which enters the first night. The loading screen survives the
// next scene load and fades out over it when this component goes; the windows of the global
// canvas always lie above it.
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/CanvasGroup.h"

class LoadingScene : public engine::Behaviour {
public:
    static constexpr const char* SCENE_NAME = "Loading";
    static constexpr float STEP_SECONDS = 0.1f;
    static constexpr float FADE_OUT_SECONDS = 0.3f;
    // The stored consent: 1 agreed, 0 denied.
    static constexpr const char* KEY_CONSENT = "loading_consent";

    // ---- Set by the scene ----
    engine::Ref<engine::CanvasGroup> rootCanvas;
    std::vector<engine::Ref<engine::GameObject>> objectsToLoad;

    // 10 s on the iPhone player, 5 s everywhere else.
    static float getLoadingTime();
    void enterGame();
    // Bound to the consent controls: store the answer and save at once.
    static void consentAgreed();
    static void consentDenied();
    static void onClickButtonAgreePrivacy() {}

    // The whole first scene: the start-up root, the global canvas, the sound manager, the persistent
    // services and the loading screen with its start-up objects.
    static void buildScene();

    const char* typeName() const override { return "LoadingScene"; }

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    engine::Routine loadObjects();
};
