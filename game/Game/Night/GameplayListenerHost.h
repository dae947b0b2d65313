#pragma once
// What the night controller offers its one gameplay listener (the novice guide): whether the night
// is a survival one, and the slot where the listener sits. The controller calls the listener only
// when one is set.
#include "Game/Night/GameplayListenerVessim.h"

class GameplayListenerHost {
public:
    virtual ~GameplayListenerHost() = default;
    virtual bool isModeSurvival() const = 0;
    virtual GameplayListenerVessim* gameplayListener() const = 0;
    virtual void setGamePlayListener(GameplayListenerVessim* listener) = 0;
};
