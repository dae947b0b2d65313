#include "Kestrum/UI/LoadingScene.h"

#include <functional>

#include "Helper/Device.h"
#include "Helper/GameSetting.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/UiConstants.h"
#include "Kestrum/Utility/DontDestroyOnLoad.h"
#include "Kestrum/Utility/InitScript.h"
#include "Kestrum/Utility/SceneHelper.h"
#include "Kestrum/Utility/SessionRecorder.h"
#include "Kestrum/Utility/SoundManager.h"
#include "Meta/IngamePausingTracker.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/Palette.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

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
        // Until the story window exists the first run goes on to the home scene.
        engine::Log::warning("first run: no story window to show; going on to the home scene");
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
constexpr int kScreenSortingOrder = 1000;  // above every scene canvas while it fades out

engine::RectTransform* place(engine::GameObject* go, engine::Vector2 anchor, engine::Vector2 position,
                             engine::Vector2 size) {
    auto* rt = engine::RectTransform::of(go);
    rt->setAnchors(anchor, anchor);
    rt->setAnchoredPosition(position);
    rt->setSizeDelta(size);
    return rt;
}

engine::GameObject* stretched(engine::GameObject* parent, const std::string& name) {
    auto* go = engine::createUiObject(name, parent);
    auto* rt = engine::RectTransform::of(go);
    rt->setAnchors({0, 0}, {1, 1});
    rt->setSizeDelta({0, 0});
    return go;
}

engine::Text* text(engine::GameObject* parent, const std::string& name, const std::string& content, float size,
                   engine::Color color, engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 box) {
    auto* go = engine::createUiObject(name, parent);
    place(go, anchor, position, box);
    auto* t = go->addComponent<engine::Text>();
    t->setText(content);
    t->setFontSize(size);
    t->setColor(color);
    t->setAlignment(engine::TextAnchor::MiddleCenter);
    t->setWrapping(true);
    t->setRaycastTarget(false);
    return t;
}

engine::Button* button(engine::GameObject* parent, const std::string& name, const std::string& label,
                       const char* sprite, engine::Vector2 position, std::function<void()> onClick) {
    auto* go = engine::createUiObject(name, parent);
    place(go, {0.5f, 0.5f}, position, {300, 100});
    auto* image = go->addComponent<engine::Image>();
    image->setSprite(sprite);
    auto* b = go->addComponent<engine::Button>();
    b->setTargetGraphic(image);
    b->onClick().add(std::move(onClick));
    auto* caption = text(go, "Label", label, 40, engine::Palette::get("text"), {0.5f, 0.5f}, {0, 0}, {300, 100});
    caption->setBold(true);
    return b;
}

// The screen itself: a canvas of its own with the group that fades it, and its three start-up
// objects (title, loading line, consent), inactive until the loading routine brings them in.
engine::CanvasGroup* buildScreen(std::vector<engine::Ref<engine::GameObject>>& objectsToLoad) {
    auto* root = engine::createUiObject("LoadingScreen");
    root->addComponent<engine::Canvas>()->setSortingOrder(kScreenSortingOrder);
    auto* group = root->addComponent<engine::CanvasGroup>();

    auto* background = stretched(root, "Background")->addComponent<engine::Image>();
    background->setColor(engine::Palette::get("background"));

    auto* title = engine::createUiObject("Title", root);
    place(title, {0.5f, 0.5f}, {0, 260}, {1000, 400});
    text(title, "Name", kTitle, 150, engine::Palette::get("selected"), {0.5f, 0.5f}, {0, 60}, {1000, 200})->setBold(true);
    text(title, "Subtitle", kSubtitle, 46, engine::Palette::get("textDim"), {0.5f, 0.5f}, {0, -90}, {1000, 80});

    auto* loading = engine::createUiObject("Loading", root);
    place(loading, {0.5f, 0.f}, {0, 520}, {800, 220});
    auto* icon = engine::createUiObject("Icon", loading);
    place(icon, {0.5f, 0.5f}, {0, 50}, {110, 110});
    icon->addComponent<engine::Image>()->setSprite("UI/Loading");
    text(loading, "Text", kLoading, 48, engine::Palette::get("text"), {0.5f, 0.5f}, {0, -60}, {800, 80});

    auto* consent = engine::createUiObject("Consent", root);
    place(consent, {0.5f, 0.f}, {0, 190}, {960, 260});
    consent->addComponent<engine::Image>()->setSprite("UI/PanelDark");
    text(consent, "Text", kConsent, 34, engine::Palette::get("textDim"), {0.5f, 0.5f}, {0, 60}, {900, 110});
    engine::Ref<engine::GameObject> consentRef(consent);
    auto answered = [consentRef](void (*store)()) {
        return [consentRef, store] {
            store();
            if (consentRef) consentRef->setActive(false);
        };
    };
    button(consent, "ButtonDecline", kDecline, "UI/ButtonGrey", {-170, -60}, answered(&LoadingScene::consentDenied));
    button(consent, "ButtonAgree", kAgree, "UI/ButtonGreen", {170, -60}, answered(&LoadingScene::consentAgreed));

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
    buildPersistentServices();

    auto* loading = engine::GameObject::create("LoadingScene")->addComponent<LoadingScene>();
    loading->rootCanvas = buildScreen(loading->objectsToLoad);
}
