/*
 * Hands the survivor's choices to its brain: level and target at set-up, the room search at start,
 * the bed once isSleeping shows the base class took it.
 */
#include "Game/Night/PlayerBot.h"

SurvivorBrain* PlayerBot::brain() { return gameObject()->getOrAddComponent<SurvivorBrain>(); }

void PlayerBot::onSetData() {
    SurvivorBrain* b = brain();
    b->createDestinationTarget();
    b->setAiLevel(SurvivorBrain::drawAiLevel());
}

void PlayerBot::start() {
    showIdleAnimation();
    brain()->startFindRoomDelayed();
}

void PlayerBot::onReachBed(RoomBed* bed) {
    if (!bed || isSleeping) return;
    SurvivorBrain* b = brain();
    b->stopWalking();
    Player::onReachBed(bed);
    if (!isSleeping) return;
    b->onReachedBed();
}
