#pragma once
// The door of a room: what the monsters hit. Its HP is a double within [0, maxHp] and its maximum
// a whole number. A hit that takes the user's door to 0 pauses the night and offers a revive (at
// most two a night); an accepted revive refills the door, raises it one level and makes it
// invincible for 5 s; a declined one, or any 0 HP hit on another door, destroys it and breaks the room.
#include <cstdint>

#include "Game/RoomItemAsset.h"
#include "engine/core/Core.h"

class Room;
class HpBarNc;

class RoomDoor : public engine::Behaviour {
public:
    static constexpr int32_t MAX_REVIVES = 2;
    static constexpr float REVIVE_INVINCIBLE_SECONDS = 5.f;
    // The early reduction applies while the night clock is below this.
    static constexpr float EARLY_SECONDS = 60.f;

    engine::Ref<HpBarNc> hpBar;

    // A full door of `asset`'s HP with no reductions.
    void onSpawn(Room* room, RoomItemAssetPtr asset);
    // A sleeper's gem reductions: the door keeps the largest of each.
    void onPlayerReachedBed(float gemDoorDmgReduction, float gemDoorEarlyDmgReduction);
    // The maximum from the sleepers' best gem door bonus and best door talent (negative counts as 0);
    // the HP ratio is kept.
    void refreshMaxHp(float bestGemDoorHpBonus, float bestTalentDoorHp);

    void changeHp(double amount);
    // The reduced damage; the reduction is held within [0, 1].
    double reduceDamage(double damage) const;
    void takeDamage(double damage);
    void destroy();

    // What the revive window's two answers run.
    void onReviveAccepted();
    void onReviveDeclined();

    double hp() const { return hp_; }
    int64_t maxHp() const { return maxHp_; }
    float hpRate() const { return maxHp_ > 0 ? static_cast<float>(hp_ / static_cast<double>(maxHp_)) : 0.f; }
    float damageReduction() const { return damageReduction_; }
    float earlyDamageReduction() const { return earlyDamageReduction_; }
    const RoomItemAssetPtr& itemAsset() const { return itemAsset_; }
    bool isDestroyed() const { return destroyed_; }
    // A revive window is open for this door and has not been answered.
    bool isRevivePending() const { return revivePending_; }

    const char* typeName() const override { return "RoomDoor"; }

private:
    void showHp();

    engine::Ref<Room> room_;
    RoomItemAssetPtr itemAsset_;
    double hp_ = 0;
    int64_t maxHp_ = 0;
    float damageReduction_ = 0.f;
    float earlyDamageReduction_ = 0.f;
    bool destroyed_ = false;
    bool revivePending_ = false;
};
