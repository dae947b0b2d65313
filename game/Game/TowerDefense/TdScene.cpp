#include "Game/TowerDefense/TdScene.h"

#include "Game/TowerDefense/AssetHolderTd.h"
#include "Game/Shared/FieldFrame.h"
#include "Game/TowerDefense/TdConstants.h"
#include "Game/TowerDefense/TdTemplates.h"
#include "Kestrum/Utility/CameraAreaLimiter.h"
#include "Kestrum/Utility/DragReceiver.h"
#include "Kestrum/Utility/ObjectPoolerInactive.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Palette.h"

namespace {

constexpr float kCameraSize = 9.f;
constexpr const char* kCameraName = "Main Camera";
// The HUD's widgets along the top of the screen, each a child of the HUD's root: the counters, the
// wave timer, the door's bar, the pause button and the repair prop below it. The boss banner and the
// countdown come and go over the field and are left out.
constexpr const char* kTopBand[] = {"MonsterCount", "WaveTimer", "DoorHp", "ButtonPauseTd", "IngameGold", "IngameEnergy", "PropRepair"};

engine::Camera* buildCamera() {
    engine::GameObject* go = engine::GameObject::create(kCameraName);
    go->setTag(engine::Camera::kMainCameraTag);
    go->transform()->setPosition({0, 0, -10});
    auto* camera = go->addComponent<engine::Camera>();
    camera->setOrthographicSize(kCameraSize);
    camera->setBackgroundColor(engine::Palette::get("tdBackground"));
    return camera;
}

// Effects and projectiles switch themselves off when done and are free again once off; markers
// stay with their tile, so their pool hands each out once.
ObjectPooler* pool(engine::GameObject* parent, const std::string& name, std::string_view prefab, int32_t size,
                   bool reuseWhenOff = true) {
    engine::GameObject* go = engine::GameObject::create(name, parent);
    go->setActive(false);
    ObjectPooler* p = reuseWhenOff ? go->addComponent<ObjectPoolerInactive>() : go->addComponent<ObjectPooler>();
    p->prefab = std::string(prefab);
    p->initSize = size;
    go->setActive(true);
    return p;
}

// Dragging the map moves the camera within the map's area.
void buildDragReceiver(TdController* controller) {
    engine::GameObject* go = engine::GameObject::create("DragReceiver");
    auto* box = go->addComponent<engine::BoxCollider2D>();
    box->setIsTrigger(true);
    auto* drag = go->addComponent<DragReceiver>();
    drag->boxCollider2D = box;
    drag->fitColliderToArea(12, 20);
    drag->setListener([](engine::Vector3 pixels) {
        engine::Camera* camera = engine::Camera::main();
        if (!camera || camera->pixelHeight() <= 0) return;
        const float perPixel = 2.f * camera->orthographicSize() / static_cast<float>(camera->pixelHeight());
        engine::Vector3 p = camera->transform()->position();
        engine::Vector2 next{p.x - pixels.x * perPixel, p.y - pixels.y * perPixel};
        if (const auto* limiter = camera->gameObject()->getComponent<CameraAreaLimiter>()) next = limiter->clampPoint(next);
        camera->transform()->setPosition({next.x, next.y, p.z});
    });
    controller->dragReceiver = go;
}

}  // namespace

TdController* TdScene::buildWorld(std::optional<TdMapAsset> map) {
    TdTemplates::registerAll();
    buildCamera();
    engine::GameObject::create("AssetHolderTd")->addComponent<AssetHolderTd>()->loadDefault();

    auto* pathfinder = engine::GameObject::create("Pathfinder")->addComponent<engine::Pathfinder>();
    pathfinder->addGraph(engine::GridGraph());
    engine::GameObject* monsters = engine::GameObject::create("Monsters");
    engine::GameObject* pools = engine::GameObject::create("Pools");

    engine::GameObject* controllerGo = engine::GameObject::create("TdController");
    controllerGo->setActive(false);
    auto* c = controllerGo->addComponent<TdController>();
    c->monsterContainer = monsters->transform();
    c->prefabMonsterPortal = std::string(TdConstants::PATH_MONSTER_PORTAL);
    c->prefabPlayerPortal = std::string(TdConstants::PATH_PLAYER_PORTAL);
    c->pathfinder = pathfinder;
    c->floatGoldPooler = pool(pools, "FloatGold", TdConstants::PATH_FLOAT_GOLD, 8);
    c->floatEnergyPooler = pool(pools, "FloatEnergy", TdConstants::PATH_FLOAT_ENERGY, 4);
    c->placableStickerPooler = pool(pools, "PlacableSticker", TdConstants::PATH_PLACABLE_STICKER, 0, false);
    c->upgradableStickerPooler = pool(pools, "UpgradableSticker", TdConstants::PATH_UPGRADABLE_STICKER, 0, false);
    c->fxMonsterHitPooler = pool(pools, "FxHit", TdConstants::PATH_FX_HIT, 8);
    c->fxUpgradePooler = pool(pools, "FxUpgrade", TdConstants::PATH_FX_UPGRADE, 1);
    c->fxPropRepair = pool(pools, "FxRepair", TdConstants::PATH_FX_REPAIR, 1);
    c->fxStunPooler = pool(pools, "FxStun", TdConstants::PATH_FX_STUN, 4);
    c->fxRefrigPooler = pool(pools, "FxRefrig", TdConstants::PATH_FX_REFRIG, 1);
    c->fxProtectDoorPooler = pool(pools, "FxProtect", TdConstants::PATH_FX_PROTECT, 1);
    c->fxBanishPooler = pool(pools, "FxBanish", TdConstants::PATH_FX_BANISH, 2);
    for (int32_t level = 0; level < TdTemplates::PROJECTILE_LEVELS; ++level)
        c->listTurretProjectilePooler.emplace_back(
            pool(pools, "Projectile" + std::to_string(level), ResourceLoader::pathOf(TdConstants::FOLDER_PROJECTILE, level), 6));
    buildDragReceiver(c);
    c->mapOverride = std::move(map);
    controllerGo->setActive(true);
    return c;
}


void TdScene::frameField(engine::GameObject* hud) {
    // Found by name: while the scene is being built the camera is not yet the main one.
    engine::GameObject* camera = engine::GameObject::find(kCameraName);
    if (!camera || !hud) return;
    auto* frame = camera->getOrAddComponent<FieldFrame>();
    frame->baseSize = kCameraSize;
    frame->holdsPosition = false;  // the player drags the map; the run's intro hands it over at rest
    frame->topBand.clear();
    for (const char* name : kTopBand)
        if (engine::Transform* t = hud->transform()->find(name)) frame->topBand.emplace_back(t->gameObject());
}
