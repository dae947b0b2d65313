/*
 * Checks a timer's monster id and time, naming each by its path within the record.
 */
#include "Records/BossSpawningTimer.h"

void BossSpawningTimer::validate(RecordCheck& check, std::string_view field, const NightRecordIds& ids) const {
    ids.requireMonster(check, bossId, RecordCheck::member(field, "bossId"));
    check.requireAtLeastFloat(time, 0, RecordCheck::member(field, "time"));
}
