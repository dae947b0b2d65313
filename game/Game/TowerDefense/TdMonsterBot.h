#pragma once
// A tower-defence monster that walks: half a second after it spawns it heads for the main player
// over the map's grid (the room's walls leave the door as the way in), meets the door, and walks
// again from its portal after a banish. Its target object goes with it when it is destroyed.
#include <string>

#include "Game/TowerDefense/TdMonster.h"
#include "engine/path/DestinationSetter.h"
#include "engine/path/Walker.h"

class TdMonsterBot : public TdMonster {
public:
    static constexpr float FIND_ROOM_DELAY = 0.5f;
    static constexpr float BANISH_IDLE = 0.5f;

    engine::Ref<engine::DestinationSetter> destinationSetter;
    engine::Ref<engine::Walker> pathFollower;
    engine::Ref<engine::GameObject> target;

    void findRoom();
    void setMovable(bool value) override;
    void updateSpeedBuff(float amount) override;
    void onReachDoor() override;
    void onBanish() override;
    void die() override;

    const char* typeName() const override { return "TdMonsterBot"; }

protected:
    void onSpawned() override;
    void onDestroy() override;

private:
    static engine::Routine findRoomDelayed(engine::Ref<TdMonsterBot> self, float delay);
    static engine::Routine moveToPlayer(engine::Ref<TdMonsterBot> self);
    static engine::Routine idleOnBanished(engine::Ref<TdMonsterBot> self);
};
