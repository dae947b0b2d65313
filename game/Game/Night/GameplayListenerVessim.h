#pragma once
// The building events of a night that its one gameplay listener (the novice guide) hears; the night
// controller offers the listener's slot through GameplayListenerHost.
#include <cstdint>

#include "Records/RoomItemType.h"

class GameplayListenerVessim {
public:
    virtual ~GameplayListenerVessim() = default;
    virtual void onPlayerReachedBed() = 0;
    virtual void onUpgradeBed() = 0;
    virtual void onUpgradeDoor() = 0;
    virtual void onBuildBuilding(RoomItemType itemType) = 0;
    virtual void onUpgradeTurret(int32_t level) = 0;
};
