#pragma once
// The authored values of the night's templates, one JSON record beside each template's resource
// path (BotPlayer/3.json for the template "BotPlayer/3"); the template's builder lays the object
// out and takes these values from the record. Each names the sprite, skeleton, animations and
// sounds it uses, and its check makes sure they exist, so a template never shows a placeholder or
// plays nothing because of a typing slip.
//
//   survivor   (BotPlayer/<hero id>, MainPlayer/<hero id>)
//     {"heroId": 3, "sprite": "night/survivor/3", "skeleton": "night_survivor", "initFaceDirection": 1,
//      "idleAnim": "idle", "movementAnim": "run", "dieSound": "survivor_die", "movementSpeed": 3}
//   monster    (BossBot/<monster id>, BossMain/<monster id>)
//     {"bossId": 1, "sprite": "night/monster/1", "skeleton": "night_reaper", "canFlip": true,
//      "initFaceDirection": 1, "attackPointOffset": [0, 0.5], "idleAnim": "idle", "movementAnim": "run",
//      "attackAnim": "attack", "dieAnim": "die", "attackHitDelay": 0.4,
//      "bossSpawn": "boss_spawn", "bossUpgrade": "boss_upgrade", "hpScale": 1, "damageScale": 1}
//   room item  (RoomItem/<item type>/<level>)
//     {"sprite": "night/item/turret", "skeleton": "", "actionAnimationName": "", "idleAnimationName": "",
//      "shootSound": "turret_shot"}
//   projectile (TurretProjectile/<level>)   {"sprite": "night/projectile/1", "hitOffsetSqr": 0.04}
//   airdrop    (Airdrop/Airdrop)            {"sprite": "night/airdrop", "clickSound": "airdrop_click"}
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Kestrum/Utility/RecordCheck.h"

struct SurvivorTemplateAsset {
    int32_t heroId = 0;
    std::string sprite;
    std::string skeleton;
    int32_t initFaceDirection = 1;  // 1: the model faces right at x scale +1; -1: left
    std::string idleAnim = "idle";
    std::string movementAnim = "run";
    std::string dieSound;
    float movementSpeed = 3;  // world units per second under the joystick

    void validate(RecordCheck& check) const;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SurvivorTemplateAsset, heroId, sprite, skeleton, initFaceDirection,
                                                idleAnim, movementAnim, dieSound, movementSpeed)

struct MonsterTemplateAsset {
    int32_t bossId = 0;
    std::string sprite;
    std::string skeleton;
    bool canFlip = true;
    int32_t initFaceDirection = 1;
    std::array<float, 2> attackPointOffset{0, 0};  // added to walking targets
    std::string idleAnim = "idle";
    std::string movementAnim = "run";
    std::string attackAnim = "attack";
    std::string dieAnim = "die";
    float attackHitDelay = 0;  // seconds from the start of the attack animation to the hit
    std::string bossSpawn;
    std::string bossUpgrade;
    // Multipliers of the level table's hit points and damage for this template's monster, beside
    // its kind's amplifier: the table is the survival monsters', and the steered monster of the
    // reaper night meets far fewer turrets than they do.
    float hpScale = 1;
    float damageScale = 1;

    void validate(RecordCheck& check) const;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(MonsterTemplateAsset, bossId, sprite, skeleton, canFlip,
                                                initFaceDirection, attackPointOffset, idleAnim, movementAnim,
                                                attackAnim, dieAnim, attackHitDelay, bossSpawn, bossUpgrade, hpScale,
                                                damageScale)

struct RoomItemTemplateAsset {
    std::string sprite;
    // An animated item names its skeleton and both animations; a still one leaves all three empty.
    std::string skeleton;
    std::string actionAnimationName;
    std::string idleAnimationName;
    std::string shootSound;  // turrets only; empty elsewhere

    void validate(RecordCheck& check) const;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(RoomItemTemplateAsset, sprite, skeleton, actionAnimationName,
                                                idleAnimationName, shootSound)

struct ProjectileTemplateAsset {
    std::string sprite;
    float hitOffsetSqr = 0.04f;  // squared distance at which it hits

    void validate(RecordCheck& check) const;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ProjectileTemplateAsset, sprite, hitOffsetSqr)

struct AirdropTemplateAsset {
    std::string sprite;
    std::string clickSound;

    void validate(RecordCheck& check) const;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AirdropTemplateAsset, sprite, clickSound)

// The folders (and the one fixed path) whose records follow these schemas.
std::vector<std::string_view> nightTemplateFolders();
// The faults of the template record at `path` (a resource path without ".json"), read by the
// schema its folder asks for: none when it is sound or lies in no template folder. A room item's
// path must also name a known item type and a level part from 0 to 30.
std::vector<std::string> checkNightTemplate(std::string_view path);
