/*
 * Keeps a door's HP and decides what a hit does to it. A hit is first reduced, then lowers the HP,
 * destroys the door or opens a revive offer that pauses the night until it is answered. HP changes
 * end in showHp, so the bar follows them. While revivePending_ is set, a hit can neither open a
 * second offer nor destroy the door, and an answer that comes without it does nothing.
 */
#include "Game/RoomDoor.h"

#include <algorithm>
#include <cmath>

#include "Game/HpBarNc.h"
#include "Game/Room.h"
#include "Game/VessimCitadelController.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/Utility/SoundManager.h"
#include "Popup/PopupReviveDoor.h"

void RoomDoor::onSpawn(Room* room, RoomItemAssetPtr asset) {
    room_ = engine::Ref<Room>(room);
    itemAsset_ = std::move(asset);
    // The maximum is set before the fill below, since changeHp clamps to it; a missing asset gives
    // a door of 0 HP.
    maxHp_ = itemAsset_ ? itemAsset_->effectValue : 0;
    hp_ = 0;
    damageReduction_ = 0.f;
    earlyDamageReduction_ = 0.f;
    destroyed_ = false;
    revivePending_ = false;
    changeHp(static_cast<double>(maxHp_));
}

void RoomDoor::onPlayerReachedBed(float gemDoorDmgReduction, float gemDoorEarlyDmgReduction) {
    damageReduction_ = std::max(damageReduction_, gemDoorDmgReduction);
    earlyDamageReduction_ = std::max(earlyDamageReduction_, gemDoorEarlyDmgReduction);
}

void RoomDoor::refreshMaxHp(float bestGemDoorHpBonus, float bestTalentDoorHp) {
    const float a = std::max(0.f, bestGemDoorHpBonus);
    const float b = std::max(0.f, bestTalentDoorHp);
    const float effect = itemAsset_ ? static_cast<float>(itemAsset_->effectValue) : 0.f;
    // The bonuses add up and the product is cut to a whole number: 0.25 and 0.5 on 100 give 175,
    // and a door at 50 of 100 moves to 87.5.
    const auto newMax = static_cast<int64_t>((a + (b + 1.f)) * effect);
    const float ratio = maxHp_ > 0 ? static_cast<float>(hp_ / static_cast<double>(maxHp_)) : 1.f;
    hp_ = static_cast<double>(ratio * static_cast<float>(newMax));
    maxHp_ = newMax;
    hp_ = std::clamp(hp_, 0.0, static_cast<double>(maxHp_));
    showHp();
}

void RoomDoor::changeHp(double amount) {
    // A non-finite amount would leave the door at an HP no hit or repair can change again.
    if (!std::isfinite(amount)) return;
    // std::clamp needs an upper bound that is not below the lower one, hence the floor of 0.
    hp_ = std::clamp(hp_ + amount, 0.0, static_cast<double>(std::max<int64_t>(maxHp_, 0)));
    showHp();
}

double RoomDoor::reduceDamage(double damage) const {
    float r = damageReduction_;
    // With reductions of 0.25 and 0.5, a hit of 40 lands as 10 during the first 60 seconds and as
    // 30 later.
    if (VessimCitadelController* night = VessimCitadelController::instance(); night && night->elapsedTime() < EARLY_SECONDS)
        r += earlyDamageReduction_;
    // Stacked gems can pass 1: the door never heals from a hit, and a negative gem never adds damage.
    r = std::clamp(r, 0.f, 1.f);
    return (1.0 - static_cast<double>(r)) * damage;
}

void RoomDoor::takeDamage(double damage) {
    if (destroyed_) return;
    const double d = reduceDamage(damage);
    if (hpBar) hpBar->gameObject()->setActive(true);
    if (hp_ - d <= 0 && !revivePending_) {
        Room* room = room_.get();
        VessimCitadelController* night = VessimCitadelController::instance();
        CanvasGlobal* canvas = CanvasGlobal::instance();
        PopupReviveDoor* offer = nullptr;
        if (room && room->hasMainPlayer && room->doorReviveCount < MAX_REVIVES && night && canvas) {
            // The night is paused before the window opens and resumed at once if no window comes
            // up, since no answer would then restart it.
            night->pauseGame();
            offer = canvas->showPopupReviveDoor();
            if (!offer) night->resumeGame();
        }
        if (offer) {
            revivePending_ = true;
            engine::Ref<RoomDoor> self(this);
            offer->setCallbacks(
                [self] {
                    if (RoomDoor* door = self.get()) door->onReviveAccepted();
                },
                [self] {
                    if (RoomDoor* door = self.get()) door->onReviveDeclined();
                });
        } else {
            changeHp(-d);
            destroy();
            return;
        }
    }
    // Reached by ordinary hits and by the one that opened an offer, which leaves the door at 0 HP
    // until the answer.
    changeHp(-d);
}

void RoomDoor::destroy() {
    if (destroyed_) return;
    // Set before the room is told, so that a nested call returns at the guard above.
    destroyed_ = true;
    revivePending_ = false;
    if (Room* room = room_.get()) room->setBroken();
    stopAllRoutines();
    gameObject()->setActive(false);
    if (engine::Ref<SoundManager> sound = SoundManager::instance()) sound->playDoorDestroy();
}

void RoomDoor::onReviveAccepted() {
    if (!revivePending_) return;
    revivePending_ = false;
    Room* room = room_.get();
    if (room) ++room->doorReviveCount;
    changeHp(static_cast<double>(maxHp_));
    if (room) room->upgradeDoor();
    if (VessimCitadelController* night = VessimCitadelController::instance()) night->resumeGame();
    if (room) room->makeDoorInvincible(REVIVE_INVINCIBLE_SECONDS);
}

void RoomDoor::onReviveDeclined() {
    if (!revivePending_) return;
    revivePending_ = false;
    destroy();
    if (VessimCitadelController* night = VessimCitadelController::instance()) night->resumeGame();
}

void RoomDoor::showHp() {
    HpBarNc* bar = hpBar.get();
    if (!bar) return;
    bar->setValue(hpRate());
    // A full door hides its bar, also right after it spawns.
    bar->gameObject()->setActive(hp_ < static_cast<double>(maxHp_));
}
