/*
 * Plays a day enemy's skeleton animations and, beside them, records which act began when. From
 * that record pose() works out how far a step or strike has come, so it gives an answer without a
 * skeleton too. Both use the run's clock where a controller exists.
 */
#include "Game/Day/EnemyModelSpine.h"

#include <cmath>

#include "Game/Day/GameController.h"
#include "engine/core/Time.h"

namespace {

// The run's own clock (it stops while the run is paused and follows its speed), or the engine's
// outside a run.
float clockNow() {
    const GameController* c = GameController::instance();
    return c ? c->time() : engine::Time::time();
}

}  // namespace

void EnemyModelSpine::playAnimIdle() {
    act_ = Act::Idle;
    // The move entry is let go when another animation takes the track, so a later
    // setMovementTimeScale() leaves the replaced entry alone.
    moveTrackEntry_.reset();
    if (engine::SkeletonAnimation* s = skeletonAnimation.get())
        if (auto e = s->setAnimation(0, animIdle.animationName, true)) e->setTimeScale(animIdle.timeScale);
}

void EnemyModelSpine::playAnimMove() {
    act_ = Act::Move;
    actSince_ = clockNow();
    if (engine::SkeletonAnimation* s = skeletonAnimation.get()) {
        moveTrackEntry_ = s->setAnimation(0, animMove.animationName, true);
        if (moveTrackEntry_) moveTrackEntry_->setTimeScale(animMove.timeScale * movementTimeScale_);
    }
}

void EnemyModelSpine::setMovementTimeScale(float timeScale) {
    // Kept even when the enemy is not moving, so the next playAnimMove() starts at this speed.
    movementTimeScale_ = timeScale;
    if (moveTrackEntry_) moveTrackEntry_->setTimeScale(animMove.timeScale * timeScale);
}

void EnemyModelSpine::playAnimAttack() {
    act_ = Act::Attack;
    actSince_ = clockNow();
    moveTrackEntry_.reset();
    if (engine::SkeletonAnimation* s = skeletonAnimation.get()) {
        if (auto e = s->setAnimation(0, animAttack.animationName, false)) e->setTimeScale(animAttack.timeScale);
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

void EnemyModelSpine::leaveDyingFigure() {
    // Has to run while the body is still active: an absent or hidden picture leaves no copy.
    if (const engine::SpriteRenderer* body = mesh.get(); body && body->isActiveAndEnabled())
        FigureMotion::leaveDyingCopy(*body, DIE_SECONDS, clockNow);
}

FigureMotion::Pose EnemyModelSpine::pose() const {
    using Pose = FigureMotion::Pose;
    if (isFrozen_) return {};
    const float elapsed = clockNow() - actSince_;
    if (act_ == Act::Move) {
        // At both scales 1, 0.8 s of walking is 1.6 steps; the whole part is dropped, which leaves
        // 0.6 of the current step.
        const float steps = elapsed * animMove.timeScale * movementTimeScale_ / STEP_SECONDS;
        return {Pose::Act::Walk, steps - std::floor(steps)};
    }
    if (act_ == Act::Attack) {
        // At scale 1, 0.3 s is 0.75 of a strike. From 0.4 s on the still pose is returned,
        // although the act stays Attack until another animation is asked for.
        const float done = elapsed * animAttack.timeScale / ATTACK_SECONDS;
        if (done < 1.f) return {Pose::Act::Attack, done};
    }
    return {};
}
