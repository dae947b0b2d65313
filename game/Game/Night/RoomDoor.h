#pragma once
// The door of a room: what the monsters hit. Its HP is a double within [0, maxHp] and its maximum
// a whole number. A hit that takes the user's door to 0 pauses the night and offers a revive (at
// most two a night); an accepted revive refills the door, raises it one level and makes it
// invincible for 5 s; a declined one, or any 0 HP hit on another door, destroys it and breaks the room.
#include <cstdint>

#include "Game/Night/RoomItem.h"

class Player;
class Room;
class HpBarNc;

class RoomDoor : public RoomItem {
public:
    static constexpr const char* TYPE_NAME = "RoomDoor";
    static constexpr int32_t MAX_REVIVES = 2;
    static constexpr float REVIVE_INVINCIBLE_SECONDS = 5.f;
    // The early reduction applies while the night clock is below this.
    static constexpr float EARLY_SECONDS = 60.f;

    engine::Ref<HpBarNc> hpBar;

    // A full door of the record's HP, turned to face the room's door direction. A door that spawns
    // in a room where survivors already sleep (an upgrade, a revive) takes their bonuses and
    // reductions at once, so that a stronger door is never weaker than the one it replaces.
    void onSpawn(RoomTile* tile, RoomItemAssetPtr asset) override;
    // A sleeper's gem reductions: the door keeps the largest of each.
    void onPlayerReachedBed(const Player* player);
    // The maximum from the sleepers' best gem door bonus and best door talent (negative counts as 0);
    // the HP ratio is kept.
    void refreshMaxHp();

    void changeHp(double amount);
    // The reduced damage; the reduction is held within [0, 1].
    double reduceDamage(double damage) const;
    void takeDamage(double damage);
    void destroy();

    // What the revive window's two answers run; the accept says whether it granted a revive.
    bool onReviveAccepted();
    void onReviveDeclined();
    // An answer whose door has gone since the offer opened: the night goes on.
    static void resumeNight();

    Room* room() const;
    double hp() const { return hp_; }
    int64_t maxHp() const { return maxHp_; }
    float hpRate() const { return maxHp_ > 0 ? static_cast<float>(hp_ / static_cast<double>(maxHp_)) : 0.f; }
    float damageReduction() const { return damageReduction_; }
    float earlyDamageReduction() const { return earlyDamageReduction_; }
    bool isDestroyed() const { return destroyed_; }
    // A revive window is open for this door and has not been answered.
    bool isRevivePending() const { return revivePending_; }

    const char* typeName() const override { return TYPE_NAME; }

private:
    void showHp();

    double hp_ = 0;
    int64_t maxHp_ = 0;
    float damageReduction_ = 0.f;
    float earlyDamageReduction_ = 0.f;
    bool destroyed_ = false;
    bool revivePending_ = false;
};
