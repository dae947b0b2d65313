/*
 * Plays the walk clip from the start, because the state begins as Walk and stepAnimState() won't
 * report the first walking step; later the armature is touched only when the state changes.
 */
#include "Game/Brakkan/MonsterAnimated.h"

#include "engine/skeleton/ArmatureAnimation.h"

void MonsterDB::init() {
    engine::ArmatureAnimation* animator = dbAnimator.get();
    if (!animator) return;
    animator->setTimeScale(animTimeScale);
    if (animator->hasAnimation(moveAnimation)) animator->play(moveAnimation);
}

void MonsterDB::updateAnimation() {
    const MovementAnimState changed = stepAnimState();
    engine::ArmatureAnimation* animator = dbAnimator.get();
    if (!animator || changed == MovementAnimState::None) return;
    if (changed == MovementAnimState::Walk) {
        if (animator->hasAnimation(moveAnimation)) animator->play(moveAnimation);
    } else {
        animator->stop();
    }
}
