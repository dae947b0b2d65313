#include "Records/NightRecordIds.h"

#include <string>

#include "Helper/BossHelper.h"
#include "Helper/HeroHelper.h"

bool NightRecordIds::requireMonster(RecordCheck& check, int32_t monsterId, std::string_view field) {
    return check.require(BossHelper::getBossAsset(monsterId) != nullptr, field,
                         "no monster has id " + std::to_string(monsterId));
}

bool NightRecordIds::requireHero(RecordCheck& check, int32_t heroId, std::string_view field) {
    return check.require(HeroHelper::getPlayerInfo(heroId) != nullptr, field,
                         "no hero has id " + std::to_string(heroId));
}
