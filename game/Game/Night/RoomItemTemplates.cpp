/*
 * Assembles the night's room items, stickers and effects in code and registers a builder for each
 * under its resource path. registerAll fills the registry from the helpers above it: drawn and
 * child make the visible parts, addItemComponent picks the behaviour, and buildItem, buildEffect
 * and stickerFace put the objects together. A built item has no tile or record yet; those arrive
 * through RoomItem::onSpawn.
 */
#include "Game/Night/RoomItemTemplates.h"

#include <string>

#include "Game/Shared/FeedbackTemplates.h"
#include "Game/Shared/HpBarNc.h"
#include "Game/Night/NightSprites.h"
#include "Game/Night/RoomBed.h"
#include "Game/Night/RoomDoor.h"
#include "Game/Night/RoomItem.h"
#include "Game/Night/RoomItemAnimated.h"
#include "Game/Night/Turret.h"
#include "Game/Night/TurretTemplates.h"
#include "Game/Night/VessimCitadelController.h"
#include "Kestrum/UI/ItemNode.h"
#include "Kestrum/UI/PointerClickDispatcher.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "engine/core/Resources.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// Sorting of the room's layers: items over the floor, marks over items, stickers and effects on top.
constexpr int ORDER_ITEM = 10;
constexpr int ORDER_LEVEL_MARK = 11;
constexpr int ORDER_EFFECT = 20;
constexpr int ORDER_STICKER = 30;
constexpr float STICKER_RADIUS = 0.3f;
constexpr engine::Vector3 LEVEL_MARK_OFFSET{0.32f, 0.32f, 0.f};
constexpr engine::Vector3 DOOR_BAR_OFFSET{0.f, 0.45f, 0.f};
constexpr engine::Vector3 STICKER_UPGRADE_OFFSET{0.3f, -0.3f, 0.f};

// A passing effect: it switches itself off after a while, which hands it back to its pool.
class RoomFxLifetime : public engine::Behaviour {
public:
    float seconds = 1.f;
    const char* typeName() const override { return "RoomFxLifetime"; }

protected:
    // The countdown starts on enabling, so an object taken from its pool again gets a fresh one.
    void onEnable() override { startRoutine(hideLater(engine::Ref<RoomFxLifetime>(this), seconds)); }

private:
    static engine::Routine hideLater(engine::Ref<RoomFxLifetime> self, float s) {
        auto wait = engine::seconds(s);
        co_await wait;
        // The effect may have been destroyed during the wait, and the Ref then tests false.
        if (self) self->gameObject()->setActive(false);
    }
};

engine::SpriteRenderer* drawn(engine::GameObject* go, std::string_view sprite, int order) {
    auto* r = go->addComponent<engine::SpriteRenderer>();
    r->setSprite(sprite);
    r->setSortingOrder(order);
    return r;
}

constexpr float BED_AREA_RADIUS = 0.3f;

engine::GameObject* child(engine::GameObject* parent, const char* name, engine::Vector3 at) {
    engine::GameObject* go = engine::GameObject::create(name, parent);
    go->transform()->setLocalPosition(at);
    return go;
}

void reg(std::string_view path, engine::TemplateBuilder builder) {
    engine::Resources::registerTemplate(std::string(path), std::move(builder));
}

// Picks the component that gives the item its behaviour and adds the parts that component relies
// on. A kind without a case of its own becomes a plain RoomItem, which can be placed but has no
// action to show.
RoomItem* addItemComponent(engine::GameObject* root, RoomItemType type, int32_t level) {
    switch (type) {
        case RoomItemType::Bed: {
            // The area a walking survivor touches to lie down.
            auto* area = root->addComponent<engine::CircleCollider2D>();
            area->setRadius(BED_AREA_RADIUS);
            area->setIsTrigger(true);
            return root->addComponent<RoomBed>();
        }
        case RoomItemType::Door: {
            auto* door = root->addComponent<RoomDoor>();
            // If the bar cannot be built, hpBar stays empty and the door still works, only without
            // showing its HP.
            if (engine::GameObject* bar = engine::Resources::instantiate(std::string(FeedbackTemplates::PATH_HP_BAR), root)) {
                bar->transform()->setLocalPosition(DOOR_BAR_OFFSET);
                door->hpBar = bar->getComponent<HpBarNc>();
                bar->setActive(false);  // a full door shows no bar
            }
            return door;
        }
        // The wards that go off play their action.
        case RoomItemType::Siren:
        case RoomItemType::Crucifix: return root->addComponent<RoomItemAnimated>();
        case RoomItemType::Turret: return TurretTemplates::addTurret(root, level);
        default: return root->addComponent<RoomItem>();
    }
}

engine::GameObject* buildItem(engine::GameObject* parent, RoomItemType type, int32_t level) {
    engine::GameObject* root = engine::GameObject::create(std::string(enumName(type)) + " " + std::to_string(level), parent);
    drawn(root, NightSprites::item(type), ORDER_ITEM);
    // Levels count from 0 but marks from 1, so a level 0 item shows mark 1. A kind that cannot be
    // upgraded gets no mark.
    if (VessimCitadelController::isItemUpgradable(type))
        drawn(child(root, "Level", LEVEL_MARK_OFFSET), NightSprites::levelMark(level + 1), ORDER_LEVEL_MARK);
    addItemComponent(root, type, level);
    return root;
}

engine::GameObject* buildEffect(engine::GameObject* parent, const char* name, std::string_view sprite, float lifetime) {
    engine::GameObject* root = engine::GameObject::create(name, parent);
    drawn(root, sprite, ORDER_EFFECT);
    // A lifetime of 0 adds no timer, so such an effect stays until something else switches it off.
    if (lifetime > 0.f) root->addComponent<RoomFxLifetime>()->seconds = lifetime;
    return root;
}

// What a sticker shows and what takes its clicks sit on its one child, so that hiding a sticker
// leaves its own object active and its pool never hands it to a second tile.
engine::GameObject* stickerFace(engine::GameObject* root, engine::Vector3 at) {
    engine::GameObject* face = child(root, RoomItemTemplates::STICKER_FACE, {0.f, 0.f, 0.f});
    auto* collider = face->addComponent<engine::CircleCollider2D>();
    collider->setRadius(STICKER_RADIUS);
    // The face stays at the root's origin, so the click area is shifted to where the icon is
    // drawn. For the upgrade sticker, the circle of radius 0.3 around (0.3, -0.3) covers x from 0
    // to 0.6 and y from -0.6 to 0.
    collider->setOffset({at.x, at.y});
    collider->setIsTrigger(true);
    face->addComponent<PointerClickDispatcher>();
    return face;
}

}  // namespace

void RoomItemTemplates::registerAll() {
    // Doors carry the HP bar from FeedbackTemplates, so it has to be registered before any door is
    // instantiated.
    FeedbackTemplates::registerAll();
    TurretTemplates::registerProjectiles();
    {
        // Value 0 is skipped and Torch is included; a kind numbered after Torch gets no template
        // unless this bound moves.
        for (int32_t t = 1; t < static_cast<int32_t>(RoomItemType::Torch) + 1; ++t) {
            const auto type = static_cast<RoomItemType>(t);
            // A kind without upgrades gets the single level 0 template, an upgradable one
            // MAX_ROOM_ITEM_LEVEL + 1 of them.
            const int32_t maxLevel = VessimCitadelController::isItemUpgradable(type) ? ResourceLoader::MAX_ROOM_ITEM_LEVEL : 0;
            // The builder captures type and level by value because it outlives this loop.
            for (int32_t level = 0; level <= maxLevel; ++level)
                reg(ResourceLoader::pathRoomItemPrefab(type, level),
                    [type, level](engine::GameObject* p) { return buildItem(p, type, level); });
        }
        // The icon is drawn on the face itself, so hiding the face takes away the icon and the
        // click area together.
        reg(PATH_STICKER_BUILD, [](engine::GameObject* p) {
            engine::GameObject* root = engine::GameObject::create("StickerBuild", p);
            drawn(stickerFace(root, {0.f, 0.f, 0.f}), NightSprites::STICKER_BUILD, ORDER_STICKER);
            return root;
        });
        reg(PATH_STICKER_UPGRADE, [](engine::GameObject* p) {
            engine::GameObject* root = engine::GameObject::create("StickerUpgrade", p);
            engine::GameObject* face = stickerFace(root, STICKER_UPGRADE_OFFSET);
            // Both icons share the spot of the click area, and the ItemNode on the root chooses
            // between them.
            engine::GameObject* ready = child(face, "Ready", STICKER_UPGRADE_OFFSET);
            drawn(ready, NightSprites::STICKER_UPGRADE, ORDER_STICKER);
            engine::GameObject* locked = child(face, "Locked", STICKER_UPGRADE_OFFSET);
            drawn(locked, SPRITE_STICKER_UPGRADE_LOCKED, ORDER_STICKER);
            auto* node = root->addComponent<ItemNode>();
            node->itemPositive = ready;
            node->itemNegative = locked;
            // Called once both icons are assigned; a new sticker starts out locked.
            node->setPositive(false);
            return root;
        });
        reg(PATH_MARKER_SHOCK, [](engine::GameObject* p) { return buildEffect(p, "Shock", SPRITE_FX_SHOCK, 0.f); });
        reg(PATH_MARKER_VINE_LOCKING,
            [](engine::GameObject* p) { return buildEffect(p, "VineLocking", SPRITE_FX_VINE_LOCKING, 0.f); });
        reg(PATH_FX_PROTECT, [](engine::GameObject* p) { return buildEffect(p, "Protect", SPRITE_FX_PROTECT, 0.f); });
        reg(PATH_FX_REFRIG, [](engine::GameObject* p) { return buildEffect(p, "Refrig", SPRITE_FX_REFRIG, 0.f); });
        reg(PATH_FX_MIRROR, [](engine::GameObject* p) { return buildEffect(p, "Mirror", SPRITE_FX_MIRROR, 0.f); });
        reg(PATH_FX_POISONED, [](engine::GameObject* p) { return buildEffect(p, "Poisoned", SPRITE_FX_POISONED, 0.f); });
        // The upgrade, door hit and prop repair effects are momentary and carry a lifetime, unlike
        // the markers and door states above.
        reg(PATH_FX_UPGRADE,
            [](engine::GameObject* p) { return buildEffect(p, "Upgrade", SPRITE_FX_UPGRADE, FX_UPGRADE_SECONDS); });
        reg(PATH_FX_DOOR_HIT,
            [](engine::GameObject* p) { return buildEffect(p, "DoorHit", SPRITE_FX_DOOR_HIT, FX_DOOR_HIT_SECONDS); });
        reg(PATH_FX_PROP_REPAIR, [](engine::GameObject* p) {
            return buildEffect(p, "PropRepair", SPRITE_FX_PROP_REPAIR, FX_PROP_REPAIR_SECONDS);
        });
    }
}
