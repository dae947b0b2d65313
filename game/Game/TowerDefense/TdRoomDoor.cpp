/*
 * Keeps the door's hit points between 0 and a maximum taken from its record. Damage and healing
 * both go through changeHp, which clamps the value and updates the bar. Reaching 0 does not break
 * the door here: the caller decides that and calls destroy, which passes the news to the room.
 */
#include "Game/TowerDefense/TdRoomDoor.h"

#include <algorithm>
#include <string>

#include "Game/Shared/HpBarNc.h"
#include "Game/TowerDefense/TdConstants.h"
#include "Game/TowerDefense/TdPlayer.h"
#include "Game/TowerDefense/TdRoom.h"
#include "Game/TowerDefense/TdRoomTile.h"
#include "Kestrum/Utility/SoundManager.h"

void TdRoomDoor::onSpawn(TdRoomTile* tile, TdRoomItemAssetPtr asset) {
    TdRoomItem::onSpawn(tile, asset);
    const int64_t value = itemAsset ? itemAsset->effectValue : 0;
    // The maximum must be set before changeHp, which clamps against it; a fresh door starts at 0
    // and is filled by this call.
    maxHp_ = value;
    changeHp(static_cast<double>(value));
    if (engine::TextRenderer* text = textLv.get()) {
        std::string label(TdConstants::FORMAT_DOOR_LEVEL);
        // Levels count from 0 but are shown from 1. The format must contain {0}, or replace throws
        // std::out_of_range.
        label.replace(label.find("{0}"), 3, std::to_string((tile ? tile->level : 0) + 1));
        text->setText(label);
    }
}

// With 80 of 100 hit points, +50 gives 100 and -200 gives 0. The inner max keeps the upper bound
// from falling below the lower one, which std::clamp requires.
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

// The rate is a share of the maximum, not of what is left: 0.5 on a maximum of 200 adds 100.
void TdRoomDoor::healByRate(double rate) { changeHp(static_cast<double>(maxHp_) * rate); }

void TdRoomDoor::applyDoorHpBuff() {
    const TdPlayer* owner = roomTile ? roomTile->player.get() : nullptr;
    const float buff = owner ? std::max(owner->persistentBuff().doorHp, 0.f) : 0.f;
    // Taken before the maximum changes. A door at 100 of 200 with a bonus of 0.25 becomes 125 of
    // 250. The maximum is computed from the record, so repeated calls do not compound the bonus.
    const float ratio = hpRate();
    const int64_t value = itemAsset ? itemAsset->effectValue : 0;
    maxHp_ = static_cast<int64_t>((buff + 1.f) * static_cast<float>(value));
    hp_ = static_cast<double>(ratio * static_cast<float>(maxHp_));
    refreshBar();
}

void TdRoomDoor::destroy() {
    // The room is told first, while the door is still active; the door object is then hidden, not
    // deleted.
    if (TdRoomTile* tile = roomTile.get())
        if (TdRoom* room = tile->room.get()) room->onDoorDestroyed();
    stopAllRoutines();
    gameObject()->setActive(false);
    if (SoundManager* sound = SoundManager::instance().get()) sound->playDoorDestroy();
}
