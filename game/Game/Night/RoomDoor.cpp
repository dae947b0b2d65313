/*
 * Keeps the door's HP and maximum and decides what a killing hit does. After the reset in onSpawn,
 * HP moves through changeHp or refreshMaxHp, which clamp it and then redraw the bar. takeDamage
 * reduces a hit and subtracts it, and may open a revive offer or end in destroy. An open offer
 * sets revivePending_; the first answer clears it, so a later one finds nothing to do.
 */
#include "Game/Night/RoomDoor.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Game/Shared/HpBarNc.h"
#include "Game/Night/Player.h"
#include "Game/Night/Room.h"
#include "Game/Night/RoomTile.h"
#include "Game/Night/VessimCitadelController.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/Utility/SoundManager.h"
#include "Popup/PopupReviveDoor.h"

Room* RoomDoor::room() const {
    RoomTile* tile = roomTile.get();
    return tile ? tile->room.get() : nullptr;
}

void RoomDoor::onSpawn(RoomTile* tile, RoomItemAssetPtr asset) {
    RoomItem::onSpawn(tile, std::move(asset));
    maxHp_ = itemAsset ? itemAsset->effectValue : 0;
    hp_ = 0;
    damageReduction_ = 0.f;
    earlyDamageReduction_ = 0.f;
    destroyed_ = false;
    revivePending_ = false;
    Room* r = room();
    if (r) {
        // The door's up vector is the room's door direction.
        const engine::Vector2 dir = r->doorDirection;
        // Up is angle 0: a door facing (1, 0) gives atan2(-1, 0) = -90 degrees, one facing (-1, 0)
        // gives +90.
        const float degrees = std::atan2(-dir.x, dir.y) * 180.f / std::numbers::pi_v<float>;
        transform()->setRotationZ(degrees);
        r->door = engine::Ref<RoomDoor>(this);
    }
    changeHp(static_cast<double>(maxHp_));
    if (r && !r->listPlayer.empty()) {
        // These sleepers lay down before this door existed, so the reductions reset above have to
        // be gathered again.
        for (const engine::Ref<Player>& p : r->listPlayer)
            if (p) onPlayerReachedBed(p.get());
        refreshMaxHp();
        changeHp(static_cast<double>(maxHp_));
    }
}

void RoomDoor::onPlayerReachedBed(const Player* player) {
    if (!player) return;
    damageReduction_ = std::max(damageReduction_, player->gemBuff.doorDmgReduction());
    earlyDamageReduction_ = std::max(earlyDamageReduction_, player->gemBuff.doorEarlyDmgReduction());
}

void RoomDoor::refreshMaxHp() {
    float a = 0.f;
    float b = 0.f;
    if (Room* r = room()) {
        for (const engine::Ref<Player>& p : r->listPlayer) {
            if (!p) continue;
            a = std::max(a, p->gemBuff.doorHpBonus());
            b = std::max(b, p->persistentBuff.doorHp);
        }
    }
    const float effect = itemAsset ? static_cast<float>(itemAsset->effectValue) : 0.f;
    // The two bonuses add up instead of multiplying: gem 0.25 and talent 0.5 on a record of 1000
    // give (0.25 + 1.5) * 1000 = 1750.
    const auto newMax = static_cast<int64_t>((a + (b + 1.f)) * effect);
    // A door at 500 of 1000 goes to 875 of 1750. One without a maximum counts as full here, while
    // hpRate gives 0 for it.
    const float ratio = maxHp_ > 0 ? static_cast<float>(hp_ / static_cast<double>(maxHp_)) : 1.f;
    hp_ = static_cast<double>(ratio * static_cast<float>(newMax));
    maxHp_ = newMax;
    // std::clamp needs a lower bound no greater than the upper one, so a negative maximum is
    // treated as 0.
    hp_ = std::clamp(hp_, 0.0, static_cast<double>(std::max<int64_t>(maxHp_, 0)));
    showHp();
}

void RoomDoor::changeHp(double amount) {
    // A non-finite amount would leave the door at an HP no hit or repair can change again.
    if (!std::isfinite(amount)) return;
    hp_ = std::clamp(hp_ + amount, 0.0, static_cast<double>(std::max<int64_t>(maxHp_, 0)));
    showHp();
}

double RoomDoor::reduceDamage(double damage) const {
    // With a reduction of 0.5 and an early one of 0.25, a hit of 100 costs 25 before EARLY_SECONDS
    // and 50 afterwards.
    float r = damageReduction_;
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
    // While an offer is open, further killing hits skip this branch, so no second offer opens and
    // the door stands until the answer.
    if (hp_ - d <= 0 && !revivePending_) {
        Room* r = room();
        Player* user = Player::main();
        VessimCitadelController* night = VessimCitadelController::instance();
        CanvasGlobal* canvas = CanvasGlobal::instance();
        PopupReviveDoor* offer = nullptr;
        if (r && r->hasMainPlayer && user && user->doorReviveCount < MAX_REVIVES && night && canvas) {
            // The pause comes before the window is requested, so a window that does not open has
            // to be matched by a resume.
            night->pauseGame();
            offer = canvas->showPopupReviveDoor();
            if (!offer) night->resumeGame();
        }
        if (offer) {
            revivePending_ = true;
            engine::Ref<RoomDoor> self(this);
            // The door may be gone by the answer (an upgrade bought while the offer was open puts a
            // new door on the tile): the night it paused must still go on, and nothing was revived.
            offer->setCallbacksGranting(
                [self] {
                    if (RoomDoor* door = self.get()) return door->onReviveAccepted();
                    resumeNight();
                    return false;
                },
                [self] {
                    if (RoomDoor* door = self.get()) door->onReviveDeclined();
                    else resumeNight();
                });
        } else {
            changeHp(-d);
            destroy();
            return;
        }
    }
    // Also runs when an offer has just opened, which leaves the door at 0 HP but not destroyed.
    changeHp(-d);
}

void RoomDoor::destroy() {
    if (destroyed_) return;
    // Set before the room is told, so a call coming back here meanwhile returns at once.
    destroyed_ = true;
    revivePending_ = false;
    if (Room* r = room()) r->setBroken();
    stopAllRoutines();
    gameObject()->setActive(false);
    if (engine::Ref<SoundManager> sound = SoundManager::instance()) sound->playDoorDestroy();
}

bool RoomDoor::onReviveAccepted() {
    if (!revivePending_) return false;
    revivePending_ = false;
    // Fetched before the upgrade, which may replace this door; the invincibility belongs to the
    // room and so covers the new door.
    engine::Ref<Room> r(room());
    if (Player* user = Player::main()) user->countDoorRevive();
    // Filled first, so this door is whole even if the tile puts no new one in its place.
    changeHp(static_cast<double>(maxHp_));
    // A free upgrade: the tile replaces this door with a full one of the next level.
    if (RoomTile* tile = roomTile.get())
        tile->upgradeItem(VessimCitadelController::getItemAsset(RoomItemType::Door, tile->level + 1));
    if (VessimCitadelController* night = VessimCitadelController::instance()) night->resumeGame();
    if (r) r->makeDoorInvincible(REVIVE_INVINCIBLE_SECONDS);
    return true;
}

void RoomDoor::resumeNight() {
    if (VessimCitadelController* night = VessimCitadelController::instance()) night->resumeGame();
}

void RoomDoor::onReviveDeclined() {
    if (!revivePending_) return;
    revivePending_ = false;
    // The room is broken before the night resumes, so the clock restarts with the outcome settled.
    destroy();
    if (VessimCitadelController* night = VessimCitadelController::instance()) night->resumeGame();
}

void RoomDoor::showHp() {
    HpBarNc* bar = hpBar.get();
    if (!bar) return;
    bar->setValue(hpRate());
    // A full door hides its bar, and so does one whose maximum is 0.
    bar->gameObject()->setActive(hp_ < static_cast<double>(maxHp_));
}
