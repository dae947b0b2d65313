#pragma once
#include <cstdint>
#include <optional>

#include "Helper/GemGradeInfo.h"
#include "Helper/GemRecords.h"

// A gem as the windows list it: its number, its fields and its grade's pictures.
struct GemData {
    int32_t rawData = 0;
    GemId gemId;
    std::optional<GemGradeInfo> gradeInfo;

    static GemData fromRawData(int32_t rawData);
};
