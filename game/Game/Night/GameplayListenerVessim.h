#pragma once
// The building events of a night that its one gameplay listener (the novice guide) hears, and what
// the night controller offers that listener: whether the night is a survival one, and the slot
// where the listener sits. The controller calls the listener only when one is set.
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

class GameplayListenerHost {
public:
    virtual ~GameplayListenerHost() = default;
    virtual bool isModeSurvival() const = 0;
    virtual GameplayListenerVessim* gameplayListener() const = 0;
    virtual void setGamePlayListener(GameplayListenerVessim* listener) = 0;
};
