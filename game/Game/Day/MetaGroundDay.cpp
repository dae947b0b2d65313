/*
 * Sets the ground sprite once, in awake(), using an index from pictureIndex(); an empty list gives
 * -1, which leaves the renderer's sprite as it was.
 */
#include "Game/Day/MetaGroundDay.h"

#include "Game/Day/GameController.h"
#include "engine/core/Random.h"

int32_t MetaGroundDay::pictureIndex(int32_t stageId, int32_t count) {
    if (count <= 0) return -1;
    if (stageId <= 2) return 0;
    return engine::Random::range(0, count);
}

void MetaGroundDay::awake() {
    const int32_t i = pictureIndex(GameController::stageId(), static_cast<int32_t>(listGroundSprite.size()));
    if (i >= 0 && spriteRenderer) spriteRenderer->setSprite(listGroundSprite[static_cast<size_t>(i)]);
}
