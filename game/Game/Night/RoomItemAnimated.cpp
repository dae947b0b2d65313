/*
 * Plays the action once on track 0 and queues the looping idle behind it on the same track.
 */
#include "Game/Night/RoomItemAnimated.h"

#include "engine/skeleton/SkeletonAnimation.h"

void RoomItemAnimated::showActionAnimation() {
    engine::SkeletonAnimation* skeleton = skeletonModel.get();
    if (!skeleton) return;
    skeleton->setAnimation(0, actionAnimationName, false);
    skeleton->addAnimation(0, idleAnimationName, true, 0.f);
}
