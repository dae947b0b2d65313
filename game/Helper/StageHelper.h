#pragma once
// The player's place on the two stage ladders (day and night): the mode and stage selected on the
// home screen, how far each ladder is reached, and per stage the retained share of the wall, the
// progression chests opened and the defence time of a lost day stage. Also the constant tables
// around the stage screens. Stage indices count from 0; a mode other than Day or Night reads as
// stage 0 and changes nothing on write.
#include <cstdint>
#include <functional>
#include <vector>

#include "Helper/GameMode.h"
#include "Helper/GemGrade.h"
#include "Records/PackageItem.h"
#include "Kestrum/Utility/WeightedRandomizer.h"

class StageHelper {
public:
    static void init();

    // Read from the stored preferences at every call (they hold them in memory): no copy can be
    // stale or lost, whatever the order in which the stores are first used.
    static int32_t reachedDayIndex() { return getReachedIndex(GameMode::Day); }
    static int32_t reachedNightIndex() { return getReachedIndex(GameMode::Night); }
    static int32_t selectingDayIndex() { return getSelectingStage(GameMode::Day); }
    static int32_t selectingNightIndex() { return getSelectingStage(GameMode::Night); }
    static GameMode selectingGameMode();
    static int32_t reachedDayNumber() { return reachedDayIndex() + 1; }
    static int32_t reachedNightNumber() { return reachedNightIndex() + 1; }
    static int32_t totalStageCleared() { return reachedDayIndex() + reachedNightIndex(); }
    static int32_t selectingStageIndex() { return getSelectingStage(selectingGameMode()); }

    static int32_t getReachedIndex(GameMode gameMode);
    static int32_t getSelectingStage(GameMode gameMode);
    static bool isStagePassed(GameMode gameMode, int32_t index) { return index < getReachedIndex(gameMode); }
    static bool isReachedToStage(GameMode gameMode, int32_t stageIndex) { return getReachedIndex(gameMode) >= stageIndex; }

    static void setSelectingGameMode(GameMode gameMode);
    // Selects the mode and, for Day or Night, that mode's stage.
    static void setSelectingStageIndex(GameMode gameMode, int32_t index);
    // Stores the reached index as given; callers only ever raise it.
    static void setReached(GameMode gameMode, int32_t index);

    // With includeTesting, a day stage being played selects the day mode first.
    static bool isModeDaySelected(bool includeTesting);
    // Whether a day stage is being played; the day controller installs the check.
    static void setDayRunCheck(std::function<bool()> isDayRunPlaying);

    static float getStageRetainedPercent(int32_t stageIndex, GameMode gameMode);
    static float getStageRetainedPercent(int32_t stageIndex) { return getStageRetainedPercent(stageIndex, selectingGameMode()); }
    static void setStageRetainedPercent(int32_t stageIndex, float percent);

    static bool isStageProgressionChestClaimed(int32_t stageIndex, int32_t chestIndex, GameMode gameMode);
    static bool isStageProgressionChestClaimed(int32_t stageIndex, int32_t chestIndex) {
        return isStageProgressionChestClaimed(stageIndex, chestIndex, selectingGameMode());
    }
    static void setIsStageProgressionChestClaimed(int32_t stageIndex, int32_t chestIndex);
    // The retained share a day chest needs: none for chest 0 (and in the night), half for chest 1,
    // all of it from chest 2 on.
    static float getClearancePercentForProgressionChest(int32_t chestIndex, GameMode gameMode);

    static void setStageDefenseTime(int32_t stageIndex, int32_t seconds);
    static int32_t getStageDefenseTime(int32_t stageIndex);

    // Constant tables.
    static const std::vector<std::vector<PackageItem>>& dayChestRewards();
    static const std::vector<PackageItem>& nightChestRewards();
    static const WeightedRandomizer<GemGrade>& randomGemGradeWeights();
    static const std::vector<float>& survivedPlayersByStage();
    // The survivor figure of a stage; 0 past either end of the table.
    static float getSurvivedPlayers(int32_t stageIndex);
};
