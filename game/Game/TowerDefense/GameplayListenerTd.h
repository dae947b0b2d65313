#pragma once
// Told by the tower-defence controller after every monster spawn and every monster death.
class GameplayListenerTd {
public:
    virtual ~GameplayListenerTd() = default;
    virtual void onMonsterSpawned() = 0;
    virtual void onMonsterDied() = 0;
};
