/*
 * Drives an armature from the monster's hooks, by animation name. Names the armature lacks are
 * skipped, and a monster without a death animation falls back to the base playDie. Otherwise a
 * routine waits for the animation and then hides the body.
 */
#include "Game/TowerDefense/TdMonsterAnimated.h"

#include "engine/core/Routine.h"
#include "engine/skeleton/ArmatureAnimation.h"

namespace {

// Plays an animation the armature has with its authored repeat count (or `playTimes`).
void play(engine::ArmatureAnimation* armature, const std::string& animation, int32_t playTimes = -1) {
    if (armature && armature->hasAnimation(animation)) armature->play(animation, playTimes);
}

}  // namespace

void TdMonsterDb::onSpawned() {
    TdMonsterBot::onSpawned();
    if (engine::ArmatureAnimation* armature = dbAnimator.get()) armature->setTimeScale(animTimeScale);
    play(dbAnimator.get(), moveAnimation);
}

void TdMonsterDb::playIdle() { play(dbAnimator.get(), idleAnimation); }
void TdMonsterDb::playMove() { play(dbAnimator.get(), moveAnimation); }

void TdMonsterDb::playDie() {
    engine::ArmatureAnimation* armature = dbAnimator.get();
    if (!armature || !armature->hasAnimation(dieAnimation)) {
        TdMonsterBot::playDie();  // nothing to play out: the body goes at once
        return;
    }
    armature->play(dieAnimation, 1);
    // Survives because die() stops the older routines before it calls playDie().
    startRoutine(waitForState(engine::Ref<TdMonsterDb>(this)));
}

engine::Routine TdMonsterDb::waitForState(engine::Ref<TdMonsterDb> self) {
    engine::WaitUntil played([self] {
        if (!self) return true;
        const engine::ArmatureAnimation* armature = self->dbAnimator.get();
        // Also ends the wait when the armature is gone or another animation has replaced the
        // death, as completion might then never be seen.
        return !armature || armature->lastAnimationName() != self->dieAnimation || armature->isCompleted();
    });
    co_await played;
    if (self) self->gameObject()->setActive(false);
}
