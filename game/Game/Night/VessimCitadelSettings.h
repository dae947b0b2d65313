#pragma once
// What the night scene authors on its controller besides its objects: the test switch (play a
// given mode and map whatever the entry point set), the physics layers of the turrets (the
// monster's area shock looks for turrets there) and the curve that turns the part of a survival
// night gone by into the monsters' base level. Authored as
//   {"testMap": false, "testingMode": "Suvival", "mapIdForTest": 1, "turretLayerMask": [9],
//    "bossLevelUpCurve": {"keys": [{"time": 0, "value": 0, "outTangent": 1},
//                                  {"time": 1, "value": 1, "inTangent": 1}]}}
// where `turretLayerMask` lists layer numbers (0 to 31).
#include <cstdint>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Night/VessimCitadelController.h"
#include "Kestrum/Utility/RecordCheck.h"
#include "engine/core/AnimationCurve.h"

struct VessimCitadelSettings {
    static constexpr std::string_view PATH = "Night/VessimCitadelSettings";
    static constexpr int32_t MAX_LAYER = 31;
    static constexpr int32_t CURVE_SAMPLES = 100;  // checked at every hundredth of the night

    bool testMap = false;
    PlayMode testingMode = PlayMode::Suvival;
    int32_t mapIdForTest = 1;
    std::vector<int32_t> turretLayers;  // authored as `turretLayerMask`
    engine::AnimationCurve bossLevelUpCurve;

    // Bit n for each layer n of the turrets, for the physics queries.
    int32_t turretLayerMask() const;
    // Layers the physics knows, a test map id that names a map, and a curve that never lowers a
    // monster below its level argument.
    void validate(RecordCheck& check) const;
};
void to_json(nlohmann::json& j, const VessimCitadelSettings& s);
void from_json(const nlohmann::json& j, VessimCitadelSettings& s);
