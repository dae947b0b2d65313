/*
 * Checks the two fields of a wave entry, each under its own path below `field`.
 */
#include "Records/WaveBoss.h"

void WaveBoss::validate(RecordCheck& check, std::string_view field, const NightRecordIds& ids) const {
    ids.requireMonster(check, id, RecordCheck::member(field, "id"));
    check.requireAtLeast(level, 1, RecordCheck::member(field, "level"));
}
