#include "Helper/StageHelper.h"

#include <string>

#include "Helper/ProgressConstants.h"
#include "Helper/StoredValue.h"
#include "Kestrum/Utility/PlayerPrefsX.h"
#include "engine/core/Prefs.h"

namespace {
using engine::Prefs;
using R = PackageRewardType;

const std::string KEY_REACHED_DAY(ProgressText::KEY_REACHED_DAY);
const std::string KEY_REACHED_NIGHT(ProgressText::KEY_REACHED_NIGHT);
const std::string KEY_SELECTING_DAY(ProgressText::KEY_SELECTING_DAY);
const std::string KEY_SELECTING_NIGHT(ProgressText::KEY_SELECTING_NIGHT);
const std::string KEY_SELECTING_MODE(ProgressText::KEY_SELECTING_MODE);

std::string part(int32_t n) { return std::to_string(n) + std::string(ProgressText::KEY_PART_SEPARATOR); }

std::string retainedKey(int32_t stage, GameMode mode) {
    return std::string(ProgressText::KEY_RETAINED_PREFIX) + part(stage) + enumName(mode);
}
std::string chestKey(int32_t stage, int32_t chest, GameMode mode) {
    return std::string(ProgressText::KEY_CHEST_PREFIX) + part(stage) + part(chest) + enumName(mode);
}
std::string defenseKey(int32_t stage) { return std::string(ProgressText::KEY_DEFENSE_TIME_PREFIX) + std::to_string(stage); }

std::function<bool()>& dayRunCheck() {
    static std::function<bool()> f;
    return f;
}

GameMode storedMode() {
    return static_cast<GameMode>(quietStoredInt(KEY_SELECTING_MODE, static_cast<int32_t>(GameMode::Night),
                                                static_cast<int32_t>(GameMode::Day), static_cast<int32_t>(GameMode::Night)));
}
}  // namespace

void StageHelper::init() {
    // Nothing is kept: the start-up's read only says once which stored entry is out of its range.
    (void)storedCount(KEY_REACHED_DAY);
    (void)storedCount(KEY_REACHED_NIGHT);
    (void)storedCount(KEY_SELECTING_DAY);
    (void)storedCount(KEY_SELECTING_NIGHT);
    (void)storedInt(KEY_SELECTING_MODE, static_cast<int32_t>(GameMode::Night), static_cast<int32_t>(GameMode::Day),
                    static_cast<int32_t>(GameMode::Night));
}

GameMode StageHelper::selectingGameMode() { return storedMode(); }

int32_t StageHelper::getReachedIndex(GameMode gameMode) {
    switch (gameMode) {
        case GameMode::Day: return quietStoredCount(KEY_REACHED_DAY);
        case GameMode::Night: return quietStoredCount(KEY_REACHED_NIGHT);
        default: return 0;
    }
}

int32_t StageHelper::getSelectingStage(GameMode gameMode) {
    switch (gameMode) {
        case GameMode::Day: return quietStoredCount(KEY_SELECTING_DAY);
        case GameMode::Night: return quietStoredCount(KEY_SELECTING_NIGHT);
        default: return 0;
    }
}

void StageHelper::setSelectingGameMode(GameMode gameMode) {
    Prefs::setInt(KEY_SELECTING_MODE, static_cast<int32_t>(gameMode));
    Prefs::save();
}

void StageHelper::setSelectingStageIndex(GameMode gameMode, int32_t index) {
    Prefs::setInt(KEY_SELECTING_MODE, static_cast<int32_t>(gameMode));
    if (gameMode == GameMode::Day) Prefs::setInt(KEY_SELECTING_DAY, index);
    else if (gameMode == GameMode::Night) Prefs::setInt(KEY_SELECTING_NIGHT, index);
    Prefs::save();
}

void StageHelper::setReached(GameMode gameMode, int32_t index) {
    if (gameMode == GameMode::Day) Prefs::setInt(KEY_REACHED_DAY, index);
    else if (gameMode == GameMode::Night) Prefs::setInt(KEY_REACHED_NIGHT, index);
    Prefs::save();
}

bool StageHelper::isModeDaySelected(bool includeTesting) {
    if (includeTesting && dayRunCheck() && dayRunCheck()()) setSelectingGameMode(GameMode::Day);
    return selectingGameMode() == GameMode::Day;
}

void StageHelper::setDayRunCheck(std::function<bool()> isDayRunPlaying) { dayRunCheck() = std::move(isDayRunPlaying); }

float StageHelper::getStageRetainedPercent(int32_t stageIndex, GameMode gameMode) {
    return storedShare(retainedKey(stageIndex, gameMode), 0.f);
}

void StageHelper::setStageRetainedPercent(int32_t stageIndex, float percent) {
    Prefs::setFloat(retainedKey(stageIndex, selectingGameMode()), percent);
    Prefs::save();
}

bool StageHelper::isStageProgressionChestClaimed(int32_t stageIndex, int32_t chestIndex, GameMode gameMode) {
    return PlayerPrefsX::GetBool(chestKey(stageIndex, chestIndex, gameMode), false);
}

void StageHelper::setIsStageProgressionChestClaimed(int32_t stageIndex, int32_t chestIndex) {
    PlayerPrefsX::SetBool(chestKey(stageIndex, chestIndex, selectingGameMode()), true);
    Prefs::save();
}

float StageHelper::getClearancePercentForProgressionChest(int32_t chestIndex, GameMode gameMode) {
    if (gameMode != GameMode::Day || chestIndex <= 0) return 0.f;
    return chestIndex == 1 ? 0.5f : 1.f;
}

void StageHelper::setStageDefenseTime(int32_t stageIndex, int32_t seconds) {
    Prefs::setInt(defenseKey(stageIndex), seconds);
    Prefs::save();
}

int32_t StageHelper::getStageDefenseTime(int32_t stageIndex) { return storedCount(defenseKey(stageIndex)); }

const std::vector<std::vector<PackageItem>>& StageHelper::dayChestRewards() {
    static const std::vector<std::vector<PackageItem>> chests = {
        {{R::MagicRune, 50}, {R::Gold, 300}, {R::Blueprint, 10}},
        {{R::MagicRune, 100}, {R::Gold, 400}, {R::Blueprint, 20}},
        {{R::MagicRune, 150}, {R::Gold, 500}, {R::Diamond, 150}},
    };
    return chests;
}

const std::vector<PackageItem>& StageHelper::nightChestRewards() {
    static const std::vector<PackageItem> chest = {{R::MagicRune, 100}, {R::Gold, 800}, {R::Blueprint, 20}, {R::Diamond, 150}};
    return chest;
}

const WeightedRandomizer<GemGrade>& StageHelper::randomGemGradeWeights() {
    static const WeightedRandomizer<GemGrade> weights = [] {
        WeightedRandomizer<GemGrade> w;
        w.Add(GemGrade::Common, 50);
        w.Add(GemGrade::Refined, 40);
        w.Add(GemGrade::Rare, 9);
        w.Add(GemGrade::Epic, 1);
        return w;
    }();
    return weights;
}

const std::vector<float>& StageHelper::survivedPlayersByStage() {
    // Entry 10 is ours: the figure falls stage by stage, so it sits between its neighbours.
    static const std::vector<float> figures = {103.5f, 78.82f, 51.85f, 39.19f, 30.7f,  24.16f, 19.93f, 17.53f, 13.51f,
                                               11.f,   10.35f, 9.69f,  7.94f,  6.28f,  4.41f,  2.95f,  1.63f,  0.93f,
                                               0.77f,  0.64f,  0.51f,  0.38f,  0.31f,  0.19f,  0.14f,  0.095f, 0.083f};
    return figures;
}

float StageHelper::getSurvivedPlayers(int32_t stageIndex) {
    const auto& figures = survivedPlayersByStage();
    if (stageIndex < 0 || static_cast<size_t>(stageIndex) >= figures.size()) return 0.f;
    return figures[static_cast<size_t>(stageIndex)];
}
