/*
 * Converts a gem between its three fields, its packed number and its JSON object, and checks
 * packed numbers before use. Packing and unpacking mirror each other, so a change of field widths
 * must be made in both.
 */
#include "Helper/GemRecords.h"


std::string GemId::toString() const { return enumName(grade) + " " + enumName(gear) + " " + enumName(effect); }

void from_json(const nlohmann::json& j, GemId& id) {
    // Starting from a default gem leaves every absent key at None, whatever the target held
    // before.
    id = GemId();
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "a gem id is an object", &j);
    if (j.contains("effect")) j.at("effect").get_to(id.effect);
    if (j.contains("gear")) j.at("gear").get_to(id.gear);
    if (j.contains("grade")) j.at("grade").get_to(id.grade);
}

void to_json(nlohmann::json& j, const GemId& id) { j = {{"effect", id.effect}, {"gear", id.gear}, {"grade", id.grade}}; }

int32_t gemIdToRawData(const GemId& gemId) {
    // Fields are masked to their widths, so no value of one field spills into another.
    const auto grade = static_cast<uint32_t>(gemId.grade) & 0xFu;
    const auto gear = static_cast<uint32_t>(gemId.gear) & 0xFu;
    const auto effect = static_cast<uint32_t>(gemId.effect) & 0xFFu;
    // Grade 3, gear 2, effect 5 give 12288 + 512 + 5 = 12805.
    return static_cast<int32_t>((grade << 12) | (gear << 8) | effect);
}

GemId rawDataToGemId(int32_t rawData) {
    const auto raw = static_cast<uint32_t>(rawData);
    GemId id;
    id.effect = static_cast<GemEffect>(raw & 0xFFu);
    id.gear = static_cast<GearType>((raw >> 8) & 0xFu);
    // The grade takes all the remaining upper bits, so stray high bits give a grade above 7, which
    // isValidGemNumber refuses. 0x13205 reads as grade 19; a four-bit mask would pass it off as
    // grade 3.
    id.grade = static_cast<GemGrade>(raw >> 12 & 0xFFFFFu);
    return id;
}

bool isValidGemNumber(int32_t rawData) {
    if (rawData <= 0) return false;
    const GemId id = rawDataToGemId(rawData);
    const auto grade = static_cast<int32_t>(id.grade);
    const auto gear = static_cast<int32_t>(id.gear);
    const auto effect = static_cast<int32_t>(id.effect);
    return grade >= GEM_GRADE_LOWEST && grade <= GEM_GRADE_HIGHEST && gear >= 0 && gear <= GEAR_LAST && effect >= 1 &&
           effect <= GEM_EFFECT_LAST;
}
