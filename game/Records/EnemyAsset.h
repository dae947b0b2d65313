#pragma once
// The record of one kind of day enemy (the table of them, EnemyDatabase, is in
// assets/Day/EnemyAsset.json). Authored as
//   {"listEnemy": [{"id": 1, "displayName": "enemy_1", "attack": 10, "hp": 20, "attackRange": 0.3,
//     "attackInterval": 2, "attackDelay": 0.4, "movementSpeed": 0.6, "isBoss": false,
//     "mapSkillDmgResistanceFactor": {"Fire": -0.5}, "mapSkillEffectFactor": {"Stun": -1}}]}
// A record that breaks a rule is refused with a message naming the file and field; the others load.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Records/SkillAsset/SkillEnums.h"
#include "Records/StatusEffectType.h"
#include "Kestrum/Utility/RecordCheck.h"

struct EnemyAsset {
    int32_t id = 0;
    std::string displayName;
    std::string description;
    std::string icon;
    int32_t attack = 0;
    int32_t hp = 1;
    float attackRange = 0.3f;  // half the side of the square attack zone
    float attackInterval = 2;  // seconds between attack starts
    float attackDelay = 0.4f;  // seconds from an attack's start to its hit
    float movementSpeed = 0.5f;
    bool isBoss = false;
    bool canFly = false;
    float dodgePercent = 0;
    float pullForceFactor = 1;
    std::map<SkillClass, float> mapSkillDmgResistanceFactor;
    std::map<StatusEffectType, float> mapSkillEffectFactor;

    // One authored record; a missing id or a kind of factor we do not know throws.
    static EnemyAsset fromJson(const nlohmann::json& j);
    void validate(RecordCheck& check, std::string_view field) const;
};
