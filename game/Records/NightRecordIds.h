#pragma once
// Checks that an authored record names monsters and heroes the game database holds. The database
// stands above the records, so whoever checks a record hands in how to ask it (DatabaseIds).
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>

#include "Kestrum/Utility/RecordCheck.h"

class NightRecordIds {
public:
    using Lookup = std::function<bool(int32_t id)>;

    NightRecordIds(Lookup hasMonster, Lookup hasHero) : hasMonster_(std::move(hasMonster)), hasHero_(std::move(hasHero)) {}

    bool requireMonster(RecordCheck& check, int32_t monsterId, std::string_view field) const;
    bool requireHero(RecordCheck& check, int32_t heroId, std::string_view field) const;

private:
    Lookup hasMonster_;
    Lookup hasHero_;
};
