#include "Game/TowerDefense/TdRoomItem.h"

#include <algorithm>

#include "Game/Shared/HpBarNc.h"
#include "Game/TowerDefense/TdConstants.h"
#include "Game/TowerDefense/TdController.h"
#include "Game/TowerDefense/TdPlayer.h"
#include "Game/TowerDefense/TdRoom.h"
#include "Game/TowerDefense/TdRoomTile.h"
#include "Kestrum/Utility/SoundManager.h"

void TdRoomItem::onSpawn(TdRoomTile* tile, TdRoomItemAssetPtr asset) {
    roomTile = tile;
    itemAsset = std::move(asset);
    transform()->setLocalPosition({0, 0, 0});
    transform()->setLocalScale({1, 1, 1});
}

// ---- door ---------------------------------------------------------------------------------------

void TdRoomDoor::onSpawn(TdRoomTile* tile, TdRoomItemAssetPtr asset) {
    TdRoomItem::onSpawn(tile, asset);
    const int64_t value = itemAsset ? itemAsset->effectValue : 0;
    maxHp_ = value;
    changeHp(static_cast<double>(value));
    if (engine::TextRenderer* text = textLv.get()) {
        std::string label(TdConstants::FORMAT_DOOR_LEVEL);
        label.replace(label.find("{0}"), 3, std::to_string((tile ? tile->level : 0) + 1));
        text->setText(label);
    }
}

void TdRoomDoor::changeHp(double amount) {
    hp_ = std::clamp(hp_ + amount, 0.0, static_cast<double>(std::max<int64_t>(0, maxHp_)));
    refreshBar();
}

void TdRoomDoor::refreshBar() {
    if (HpBarNc* bar = hpBar.get()) {
        bar->setValue(hpRate());
        bar->gameObject()->setActive(hp_ < static_cast<double>(maxHp_));
    }
}

void TdRoomDoor::takeDamage(double amount) {
    if (HpBarNc* bar = hpBar.get()) bar->gameObject()->setActive(true);
    changeHp(-amount);
}

void TdRoomDoor::healByRate(double rate) { changeHp(static_cast<double>(maxHp_) * rate); }

void TdRoomDoor::applyDoorHpBuff() {
    const TdPlayer* owner = roomTile ? roomTile->player.get() : nullptr;
    const float buff = owner ? std::max(owner->persistentBuff().doorHp, 0.f) : 0.f;
    const float ratio = hpRate();
    const int64_t value = itemAsset ? itemAsset->effectValue : 0;
    maxHp_ = static_cast<int64_t>((buff + 1.f) * static_cast<float>(value));
    hp_ = static_cast<double>(ratio * static_cast<float>(maxHp_));
    refreshBar();
}

void TdRoomDoor::destroy() {
    if (TdRoomTile* tile = roomTile.get())
        if (TdRoom* room = tile->room.get()) room->onDoorDestroyed();
    stopAllRoutines();
    gameObject()->setActive(false);
    if (SoundManager* sound = SoundManager::instance().get()) sound->playDoorDestroy();
}

// ---- refrigerator -------------------------------------------------------------------------------

void TdRoomRefrig::start() {
    if (engine::GameObject* fx = fxSlow.get()) {
        const TdPlayer* main = TdPlayer::main();
        const float scale = 1.f + (main ? main->persistentBuff().refrigRate : 0.f);
        fx->transform()->setLocalScale({scale, scale, 1});
    }
    startRoutine(pulse(engine::Ref<TdRoomRefrig>(this)));
}

engine::Routine TdRoomRefrig::pulse(engine::Ref<TdRoomRefrig> self) {
    // The field shows for a moment each time, so that every pulse is a fresh touch for the monsters in it.
    constexpr float SHOWN = 1.f;
    while (self) {
        TdController* controller = TdController::instance().get();
        if (!controller) co_return;
        co_await controller->wait(PULSE_SECONDS - SHOWN);
        if (!self) co_return;
        if (engine::GameObject* fx = self->fxSlow.get()) fx->setActive(true);
        controller = TdController::instance().get();
        if (!controller) co_return;
        co_await controller->wait(SHOWN);
        if (!self) co_return;
        if (engine::GameObject* fx = self->fxSlow.get()) fx->setActive(false);
    }
}

// ---- animated building ----------------------------------------------------------------------------

void TdRoomItemSkeleton::showActionAnimation() {
    engine::SkeletonAnimation* skeleton = skeletonAnimation.get();
    if (!skeleton) return;
    skeleton->setAnimation(0, actionAnimationName, false);
    skeleton->addAnimation(0, idleAnimationName, true, 0);
}
