/*
 * Each of the four play methods hands its named animation to a helper that skips a missing
 * skeleton or an unknown name, so a monster may lack some animations.
 */
#include "Game/TowerDefense/TdMonsterSkeleton.h"

#include "engine/skeleton/SkeletonAnimation.h"

namespace {

// Plays an animation the skeleton has on track 0; a name it lacks changes nothing.
void play(engine::SkeletonAnimation* skeleton, const std::string& animation, bool loop) {
    if (skeleton && skeleton->hasAnimation(animation)) skeleton->setAnimation(0, animation, loop);
}

}  // namespace

void TdMonsterSkeleton::playIdle() { play(skeletonAnimation.get(), idleAnim, true); }
void TdMonsterSkeleton::playMove() { play(skeletonAnimation.get(), movementAnim, true); }

void TdMonsterSkeleton::playAttack() {
    engine::SkeletonAnimation* skeleton = skeletonAnimation.get();
    if (!skeleton || !skeleton->hasAnimation(attackAnim)) return;
    skeleton->setAnimation(0, attackAnim, false);
    // Idle is queued behind the single attack, so the monster does not freeze on the attack's last
    // frame.
    if (skeleton->hasAnimation(idleAnim)) skeleton->addAnimation(0, idleAnim, true, 0);
}

void TdMonsterSkeleton::playDie() { play(skeletonAnimation.get(), dieAnim, false); }
