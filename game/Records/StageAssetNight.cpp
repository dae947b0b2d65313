/*
 * Checks one night record against its limits, and hands each boss timer on under its indexed field
 * name, so that a fault can be traced to its entry.
 */
#include "Records/StageAssetNight.h"

void StageAssetNight::validate(RecordCheck& check, const NightRecordIds& ids) const {
    check.requireAbove(duration, 0, "duration");
    check.requireInRange(playerCount, MIN_PLAYER_COUNT, MAX_PLAYER_COUNT, "playerCount");
    check.requireAtLeast(maxBossLevel, 0, "maxBossLevel");
    check.requireInRange(maxAiLevel, MIN_AI_LEVEL, MAX_AI_LEVEL, "maxAiLevel");
    for (size_t i = 0; i < listBossTimer.size(); ++i)
        listBossTimer[i].validate(check, RecordCheck::item("listBossTimer", i), ids);
}
