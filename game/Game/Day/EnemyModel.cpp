/*
 * Plays a day enemy's idle, move and attack animations on track 0 of its skeleton, and handles
 * freezing and the hit tint. A missing skeleton or body picture is skipped, while the state flags
 * are still kept.
 */
#include "Game/Day/EnemyModel.h"

void EnemyModelSpine::playAnimIdle() {
    moveTrackEntry_.reset();
    if (engine::SkeletonAnimation* s = skeletonAnimation.get())
        if (auto e = s->setAnimation(0, animIdle.animationName, true)) e->setTimeScale(animIdle.timeScale);
}

void EnemyModelSpine::playAnimMove() {
    if (engine::SkeletonAnimation* s = skeletonAnimation.get()) {
        moveTrackEntry_ = s->setAnimation(0, animMove.animationName, true);
        // The authored speed and the movement factor multiply: 1.5 authored at a factor of 0.5
        // plays at 0.75.
        if (moveTrackEntry_) moveTrackEntry_->setTimeScale(animMove.timeScale * movementTimeScale_);
    }
}

void EnemyModelSpine::setMovementTimeScale(float timeScale) {
    movementTimeScale_ = timeScale;
    if (moveTrackEntry_) moveTrackEntry_->setTimeScale(animMove.timeScale * timeScale);
}

void EnemyModelSpine::playAnimAttack() {
    moveTrackEntry_.reset();
    if (engine::SkeletonAnimation* s = skeletonAnimation.get()) {
        if (auto e = s->setAnimation(0, animAttack.animationName, false)) e->setTimeScale(animAttack.timeScale);
        // Queued behind the attack, which does not loop, so the figure returns to idle without
        // another call.
        if (auto e = s->addAnimation(0, animIdle.animationName, true, 0)) e->setTimeScale(animIdle.timeScale);
    }
}

void EnemyModelSpine::setFreeze(bool isFreeze) {
    isFrozen_ = isFreeze;
    if (engine::SkeletonAnimation* s = skeletonAnimation.get()) s->setTimeScale(isFreeze ? 0.f : 1.f);
}

void EnemyModelSpine::setHitting(bool isHitting) {
    isHitting_ = isHitting;
    if (engine::SpriteRenderer* m = mesh.get()) m->setColor(isHitting ? colorHitting : colorNormal);
}
