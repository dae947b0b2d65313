/*
 * Plays the action once on track 0 and queues the looping idle animation behind it.
 */
#include "Game/TowerDefense/TdRoomItemSkeleton.h"

void TdRoomItemSkeleton::showActionAnimation() {
    engine::SkeletonAnimation* skeleton = skeletonAnimation.get();
    if (!skeleton) return;
    skeleton->setAnimation(0, actionAnimationName, false);
    skeleton->addAnimation(0, idleAnimationName, true, 0);
}
