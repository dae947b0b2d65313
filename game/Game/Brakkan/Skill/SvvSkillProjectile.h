#pragma once
// A pooled skill object that follows the run's pause while it is switched on: at 101 every value
// animation whose target or id is its transform stops, at 102 they go on. Switched off, it stops
// listening and its value animations end.
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/EventListener.h"
#include "engine/core/Core.h"

class SvvSkillProjectile : public engine::Behaviour, public EventListener<int> {
public:
    void OnEvent(int type) override;
    // Stops the object's value animations and switches it off (back to its pool).
    virtual void inactivate();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    bool listening_ = false;
};
