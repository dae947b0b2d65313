/*
 * Ties a pooled object's tweens to the run's pause events while it is enabled, with a flag that
 * keeps adding and removing the listener in pairs.
 */
#include "Game/Brakkan/Skill/SvvSkillProjectile.h"

#include "Game/Brakkan/SurvivorController.h"
#include "Kestrum/Utility/EventManager.h"
#include "engine/tween/Tween.h"

void SvvSkillProjectile::onEnable() {
    if (!listening_) EventManager::AddListener<int>(this);
    listening_ = true;
}

void SvvSkillProjectile::onDisable() {
    if (listening_) EventManager::RemoveListener<int>(this);
    listening_ = false;
    // A tween left alive could go on moving the object after the pool hands it out again.
    engine::Tween::kill(transform());
}

void SvvSkillProjectile::OnEvent(int type) {
    if (type == SurvivorController::EVENT_PAUSE) engine::Tween::pause(transform());
    else if (type == SurvivorController::EVENT_RESUME) engine::Tween::play(transform());
}

void SvvSkillProjectile::inactivate() {
    engine::Tween::kill(transform());
    gameObject()->setActive(false);
}
