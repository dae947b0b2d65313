/*
 * Converts the night scene's settings from and to JSON, checks them, and packs the turret layers
 * into a bit mask. Keys missing from the JSON keep the struct's defaults. validate reports a layer
 * out of range, while turretLayerMask just leaves it out.
 */
#include "Game/Night/VessimCitadelSettings.h"

#include <string>

// Layers [9, 10] give 512 + 1024 = 1536; a repeated layer changes nothing. The shift is unsigned
// because layer 31 uses the top bit, which makes the returned value negative.
int32_t VessimCitadelSettings::turretLayerMask() const {
    uint32_t mask = 0;
    for (const int32_t layer : turretLayers)
        if (layer >= 0 && layer <= MAX_LAYER) mask |= uint32_t{1} << layer;
    return static_cast<int32_t>(mask);
}

void VessimCitadelSettings::validate(RecordCheck& check) const {
    for (size_t i = 0; i < turretLayers.size(); ++i)
        check.requireInRange(turretLayers[i], 0, MAX_LAYER, RecordCheck::item("turretLayerMask", i));
    // Map ids start at 1, being the stage index + 1.
    check.requireAtLeast(mapIdForTest, 1, "mapIdForTest");
    // The curve is read over the night's fraction gone by; its whole part scales the base level,
    // so below 0 anywhere there (a key, or a slope overshooting between keys) would lower it.
    for (int32_t step = 0; step <= CURVE_SAMPLES; ++step) {
        const float at = static_cast<float>(step) / CURVE_SAMPLES;
        const float value = bossLevelUpCurve.evaluate(at);
        // Stops at the first bad sample, so one dip gives one message instead of one for each
        // hundredth it covers.
        if (!check.require(value >= 0, "bossLevelUpCurve",
                           "falls below 0 at " + std::to_string(at) + " (" + std::to_string(value) + ")"))
            break;
    }
}

void to_json(nlohmann::json& j, const VessimCitadelSettings& s) {
    j = {{"testMap", s.testMap},
         {"testingMode", s.testingMode},
         {"mapIdForTest", s.mapIdForTest},
         {"turretLayerMask", s.turretLayers},
         {"bossLevelUpCurve", s.bossLevelUpCurve}};
}

void from_json(const nlohmann::json& j, VessimCitadelSettings& s) {
    const VessimCitadelSettings defaults;
    s.testMap = j.value("testMap", defaults.testMap);
    s.testingMode = j.value("testingMode", defaults.testingMode);
    s.mapIdForTest = j.value("mapIdForTest", defaults.mapIdForTest);
    s.turretLayers = j.value("turretLayerMask", defaults.turretLayers);
    s.bossLevelUpCurve = j.value("bossLevelUpCurve", defaults.bossLevelUpCurve);
}
