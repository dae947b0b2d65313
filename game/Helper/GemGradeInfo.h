/*
 * Pairs a gem grade with its sprite names and maps both to JSON, where a missing key takes its
 * default, None for the grade.
 */
#pragma once
#include <string>
#include <nlohmann/json.hpp>

#include "Helper/GemGrade.h"

// The pictures of one gem grade (sprite names).
struct GemGradeInfo {
    GemGrade grade = GemGrade::None;
    std::string icon, frameInventory, frameMini, frameGear, indicator, frameInfo;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GemGradeInfo, grade, icon, frameInventory, frameMini, frameGear, indicator,
                                                frameInfo)
