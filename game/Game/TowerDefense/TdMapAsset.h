#pragma once
// The authored record of one tower-defence map: its size in grid cells, its monster portals, the
// layout of its single room (tile spots, which of them hold the door and the bed, the walls that
// leave the door as the only way in), the authoring inputs of the wave generator and the waves,
// played in list order. The map object of a run is built from it.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/TowerDefense/TdRecords.h"
#include "engine/core/Math.h"

class TdSeededRandom;

struct TdPoint {
    float x = 0, y = 0;
    engine::Vector3 position() const { return {x, y, 0}; }
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TdPoint, x, y)

struct TdWall {
    TdPoint center;
    TdPoint size;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TdWall, center, size)

// Authored way points; nothing in the mode walks them (monsters search the grid).
struct TdPath {
    std::vector<TdPoint> listPoint;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TdPath, listPoint)

struct TdRoomLayout {
    std::vector<TdPoint> listTile;  // door and bed tiles included
    int32_t tileDoor = 0;           // index into listTile
    int32_t tileBed = 1;
    std::vector<TdWall> listWall;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TdRoomLayout, listTile, tileDoor, tileBed, listWall)

struct TdMapAsset {
    // The most waves a map holds: authored maps have a few dozen; the generator never goes past it.
    static constexpr int32_t MAX_WAVES = 1000;

    int32_t width = 12;   // grid cells
    int32_t height = 20;
    TdRoomLayout room;
    std::vector<TdPoint> listMonsterPortal;
    std::vector<TdPath> listPath;
    // Authoring inputs of the wave generator.
    bool addWave = false;
    int32_t numberWaveToAdd = 0;
    int32_t distance = 0;
    int32_t level = 0;
    std::vector<TdWave> listTdWave;

    // The authoring step: with addWave set and the three inputs above 0, appends the requested
    // waves, clears the request and answers true; otherwise changes nothing.
    bool applyAuthoringStep(TdSeededRandom& random);
    // Appends n generated waves (their indices follow the list, never past MAX_WAVES) and logs one line.
    void appendGeneratedWaves(int32_t n, TdSeededRandom& random);

    void validate(RecordCheck& check) const;
};
void from_json(const nlohmann::json& j, TdMapAsset& map);
void to_json(nlohmann::json& j, const TdMapAsset& map);
