/*
 * Unpacks a gem number and copies its grade's pictures, leaving gradeInfo empty when the database
 * has none.
 */
#include "Helper/GemData.h"

#include "Helper/GemHelper.h"

GemData GemData::fromRawData(int32_t rawData) {
    GemData data;
    data.rawData = rawData;
    data.gemId = rawDataToGemId(rawData);
    if (const GemGradeInfo* info = GemHelper::getGemGradeInfo(data.gemId.grade)) data.gradeInfo = *info;
    return data;
}
