#pragma once
// The records of gear and gems: a gem's three fields and its number, the authored gem record of
// one effect (its grades and its day and night values), the pictures of a grade and of a gear
// piece, and the small records the windows and value lookups pass around.
//
// A gem is stored as one 32-bit number: (grade << 12) | (gear << 8) | effect. The number 0 is "no
// gem" (an empty inlay slot). Numbers read back from storage are checked with isValidGemNumber
// before they are used: a damaged value must never reach a table indexed by grade or gear.
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "Helper/GearType.h"
#include "Helper/GemEffect.h"
#include "Helper/GemGrade.h"
#include "Kestrum/Utility/MinMax.h"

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

// The authored record of one gem effect.
struct GemAsset {
    GemId gemId;  // its effect; a fixed gear or None; a fixed grade or None
    bool undroppable = false;
    MinMaxInt gradeRange{GEM_GRADE_LOWEST, GEM_GRADE_HIGHEST};  // inclusive
    std::string description;       // localisation term, a format for the day value(s)
    float baseValue = 0;
    float gradeStep = 0;
    std::string descriptionNight;  // localisation term, a format for the night value
    float baseValueNight = 0;
    float gradeStepNight = 0;

    // A copy of the id and of the day fields (what the draws need).
    GemAsset clone() const;
    // A gear drawn uniformly from Hood..Necklace when none is fixed; returns this record.
    GemAsset& generateRandomGear();
    // A grade drawn uniformly in gradeRange when none is fixed, then a gear likewise.
    GemAsset& generateRandomId();
};
void from_json(const nlohmann::json& j, GemAsset& asset);

// The pictures of one gem grade (sprite names).
struct GemGradeInfo {
    GemGrade grade = GemGrade::None;
    std::string icon, frameInventory, frameMini, frameGear, indicator, frameInfo;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GemGradeInfo, grade, icon, frameInventory, frameMini, frameGear, indicator,
                                                frameInfo)

// The pictures of one gear piece (sprite names).
struct GearAsset {
    GearType type = GearType::None;
    std::string iconGear, iconBlueprint, iconMini;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GearAsset, type, iconGear, iconBlueprint, iconMini)

// A gem as the windows list it: its number, its fields and its grade's pictures.
struct GemData {
    int32_t rawData = 0;
    GemId gemId;
    std::optional<GemGradeInfo> gradeInfo;

    static GemData fromRawData(int32_t rawData);
};

// The value of a gem group: `secondValue` only for RampartStrength (the wall's armour).
struct GemValueHolder {
    float value = 0;
    float secondValue = 0;
};
