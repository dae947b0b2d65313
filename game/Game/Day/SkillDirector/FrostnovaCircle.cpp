/*
 * Holds the growing and freezing shared by burst and field. Growth depends on scaleUpTime_, so a
 * subclass must set it back to zero before the circle is reused.
 */
#include "Game/Day/SkillDirector/FrostnovaCircle.h"

#include <algorithm>

#include "Game/Day/Enemy.h"
#include "Game/Day/GameController.h"
#include "Game/Day/SkillDirector/Frostnova.h"

void FrostnovaCircle::grow() {
    GameController* c = GameController::instance();
    const float dt = c ? c->deltaTime() : 0.f;
    // The cap makes the time land exactly on the duration, which ends the subclasses' "less than"
    // tests.
    scaleUpTime_ = std::min(scaleUpTime_ + dt, FrostnovaDirector::SCALE_UP_DURATION);
    const float share = std::clamp(scaleUpTime_ / FrostnovaDirector::SCALE_UP_DURATION, 0.f, 1.f);
    const float scale = FrostnovaDirector::projectileScale() * share;
    transform()->setLocalScale({scale, scale, scale});
}

void FrostnovaCircle::freeze(Enemy* enemy) const {
    if (const FrostnovaDirector* d = FrostnovaDirector::instance())
        enemy->applyEffect(FrostnovaDirector::frozenEffect, 1, d->frozenDuration());
}
