#pragma once
// The daily raids (quick plays) of the day mode and of the night: each mode's raids left today are
// the steps of its timed-reward row. The first raid of the day is free, the others need an ad; with
// the privilege pass every raid is free.
#include <cstdint>
#include <optional>

#include "Helper/GameMode.h"
#include "Helper/RaidCountData.h"

class RaidHelper {
public:
    // None for GameMode::None.
    static std::optional<RaidCountData> getRaidCountData(GameMode gameMode);
    // Uses one raid of that mode; nothing for None.
    static void countRaid(GameMode gameMode);
};
