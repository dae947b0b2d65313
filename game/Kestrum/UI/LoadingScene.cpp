#include "Kestrum/UI/LoadingScene.h"

#include <limits>

#include "Helper/Device.h"
#include "Helper/GameSetting.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/UiBuild.h"
#include "Kestrum/UI/UiConstants.h"
#include "Kestrum/Utility/DontDestroyOnLoad.h"
#include "Kestrum/Utility/InitScript.h"
#include "Kestrum/Utility/SceneHelper.h"
#include "Kestrum/Utility/SessionRecorder.h"
#include "Kestrum/Utility/SoundManager.h"
#include "Kestrum/Utility/IngamePausingTracker.h"
#include "PerlixSDK/PerlixSDK.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/Palette.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Canvas.h"

// ---- the component --------------------------------------------------------------------------------

void LoadingScene::awake() {
    // The loading screen covers the first frames of the next scene, so it must survive the load.
    if (engine::CanvasGroup* screen = rootCanvas.get())
        engine::dontDestroyOnLoad(screen->transform()->root()->gameObject());
}

void LoadingScene::start() { startRoutine(loadObjects()); }

float LoadingScene::getLoadingTime() {
    return engine::SystemInfo::platform() == engine::RuntimePlatform::IPhonePlayer ? 10.f : 5.f;
}

engine::Routine LoadingScene::loadObjects() {
    const auto step = engine::seconds(STEP_SECONDS);
    for (const auto& object : objectsToLoad) {
        if (engine::GameObject* go = object.get()) go->setActive(true);
        co_await step;
    }
    float remaining = getLoadingTime();
    while (true) {
        remaining -= engine::Time::deltaTime();
        if (remaining < 0.f) {
            enterGame();
            co_return;
        }
        co_await engine::nextFrame();
    }
}

void LoadingScene::enterGame() {
    Device::setScreenOrientation(Device::designedOrientation);
    if (GameSetting::hasPresentedTutorial()) {
        SceneHelper::loadSceneAsync(SceneHelper::SCENE_HOME);
        return;
    }
    // Stored before the story opens: a player who quits during the story gets the home scene next time.
    GameSetting::setPresentedTutorial();
    CanvasGlobal* canvas = CanvasGlobal::instance();
    Popup* story = canvas ? canvas->showPopupStory() : nullptr;
    if (!story) {
        // A story that cannot be shown (no canvas, no template) must not leave the player on the
        // loading screen.
        engine::Log::error("first run: no story window can be shown; going on to the home scene");
        SceneHelper::loadSceneAsync(SceneHelper::SCENE_HOME);
    }
}

void LoadingScene::consentAgreed() {
    engine::Prefs::setInt(KEY_CONSENT, 1);
    engine::Prefs::save();
}

void LoadingScene::consentDenied() {
    engine::Prefs::setInt(KEY_CONSENT, 0);
    engine::Prefs::save();
}

void LoadingScene::onDestroy() {
    engine::CanvasGroup* screen = rootCanvas.get();
    if (!screen) return;
    engine::Ref<engine::GameObject> screenObject(screen->transform()->root()->gameObject());
    engine::UiTween::fade(screen, 0.f, FADE_OUT_SECONDS).setLink(screenObject.get()).onComplete([screenObject] {
        if (screenObject) engine::destroy(screenObject.get());
    });
}

// ---- the scene ------------------------------------------------------------------------------------

namespace {

constexpr const char* kTitle = "VESSIM";
constexpr const char* kSubtitle = "One night in the haunted citadel";
constexpr const char* kLoading = "Loading...";
constexpr const char* kConsent = "We keep your progress and play statistics on this device only.";
constexpr const char* kAgree = "Agree";
constexpr const char* kDecline = "Decline";

UiBuild::LabelStyle style(float size, engine::Color color, bool bold = false) {
    UiBuild::LabelStyle s;
    s.size = size;
    s.color = color;
    s.bold = bold;
    return s;
}

// Kept across the scene load, the screen is a persistent canvas and so lies above every scene
// canvas. Among the persistent ones it goes just below the global canvas: the windows opened while
// it is up (the intro story of the first run) must be seen over it and take their taps.
int screenSortingOrder() {
    engine::Transform* global = CanvasGlobal::instanceTransform();
    const engine::Canvas* canvas = global ? global->gameObject()->getComponent<engine::Canvas>() : nullptr;
    const int order = canvas ? canvas->sortingOrder() : 0;
    return order > std::numeric_limits<int>::min() ? order - 1 : order;
}

// The screen itself: a canvas of its own with the group that fades it, and its three start-up
// objects (title, loading line, consent), inactive until the loading routine brings them in.
engine::CanvasGroup* buildScreen(std::vector<engine::Ref<engine::GameObject>>& objectsToLoad) {
    // A canvas without camera: it covers the whole screen whatever the next scene's cameras do.
    auto* root = engine::createUiObject("LoadingScreen");
    root->addComponent<engine::Canvas>()->setSortingOrder(screenSortingOrder());
    auto* group = root->addComponent<engine::CanvasGroup>();
    UiBuild::image(UiBuild::stretched("Background", root), "", engine::Palette::get("background"), false);

    auto* title = UiBuild::element("Title", root, {1000, 400}, {0, 260});
    UiBuild::label("Name", title, kTitle, {1000, 200}, {0, 60}, style(150, UiBuild::titleColor(), true));
    UiBuild::label("Subtitle", title, kSubtitle, {1000, 80}, {0, -90}, style(46, UiBuild::textDimColor()));

    auto* loading = UiBuild::element("Loading", root, {800, 100}, {0, 480}, {0.5f, 0.f});
    UiBuild::label("Text", loading, kLoading, {800, 80}, {0, 0}, style(48, UiBuild::textColor()));

    auto* consent = UiBuild::element("Consent", root, {960, 260}, {0, 190}, {0.5f, 0.f});
    UiBuild::image(consent, "UI/PanelDark");
    UiBuild::label("Text", consent, kConsent, {900, 110}, {0, 60}, style(34, UiBuild::textDimColor()))->setWrapping(true);
    engine::Ref<engine::GameObject> consentRef(consent);
    auto answered = [consentRef](void (*store)()) {
        return [consentRef, store] {
            store();
            if (consentRef) consentRef->setActive(false);
        };
    };
    UiBuild::textButton("ButtonDecline", consent, "UI/ButtonGrey", kDecline, {300, 100}, {-170, -60}, 40)
        ->onClick()
        .add(answered(&LoadingScene::consentDenied));
    UiBuild::textButton("ButtonAgree", consent, "UI/ButtonGreen", kAgree, {300, 100}, {170, -60}, 40)
        ->onClick()
        .add(answered(&LoadingScene::consentAgreed));

    for (engine::GameObject* go : {title, loading, consent}) {
        go->setActive(false);
        objectsToLoad.emplace_back(go);
    }
    return group;
}

// Services that live for the whole run beside the start-up root.
void buildPersistentServices() {
    auto* go = engine::GameObject::create("PersistentServices");
    go->addComponent<DontDestroyOnLoad>()->isPersistence = true;
    go->addComponent<SessionRecorder>();
    go->addComponent<IngamePausingTracker>();
}

}  // namespace

void LoadingScene::buildScene() {
    engine::GameObject::create("InitScript")->addComponent<InitScript>();
    if (!engine::Resources::instantiate(std::string(UiConstants::PATH_CANVAS_GLOBAL)))
        engine::Log::error("the loading scene has no global canvas: windows and the scene fade are unavailable");
    SoundManager::build();
    PerlixSDK::build();
    buildPersistentServices();

    auto* loading = engine::GameObject::create("LoadingScene")->addComponent<LoadingScene>();
    loading->rootCanvas = buildScreen(loading->objectsToLoad);
}
