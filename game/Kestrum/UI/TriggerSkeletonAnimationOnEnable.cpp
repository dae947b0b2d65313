/*
 * Starts the named animation on enable; without a skeleton, nothing happens.
 */
#include "Kestrum/UI/TriggerSkeletonAnimationOnEnable.h"

void TriggerSkeletonAnimationOnEnable::onEnable() {
    if (engine::SkeletonAnimation* skeleton = skeletonAnimation.get()) skeleton->setAnimation(0, animationName, false);
}
