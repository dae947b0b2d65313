/*
 * Turns waves, room items and turrets from JSON into records and checks their ranges. Reading
 * fills absent keys with defaults and rejects no value for its range; validate then reports what
 * is out of range under its field's name. So read first, then validate, before a record is used.
 */
#include "Game/TowerDefense/TdRecords.h"

#include <cmath>

void from_json(const nlohmann::json& j, TdWave& wave) {
    // An absent id becomes 1, which passes the range check, so validation does not report it as
    // missing.
    wave.monsterId = j.value("monsterId", 1);
    wave.count = j.value("count", 0);
    wave.isBossWave = j.value("isBossWave", false);
    wave.spawningDuration = j.value("spawningDuration", 0);
    // A stat is allocated even when the key is absent, which validate relies on when it
    // dereferences the pointer.
    wave.monsterStat = std::make_shared<TdMonsterStat>(j.value("monsterStat", TdMonsterStat{}));
}

void to_json(nlohmann::json& j, const TdWave& wave) {
    // A wave built in code may have no stat; it is written with the default one.
    j = {{"monsterId", wave.monsterId},
         {"count", wave.count},
         {"isBossWave", wave.isBossWave},
         {"spawningDuration", wave.spawningDuration},
         {"monsterStat", wave.monsterStat ? *wave.monsterStat : TdMonsterStat{}}};
}

void TdWave::validate(RecordCheck& check, const std::string& field) const {
    // Two separate ranges are valid: 14 and 102 pass, 15 and 101 do not.
    const bool bossId = monsterId >= 102 && monsterId <= 117;
    check.require((monsterId >= 1 && monsterId <= 14) || bossId, RecordCheck::member(field, "monsterId"),
                  "must be 1..14 or 102..117");
    check.requireAtLeast(count, 0, RecordCheck::member(field, "count"));
    check.requireAtLeast(spawningDuration, 0, RecordCheck::member(field, "spawningDuration"));
    const TdMonsterStat& s = *monsterStat;
    // The finite test is needed because infinity would pass a plain "above 0".
    check.require(std::isfinite(s.hp) && s.hp > 0, RecordCheck::member(field, "monsterStat.hp"), "must be above 0");
    check.require(std::isfinite(s.damage) && s.damage >= 0, RecordCheck::member(field, "monsterStat.damage"),
                  "must be 0 or more");
    // Both ends are excluded: a speed of 19.9 passes, while 0 and 20 fail.
    check.require(std::isfinite(s.speed) && s.speed > 0 && s.speed < 20, RecordCheck::member(field, "monsterStat.speed"),
                  "must be above 0 and below 20");
}

void from_json(const nlohmann::json& j, TdRoomItemAsset& asset) {
    asset.displayName = j.value("displayName", std::string());
    asset.nameSuffix = j.value("nameSuffix", std::string());
    asset.preview = j.value("preview", std::string());
    asset.priceGold = j.value("priceGold", int64_t{0});
    asset.priceEnergy = j.value("priceEnergy", int32_t{0});
    asset.effectValue = j.value("effectValue", int64_t{0});
    asset.preconditionType = j.value("preconditionType", TdRoomItemType::None);
    asset.preconditionLevel = j.value("preconditionLevel", int32_t{0});
}

void from_json(const nlohmann::json& j, TdTurretAsset& asset) {
    // The cast picks the base overload to fill the shared fields; without it the call would select
    // this same function and recurse forever.
    from_json(j, static_cast<TdRoomItemAsset&>(asset));
    asset.stat = j.value("stat", TurretStat{});
}

void TdRoomItemAsset::validate(RecordCheck& check, const std::string& field) const {
    check.requireAtLeast(effectValue, 0, RecordCheck::member(field, "effectValue"));
    check.requireAtLeast(preconditionLevel, 0, RecordCheck::member(field, "preconditionLevel"));
}
