#pragma once
// A gem's three fields and its number. The authored gem record of one effect is GemAsset, the
// pictures of a grade and of a gear piece GemGradeInfo and GearAsset, a gem as the windows list it
// GemData.
//
// A gem is stored as one 32-bit number: (grade << 12) | (gear << 8) | effect. The number 0 is "no
// gem" (an empty inlay slot). Numbers read back from storage are checked with isValidGemNumber
// before they are used: a damaged value must never reach a table indexed by grade or gear.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "Helper/GearType.h"
#include "Helper/GemEffect.h"
#include "Helper/GemGrade.h"

struct GemId {
    GemEffect effect = GemEffect::None;
    GearType gear = GearType::None;  // None: fits any gear
    GemGrade grade = GemGrade::None;  // None: not fixed

    GemId() = default;
    GemId(GemGrade g, GearType r, GemEffect e) : effect(e), gear(r), grade(g) {}
    GemId clone() const { return *this; }
    // "<grade> <gear> <effect>", for logs.
    std::string toString() const;
    bool operator==(const GemId&) const = default;
};
void from_json(const nlohmann::json& j, GemId& id);
void to_json(nlohmann::json& j, const GemId& id);

int32_t gemIdToRawData(const GemId& gemId);
GemId rawDataToGemId(int32_t rawData);
// True for the number of a real gem: a grade 1..7, a gear 0..6, an effect 1..48, nothing else set.
bool isValidGemNumber(int32_t rawData);

inline constexpr int32_t GEM_GRADE_LOWEST = 1;
inline constexpr int32_t GEM_GRADE_HIGHEST = 7;
inline constexpr int32_t GEAR_FIRST = 1;
inline constexpr int32_t GEAR_LAST = 6;
