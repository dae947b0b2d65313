/*
 * Gives each door tile a tagged trigger with a solid block as its child, and keeps the block
 * active exactly while the room is unbroken.
 */
#include "Game/Night/ReaperDoorGuard.h"

#include "Game/Night/Room.h"
#include "Game/Night/RoomTile.h"
#include "Game/Night/VessimMap.h"
#include "Kestrum/Utility/GameConfig.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/BoxCollider2D.h"

void ReaperDoorGuard::guardDoors(VessimMap* map) {
    if (!map) return;
    for (const engine::Ref<Room>& room : map->listRoom) guard(room.get());
}

ReaperDoorGuard* ReaperDoorGuard::guard(Room* room) {
    RoomTile* tile = room ? room->tileDoor.get() : nullptr;
    if (!tile) return nullptr;
    // Inactive children are searched too, so a second call returns the first guard instead of
    // stacking colliders.
    if (auto* existing = tile->gameObject()->getComponentInChildren<ReaperDoorGuard>(true)) return existing;
    engine::GameObject* go = engine::GameObject::create("ReaperDoorGuard", tile->gameObject());
    go->setTag(GameConfig::TAG_DOOR);
    auto* touch = go->addComponent<engine::BoxCollider2D>();
    // 1 + 2 × 0.3 = 1.6 on each side, so a body touches the trigger before the block stops it.
    touch->setSize({1.f + 2.f * TOUCH_MARGIN, 1.f + 2.f * TOUCH_MARGIN});
    touch->setIsTrigger(true);
    engine::GameObject* blockGo = engine::GameObject::create("Block", go);
    blockGo->addComponent<engine::BoxCollider2D>()->setSize({1.f, 1.f});
    auto* guard = go->addComponent<ReaperDoorGuard>();
    guard->room = engine::Ref<Room>(room);
    guard->block = engine::Ref<engine::GameObject>(blockGo);
    return guard;
}

void ReaperDoorGuard::update() {
    const Room* r = room.get();
    engine::GameObject* b = block.get();
    if (!r || !b) return;
    const bool shut = !r->isBroken();
    // Only the child is switched; the trigger and this update stay active.
    if (b->activeSelf() != shut) b->setActive(shut);
}
