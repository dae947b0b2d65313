/*
 * Copies gem records, fills in their open grade and gear by chance, and reads them from JSON. The
 * draws write into the record they are called on, so a caller works on a clone to keep the
 * database record open.
 */
#include "Helper/GemAsset.h"

#include "Kestrum/Utility/GameRandom.h"

GemAsset GemAsset::clone() const {
    GemAsset copy;
    copy.gemId = gemId.clone();
    copy.undroppable = undroppable;
    copy.gradeRange = gradeRange;
    copy.description = description;
    copy.baseValue = baseValue;
    copy.gradeStep = gradeStep;
    return copy;
}

GemAsset& GemAsset::generateRandomGear() {
    // The + 1 is there because the upper bound of range is exclusive; without it Necklace would
    // never be drawn.
    if (gemId.gear == GearType::None) gemId.gear = static_cast<GearType>(GameRandom::range(GEAR_FIRST, GEAR_LAST + 1));
    return *this;
}

GemAsset& GemAsset::generateRandomId() {
    if (gemId.grade == GemGrade::None) gemId.grade = static_cast<GemGrade>(gradeRange.random());
    return generateRandomGear();
}

void from_json(const nlohmann::json& j, GemAsset& a) {
    // Starting from defaults keeps old values out of fields the JSON lacks.
    a = GemAsset();
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "a gem record is an object", &j);
    if (j.contains("gemId")) j.at("gemId").get_to(a.gemId);
    a.undroppable = j.value("undroppable", false);
    if (j.contains("gradeRange")) j.at("gradeRange").get_to(a.gradeRange);
    a.description = j.value("description", std::string());
    a.baseValue = j.value("baseValue", 0.f);
    a.gradeStep = j.value("gradeStep", 0.f);
    a.descriptionNight = j.value("descriptionNight", std::string());
    a.baseValueNight = j.value("baseValueNight", 0.f);
    a.gradeStepNight = j.value("gradeStepNight", 0.f);
}
