#include <string>
#include <string_view>

#include "App/ModeScenes.h"
#include "App/NightHud.h"
#include "Game/Night/AssetHolderVc.h"
#include "Game/Shared/FeedbackTemplates.h"
#include "Game/Night/RoomItemTemplates.h"
#include "Game/Night/SurvivorTemplates.h"
#include "Game/Night/TutorialVessimMeta.h"
#include "Game/Night/VessimCitadelController.h"
#include "Game/Night/VessimCitadelSettings.h"
#include "Kestrum/Utility/CameraAreaLimiter.h"
#include "Kestrum/Utility/CameraDragHandler.h"
#include "Kestrum/Utility/DragReceiver.h"
#include "Kestrum/Utility/ObjectPooler.h"
#include "Kestrum/Utility/ObjectPoolerInactive.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "Kestrum/Utility/SceneHelper.h"
#include "App/TutorialTemplates.h"
#include "engine/core/Resources.h"
#include "engine/path/Pathfinder.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Palette.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "Kestrum/UI/UiBuild.h"

namespace vessim {
namespace {

// The world's view: 12 cells high. Within its limits (half the map less 5 cells up and down) the
// camera then shows at most a cell beyond the building's top or bottom.
constexpr float CAMERA_SIZE = 6.f;
constexpr float CAMERA_Z = -10.f;
// The overlays cover any map with room to spare around it.
constexpr float OVERLAY_SIDE = 80.f;
constexpr int ORDER_DARKNESS = 500;
constexpr int ORDER_DAWN_LIGHT = 510;
// The stick takes touches on the lower half of the screen; its base follows the finger.
constexpr float STICK_AREA_HEIGHT = 960.f;
constexpr engine::Vector2 STICK_BASE_SIZE{300.f, 300.f};
constexpr engine::Vector2 STICK_KNOB_SIZE{130.f, 130.f};
constexpr float STICK_DEAD_ZONE = 0.1f;
// Turret projectiles are looked up level by level from 0 until a level has no template.
constexpr int32_t MAX_TURRET_PROJECTILE_LEVEL = 30;

constexpr std::string_view SPRITE_DARKNESS = "night/map/darkness";
constexpr std::string_view SPRITE_DAWN_LIGHT = "night/map/dawnLight";
constexpr std::string_view SPRITE_STICK_BASE = "UI/Joystick/Base";
constexpr std::string_view SPRITE_STICK_KNOB = "UI/Joystick/Knob";
constexpr std::string_view SPRITE_BOSS_BLOOD = "night/fx/bossBlood";
constexpr std::string_view SPRITE_PROJECTILE = "night/fx/projectile";
// The night's own effects that no other template covers.
constexpr std::string_view PATH_FX_BOSS_BLOOD = "NightFx/BossBlood";
constexpr std::string_view PATH_PROJECTILE = "NightFx/Projectile";

// How long a monster's blood splash stays before it goes back to its pool.
constexpr float BLOOD_SECONDS = 0.5f;

// A splash that switches itself off after a while, which hands it back to its pool.
class PassingSplash : public engine::Behaviour {
public:
    float seconds = BLOOD_SECONDS;
    const char* typeName() const override { return "PassingSplash"; }

protected:
    void onEnable() override { startRoutine(hideLater(engine::Ref<PassingSplash>(this), seconds)); }

private:
    static engine::Routine hideLater(engine::Ref<PassingSplash> self, float s) {
        auto wait = engine::seconds(s);
        co_await wait;
        if (self) self->gameObject()->setActive(false);
    }
};

engine::GameObject* sprite(const std::string& name, std::string_view spriteName, float side, int order) {
    engine::GameObject* go = engine::GameObject::create(name);
    go->transform()->setLocalScale({side, side, 1.f});
    auto* renderer = go->addComponent<engine::SpriteRenderer>();
    renderer->setSprite(spriteName);
    renderer->setSortingOrder(order);
    return go;
}

void registerOwnTemplates() {
    static bool done = false;
    if (done) return;
    done = true;
    auto plain = [](std::string_view name, std::string_view spriteName) {
        return [name, spriteName](engine::GameObject* parent) {
            engine::GameObject* go = engine::GameObject::create(std::string(name), parent);
            go->addComponent<engine::SpriteRenderer>()->setSprite(spriteName);
            return go;
        };
    };
    engine::Resources::registerTemplate(std::string(PATH_FX_BOSS_BLOOD), [](engine::GameObject* parent) {
        engine::GameObject* go = engine::GameObject::create("BossBlood", parent);
        go->addComponent<engine::SpriteRenderer>()->setSprite(SPRITE_BOSS_BLOOD);
        go->addComponent<PassingSplash>();
        return go;
    });
    engine::Resources::registerTemplate(std::string(PATH_PROJECTILE), plain("Projectile", SPRITE_PROJECTILE));
}

// A pool of inactive copies of `path`; none when the template is not registered.
engine::Ref<ObjectPoolerInactive> pool(engine::GameObject* parent, std::string_view path) {
    const std::string p(path);
    if (!engine::Resources::hasTemplate(p)) {
        engine::Log::warning("night scene: no template '" + p + "'; its pool is left out");
        return nullptr;
    }
    engine::GameObject* go = engine::GameObject::create("Pool " + p, parent);
    auto* pooler = go->addComponent<ObjectPoolerInactive>();
    pooler->prefab = p;
    return pooler;
}

void buildPools(VessimCitadelController* night) {
    engine::GameObject* root = engine::GameObject::create("Pools");
    night->floatGoldPooler = pool(root, FeedbackTemplates::PATH_COLLECTING_GOLD);
    night->floatEnergyPooler = pool(root, FeedbackTemplates::PATH_COLLECTING_ENERGY);
    night->placableStickerPooler = pool(root, RoomItemTemplates::PATH_STICKER_BUILD);
    night->upgradableStickerPooler = pool(root, RoomItemTemplates::PATH_STICKER_UPGRADE);
    night->projectilePooler = pool(root, PATH_PROJECTILE);
    for (int32_t level = 0; level <= MAX_TURRET_PROJECTILE_LEVEL; ++level) {
        const std::string path = ResourceLoader::pathOf(ResourceLoader::FOLDER_TURRET_PROJECTILE, level);
        if (!engine::Resources::hasTemplate(path)) {
            if (level > 0) break;  // level 0 may be unused
            night->listTurretProjectilePooler.emplace_back();
            continue;
        }
        night->listTurretProjectilePooler.push_back(pool(root, path));
    }
    night->fxDoorHitPooler = pool(root, RoomItemTemplates::PATH_FX_DOOR_HIT);
    night->fxBossBloodPooler = pool(root, PATH_FX_BOSS_BLOOD);
    night->fxUpgradePooler = pool(root, RoomItemTemplates::PATH_FX_UPGRADE);
    night->fxPropRepair = pool(root, RoomItemTemplates::PATH_FX_PROP_REPAIR);
    night->fxRefrigPooler = pool(root, RoomItemTemplates::PATH_FX_REFRIG);
    night->fxMirrorPooler = pool(root, RoomItemTemplates::PATH_FX_MIRROR);
    night->fxDoorPoisonedPooler = pool(root, RoomItemTemplates::PATH_FX_POISONED);
    night->fxProtectDoorPooler = pool(root, RoomItemTemplates::PATH_FX_PROTECT);
    night->fxStunPooler = pool(root, RoomItemTemplates::PATH_MARKER_SHOCK);
    night->fxVineLockingPooler = pool(root, RoomItemTemplates::PATH_MARKER_VINE_LOCKING);
}

// The main camera with its limits and drag handler, and the full-screen receiver of its drags.
DragReceiver* buildCameraRig() {
    engine::GameObject* cameraGo = engine::GameObject::create("Main Camera");
    cameraGo->setTag(engine::Camera::kMainCameraTag);
    cameraGo->transform()->setPosition({0.f, 0.f, CAMERA_Z});
    auto* camera = cameraGo->addComponent<engine::Camera>();
    camera->setOrthographicSize(CAMERA_SIZE);
    camera->setBackgroundColor(engine::Palette::get("nightBuilding"));
    cameraGo->addComponent<CameraAreaLimiter>();

    engine::GameObject* receiverGo = engine::GameObject::create("DragReceiver");
    auto* receiver = receiverGo->addComponent<DragReceiver>();
    auto* area = receiverGo->addComponent<engine::BoxCollider2D>();
    area->setIsTrigger(true);
    receiver->boxCollider2D = area;
    receiverGo->setActive(false);  // the controller switches it with the stick
    cameraGo->addComponent<CameraDragHandler>()->dragReceiver = receiver;
    return receiver;
}

// The floating stick on the lower half of the scene's canvas, hidden until it steers.
engine::Joystick* buildJoystick(engine::GameObject* canvas) {
    engine::GameObject* area = UiBuild::element("Joystick", canvas, {0.f, STICK_AREA_HEIGHT}, {0.f, 0.f}, {0.5f, 0.f});
    auto* rect = engine::RectTransform::of(area);
    rect->setAnchorMin({0.f, 0.f});
    rect->setAnchorMax({1.f, 0.f});
    rect->setPivot({0.5f, 0.f});
    // The area takes the touches without drawing anything.
    UiBuild::image(area, "UI/White", engine::Color{1.f, 1.f, 1.f, 0.f}, false);
    engine::GameObject* base = UiBuild::element("Base", area, STICK_BASE_SIZE);
    UiBuild::image(base, SPRITE_STICK_BASE, engine::Color::white(), false)->setRaycastTarget(false);
    engine::GameObject* knob = UiBuild::element("Knob", base, STICK_KNOB_SIZE);
    UiBuild::image(knob, SPRITE_STICK_KNOB, engine::Color::white(), false)->setRaycastTarget(false);
    auto* stick = area->addComponent<engine::Joystick>();
    stick->setBackground(engine::RectTransform::of(base));
    stick->setHandle(engine::RectTransform::of(knob));
    stick->setDeadZone(STICK_DEAD_ZONE);
    stick->setFloating(true);
    area->setActive(false);
    return stick;
}

// The night: its item records, the camera rig, the path grid, the stick, the darkness and the dawn
// light, the shared pools, and the controller that loads the map and holds them all. Opened without
// an entry point (--scene GameNight), the night is the first survival stage with the current hero.
void buildNight() {
    engine::Engine::BuildScope build;
    FeedbackTemplates::registerAll();
    RoomItemTemplates::registerAll();
    SurvivorTemplates::registerAll();
    registerOwnTemplates();
    VessimCitadelController::applyEntryDefaults();
    engine::GameObject::create("AssetHolderVc")->addComponent<AssetHolderVc>();

    DragReceiver* receiver = buildCameraRig();
    auto* pathfinder = engine::GameObject::create("Pathfinder")->addComponent<engine::Pathfinder>();
    pathfinder->graphs().emplace_back();
    engine::GameObject* canvas = buildSceneCanvas();
    engine::Joystick* stick = buildJoystick(canvas);
    engine::GameObject* darkness = sprite("DarknessEnv", SPRITE_DARKNESS, OVERLAY_SIDE, ORDER_DARKNESS);
    engine::GameObject* dawn = sprite("FxDawnLight", SPRITE_DAWN_LIGHT, OVERLAY_SIDE, ORDER_DAWN_LIGHT);
    dawn->setActive(false);

    const auto settings = ResourceLoader::loadValid<VessimCitadelSettings>(VessimCitadelSettings::PATH);
    auto* night = engine::GameObject::create("VessimCitadelController")
                      ->addComponent<VessimCitadelController>(settings.value_or(VessimCitadelSettings{}));
    night->pathfinder = pathfinder;
    night->joystick = stick;
    night->dragReceiver = receiver;
    night->darknessEnv = darkness;
    night->fxDawnLight = dawn;
    buildPools(night);
    buildNightHud(night, canvas);
    // A new player's first night: the overlay holds the night's start until it is tapped through,
    // and the hint line walks through the first building tasks (it leaves other modes by itself).
    TutorialTemplates::registerNight();
    night->gameObject()->addComponent<TutorialVessimMeta>();
    engine::Resources::instantiate(std::string(FeedbackTemplates::PATH_NOVICE_GUIDE), canvas);
    buildSceneMusic({"musicNight"});
}

}  // namespace

void registerNightScene() {
    engine::SceneManager::registerScene(SceneHelper::SCENE_GAME_NIGHT, buildNight);
}

}  // namespace vessim
