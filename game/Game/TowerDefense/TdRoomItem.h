#pragma once
// The buildings of a tower-defence room tile: the base every building shares, the door with its hit
// points, the refrigerator's periodic slow field and the animated building.
#include <cstdint>
#include <string>

#include "Game/TowerDefense/TdRecords.h"
#include "engine/core/Core.h"
#include "engine/render/TextRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"

class HpBarNc;
class TdRoomTile;

class TdRoomItem : public engine::Behaviour {
public:
    engine::Ref<TdRoomTile> roomTile;
    TdRoomItemAssetPtr itemAsset;
    bool isDisabling = false;  // a disabled building earns nothing

    virtual void showActionAnimation() {}
    virtual void onSpawn(TdRoomTile* tile, TdRoomItemAssetPtr asset);

    const char* typeName() const override { return "TdRoomItem"; }
};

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

class TdRoomRefrig : public TdRoomItem {
public:
    static constexpr float PULSE_SECONDS = 10.f;
    engine::Ref<engine::GameObject> fxSlow;

    const char* typeName() const override { return "TdRoomRefrig"; }

protected:
    void start() override;

private:
    static engine::Routine pulse(engine::Ref<TdRoomRefrig> self);
};

class TdRoomItemSkeleton : public TdRoomItem {
public:
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    std::string actionAnimationName = "action";
    std::string idleAnimationName = "idle";
    void showActionAnimation() override;
    const char* typeName() const override { return "TdRoomItemSkeleton"; }
};
