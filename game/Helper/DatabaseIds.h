#pragma once
// The game database's answer to the checks of the records that name monsters and heroes by id.
#include "Records/NightRecordIds.h"

class DatabaseIds {
public:
    // Asks the database as it stands at each check (a database set later is the one asked).
    static const NightRecordIds& night();
};
