/*
 * Looks up the settings row of an AI level in one fixed table, bounding the level first so that
 * the index is valid.
 */
#include "Game/Night/AiPlayHelper.h"

#include <algorithm>

const std::vector<AiPlayInfo>& AiPlayHelper::listAiPlayInfo() {
    static const std::vector<AiPlayInfo> rows{
        {11.f, 2, 1, 0, 0, 40.f, 0.f, 50.f, 0.2f},
        {9.f, 2, 2, 0, 1, 30.f, 0.02f, 40.f, 0.4f},
        {7.f, 3, 2, 1, 2, 20.f, 0.05f, 30.f, 0.5f},
        {5.f, 4, 3, 1, 4, 20.f, 0.1f, 20.f, 0.8f},
        {3.f, 5, 5, 2, 6, 15.f, 0.15f, 15.f, 1.0f},
    };
    return rows;
}

int32_t AiPlayHelper::clampLevel(int32_t aiLevel) {
    // Taken from the table's size, so an added row widens the range. With five rows, level 7
    // becomes 4.
    const auto last = static_cast<int32_t>(listAiPlayInfo().size()) - 1;
    return std::clamp(aiLevel, 0, last);
}

const AiPlayInfo& AiPlayHelper::get(int32_t aiLevel) { return listAiPlayInfo()[static_cast<size_t>(clampLevel(aiLevel))]; }
