/*
 * Tests ids through the supplied lookups and reports to the check; an unset lookup fails the test,
 * since calling it would throw.
 */
#include "Records/NightRecordIds.h"

#include <string>

bool NightRecordIds::requireMonster(RecordCheck& check, int32_t monsterId, std::string_view field) const {
    return check.require(hasMonster_ && hasMonster_(monsterId), field, "no monster has id " + std::to_string(monsterId));
}

bool NightRecordIds::requireHero(RecordCheck& check, int32_t heroId, std::string_view field) const {
    return check.require(hasHero_ && hasHero_(heroId), field, "no hero has id " + std::to_string(heroId));
}
