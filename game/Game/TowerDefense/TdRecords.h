#pragma once
// The plain records of the tower-defence mode: a monster's stats, one authored wave, the ranges the
// wave generator draws from, and the record of one building kind at one level (a turret level adds
// its turret stats). Building records are handed out through shared pointers to const: an authored
// record is shared by every building made from it and never changed after loading.
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Records/TdRoomItemType.h"
#include "Records/TurretAsset.h"
#include "Records/TurretStat.h"
#include "Kestrum/Utility/MinMax.h"
#include "Kestrum/Utility/MinMaxInt.h"
#include "Kestrum/Utility/MinMaxDouble.h"
#include "Kestrum/Utility/RecordCheck.h"

struct TdMonsterStat {
    double hp = 0;      // hit points
    double damage = 0;  // dealt to a door per visit
    float speed = 0;    // world units per second

    void reset() { *this = TdMonsterStat(); }
    bool operator==(const TdMonsterStat&) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TdMonsterStat, hp, damage, speed)

struct TdWave {
    int32_t monsterId = 1;  // 1..14 regular monsters, 102..117 bosses
    int32_t count = 0;
    bool isBossWave = false;
    int32_t spawningDuration = 0;  // seconds over which the monsters are spread
    // Shared by every monster of the wave, which only read it.
    std::shared_ptr<const TdMonsterStat> monsterStat = std::make_shared<TdMonsterStat>();

    void validate(RecordCheck& check, const std::string& field) const;
};
void from_json(const nlohmann::json& j, TdWave& wave);
void to_json(nlohmann::json& j, const TdWave& wave);

struct TdWaveRange {
    MinMaxInt monsterCount;  // both ends included
    MinMaxDouble hp;
    MinMaxDouble damage;
    MinMax speed;

    TdWaveRange() = default;
    TdWaveRange(MinMaxInt monsterCount_, MinMaxDouble hp_, MinMaxDouble damage_, MinMax speed_)
        : monsterCount(monsterCount_), hp(hp_), damage(damage_), speed(speed_) {}
};

struct TdRoomItemAsset {
    std::string displayName;  // localisation term of the name
    std::string nameSuffix;   // written after the localised name when not empty
    std::string preview;      // sprite of the build windows
    int64_t priceGold = 0;    // 0 or less: no gold asked
    int32_t priceEnergy = 0;  // 0 or less: no energy asked
    int64_t effectValue = 0;
    TdRoomItemType preconditionType = TdRoomItemType::None;  // None: no condition
    int32_t preconditionLevel = 0;

    TdRoomItemAsset() = default;
    TdRoomItemAsset(const TdRoomItemAsset&) = default;
    TdRoomItemAsset& operator=(const TdRoomItemAsset&) = default;
    virtual ~TdRoomItemAsset() = default;

    // A new record with every field copied (a turret level's stats included).
    virtual std::shared_ptr<TdRoomItemAsset> clone() const { return std::make_shared<TdRoomItemAsset>(*this); }
    void validate(RecordCheck& check, const std::string& field) const;
};
using TdRoomItemAssetPtr = std::shared_ptr<const TdRoomItemAsset>;
void from_json(const nlohmann::json& j, TdRoomItemAsset& asset);

struct TdTurretAsset : TdRoomItemAsset {
    TurretStat stat;

    std::shared_ptr<TdRoomItemAsset> clone() const override { return std::make_shared<TdTurretAsset>(*this); }
};
using TdTurretAssetPtr = std::shared_ptr<const TdTurretAsset>;
void from_json(const nlohmann::json& j, TdTurretAsset& asset);

// A monster's phase; this mode uses Attacking (alive) and Die.
enum class BossState : int32_t { Idle = 0, Attacking = 1, Recovering = 2, Die = 3 };
