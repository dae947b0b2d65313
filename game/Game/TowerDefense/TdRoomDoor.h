#pragma once
// The door of a tower-defence room: its hit points follow its record and the owner's door bonus, and
// its bar shows while it is hurt; broken, it breaks the room.
#include <cstdint>

#include "Game/TowerDefense/TdRoomItem.h"
#include "engine/render/TextRenderer.h"

class HpBarNc;

class TdRoomDoor : public TdRoomItem {
public:
    engine::Ref<HpBarNc> hpBar;
    engine::Ref<engine::TextRenderer> textLv;

    double hp() const { return hp_; }
    int64_t maxHp() const { return maxHp_; }
    float hpRate() const { return maxHp_ > 0 ? static_cast<float>(hp_ / static_cast<double>(maxHp_)) : 0.f; }

    void onSpawn(TdRoomTile* tile, TdRoomItemAssetPtr asset) override;
    void changeHp(double amount);
    void takeDamage(double amount);
    void healByRate(double rate);
    // Grows the maximum by the owner's door bonus, keeping the hit-point ratio.
    void applyDoorHpBuff();
    // Breaks the door: the room turns broken and the door is hidden.
    void destroy();

    const char* typeName() const override { return "TdRoomDoor"; }

private:
    void refreshBar();
    double hp_ = 0;
    int64_t maxHp_ = 0;
};
