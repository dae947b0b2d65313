#pragma once
// The five skill levels of the computer-driven survivors: how often they think, how many of each
// building they buy, how often they buy and upgrade turrets and how big their start bonus is.
// The row index is the AI level.
#include <cstdint>
#include <vector>

struct AiPlayInfo {
    float thinkInterval = 0;        // seconds between think steps (and between the waiting checks)
    int32_t energyTowerCap = 0;     // most energy towers bought
    int32_t repairStationCap = 0;   // most repair stations bought (also bounded by the survivor's limit)
    int32_t oreCap = 0;             // most ore mines bought, the four kinds together
    int32_t energyTowerLevelCap = 0;  // an energy tower at this level or higher is not upgraded
    float turretBuildCooldown = 0;    // least seconds between two turret purchases
    float advancedThinkingRate = 0;   // chance per think step to start the bed-and-door plan
    float turretUpgradeCooldown = 0;  // least seconds after a turret upgrade before the next
    float startBonusRate = 0;         // factor of the start bonus
};

class AiPlayHelper {
public:
    static const std::vector<AiPlayInfo>& listAiPlayInfo();
    // The level bounded to the table: below 0 gives 0, past the last row gives the last row.
    static int32_t clampLevel(int32_t aiLevel);
    // The row of a level, bounded to the table.
    static const AiPlayInfo& get(int32_t aiLevel);
};
