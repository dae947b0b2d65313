#pragma once
#include <string>
#include <nlohmann/json.hpp>

#include "Helper/GemRecords.h"
#include "Kestrum/Utility/MinMaxInt.h"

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
