/*
 * Turns a JSON object into a day enemy and checks its numbers. The two are separate steps:
 * fromJson() throws on a missing id, a value of the wrong type or an unknown factor name, while
 * validate() passes its rules to the given check. A record that was only read may therefore still
 * hold numbers out of range.
 */
#include "Records/EnemyAsset.h"

#include "Kestrum/Utility/ResourceLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace {

template <class K>
std::map<K, float> readFactorMap(const nlohmann::json& j, const char* key) {
    std::map<K, float> out;
    // An absent map is no error and leaves the enemy without factors of that sort.
    if (!j.contains(key)) return out;
    for (const auto& item : j.at(key).items()) {
        const std::string name = item.key();
        const auto kind = enumFromName<K>(name);
        if (!kind) throw std::invalid_argument(std::string(key) + ": unknown kind '" + name + "'");
        // With {"Stun": -1} the map gets one entry, Stun with -1.
        out[*kind] = item.value().template get<float>();
    }
    return out;
}

}  // namespace

EnemyAsset EnemyAsset::fromJson(const nlohmann::json& j) {
    EnemyAsset e;
    // Read with at(), which throws when the key is absent; the plain fields below fall back to a
    // default.
    e.id = j.at("id").get<int32_t>();
    e.displayName = j.value("displayName", std::string());
    e.description = j.value("description", std::string());
    e.icon = j.value("icon", std::string());
    e.attack = j.value("attack", 0);
    e.hp = j.value("hp", 1);
    // The fallback is the new record's own value, so the default stands in the header alone:
    // without this key the range stays 0.3.
    e.attackRange = j.value("attackRange", e.attackRange);
    e.attackInterval = j.value("attackInterval", e.attackInterval);
    e.attackDelay = j.value("attackDelay", e.attackDelay);
    e.movementSpeed = j.value("movementSpeed", e.movementSpeed);
    e.isBoss = j.value("isBoss", false);
    e.canFly = j.value("canFly", false);
    e.dodgePercent = j.value("dodgePercent", 0.f);
    e.pullForceFactor = j.value("pullForceFactor", 1.f);
    e.mapSkillDmgResistanceFactor = readFactorMap<SkillClass>(j, "mapSkillDmgResistanceFactor");
    e.mapSkillEffectFactor = readFactorMap<StatusEffectType>(j, "mapSkillEffectFactor");
    return e;
}

void EnemyAsset::validate(RecordCheck& check, std::string_view field) const {
    // For whole numbers, above 0 means that ids and hit points start at 1, while an attack of 0 is
    // allowed.
    check.requireAbove(id, 0, RecordCheck::member(field, "id"));
    check.requireAbove(hp, 0, RecordCheck::member(field, "hp"));
    check.requireAtLeast(attack, 0, RecordCheck::member(field, "attack"));
    check.require(attackRange > 0, RecordCheck::member(field, "attackRange"), "must be above 0");
    check.require(attackInterval > 0, RecordCheck::member(field, "attackInterval"), "must be above 0");
    check.requireAtLeastFloat(attackDelay, 0, RecordCheck::member(field, "attackDelay"));
    check.requireAtLeastFloat(movementSpeed, 0, RecordCheck::member(field, "movementSpeed"));
    check.require(dodgePercent >= 0 && dodgePercent <= 1, RecordCheck::member(field, "dodgePercent"), "must be in [0, 1]");
}
