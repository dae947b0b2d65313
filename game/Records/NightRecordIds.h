#pragma once
// Checks that an authored record names monsters and heroes the game database holds.
#include <cstdint>
#include <string_view>

#include "Kestrum/Utility/RecordCheck.h"

class NightRecordIds {
public:
    static bool requireMonster(RecordCheck& check, int32_t monsterId, std::string_view field);
    static bool requireHero(RecordCheck& check, int32_t heroId, std::string_view field);
};
