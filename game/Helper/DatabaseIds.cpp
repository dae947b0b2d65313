/*
 * Builds one shared pair of id checks, which look up BossHelper and HeroHelper each time they are
 * called.
 */
#include "Helper/DatabaseIds.h"

#include "Helper/BossHelper.h"
#include "Helper/HeroHelper.h"

const NightRecordIds& DatabaseIds::night() {
    static const NightRecordIds ids([](int32_t id) { return BossHelper::getBossAsset(id) != nullptr; },
                                    [](int32_t id) { return HeroHelper::getPlayerInfo(id) != nullptr; });
    return ids;
}
