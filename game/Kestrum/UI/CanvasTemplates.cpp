// The templates of the persistent global canvas and of a scene's local canvas.
#include <string>

#include "Kestrum/UI/BackPressHandler.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/CanvasLocal.h"
#include "Kestrum/UI/Toast.h"
#include "Kestrum/UI/UiBuild.h"
#include "Kestrum/UI/UiConstants.h"
#include "Kestrum/UI/UiTemplates.h"
#include "Kestrum/Utility/SceneHelper.h"
#include "engine/render/Palette.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace {

// Half the height of the reference canvas in world units: a canvas unit is 0.01 world units, the
// same scale as the sprites' 100 pixels per unit.
constexpr float kUiCameraSize = 9.6f;
constexpr float kUiCameraDepth = 10;  // drawn after the scene's cameras, which clear the frame
constexpr float kCanvasDistance = 10;

Toast* buildToast(engine::GameObject* canvas) {
    engine::GameObject* go = UiBuild::element(std::string(UiConstants::NAME_TOAST), canvas, {840, 130}, {0, 380},
                                              {0.5f, 0.f});
    UiBuild::image(go, "UI/Toast")->setRaycastTarget(false);
    auto* group = go->addComponent<engine::CanvasGroup>();
    group->setAlpha(0);
    group->setBlocksRaycasts(false);  // a message never eats a tap
    group->setInteractable(false);
    UiBuild::LabelStyle style;
    style.size = 42;
    style.color = UiBuild::textColor();
    engine::Text* text = UiBuild::label("Message", go, "", {800, 120}, {0, 0}, style);
    UiBuild::stretch(text->gameObject(), 24);
    auto* toast = go->addComponent<Toast>();
    toast->textMessage = text;
    toast->canvasGroup = group;
    go->setActive(false);
    return toast;
}

engine::GameObject* buildCanvasGlobal(engine::GameObject* parent) {
    engine::GameObject* root = engine::GameObject::create("CanvasGlobal", parent);
    auto* global = root->addComponent<CanvasGlobal>();
    root->addComponent<BackPressHandler>();

    engine::GameObject* cameraGo = engine::GameObject::create(std::string(UiConstants::NAME_UI_CAMERA), root);
    cameraGo->transform()->setLocalPosition({0, 0, -kCanvasDistance});
    auto* camera = cameraGo->addComponent<engine::Camera>();
    camera->setOrthographicSize(kUiCameraSize);
    camera->setCullingMask(0);  // the world is drawn by the scene's cameras
    camera->setDepth(kUiCameraDepth);
    camera->setBackgroundColor(engine::Palette::get("background"));

    engine::GameObject* canvasGo = engine::createUiObject(std::string(UiConstants::NAME_CANVAS), root);
    auto* canvas = canvasGo->addComponent<engine::Canvas>();
    canvas->setWorldCamera(camera);
    canvas->setPlaneDistance(kCanvasDistance);

    engine::GameObject* transition = UiBuild::stretched(std::string(UiConstants::NAME_SCENE_TRANSITION), canvasGo);
    UiBuild::image(transition, "UI/White", engine::Palette::get("black"), false);
    auto* group = transition->addComponent<engine::CanvasGroup>();
    group->setAlpha(0);

    global->canvasCamera = camera;
    global->canvasTransform = canvasGo->transform();
    global->groupSceneTransition = group;
    SceneHelper::setTransitionCover(group);
    global->toast = buildToast(canvasGo);
    return root;
}

engine::GameObject* buildCanvasLocal(engine::GameObject* parent) {
    engine::GameObject* root = engine::createUiObject("CanvasLocal", parent);
    auto* canvas = root->addComponent<engine::Canvas>();
    // The scene's interface is seen through the UI camera, as the global canvas is, so the two
    // share one space.
    if (CanvasGlobal* global = CanvasGlobal::instance())
        if (engine::Camera* camera = global->canvasCamera.get()) {
            canvas->setWorldCamera(camera);
            canvas->setPlaneDistance(kCanvasDistance);
        }
    auto* local = root->addComponent<CanvasLocal>();
    local->canvas = canvas;
    engine::GameObject* blocker = UiBuild::stretched(std::string(UiConstants::NAME_RAYCAST_BLOCKER), root);
    UiBuild::image(blocker, "UI/White", engine::Color::clear(), false);
    local->raycastBlocker = blocker;
    return root;
}

}  // namespace

void UiTemplates::registerCanvasTemplates() {
    engine::Resources::registerTemplate(std::string(UiConstants::PATH_CANVAS_GLOBAL), buildCanvasGlobal);
    engine::Resources::registerTemplate(std::string(UiConstants::PATH_CANVAS_LOCAL), buildCanvasLocal);
}
