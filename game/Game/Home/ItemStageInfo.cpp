/*
 * Fills the play page's stage panel in one pass whenever the game mode event arrives. The event
 * handler passes the selected stage to setStage, which writes the figures and marks, hands each
 * chest its stage and index, and ends in fillMonsters. That step first collects the ids in
 * listMonsterId and then gives the icons only their position, so the list must be complete before
 * the icons are set. The shared instance is set in awake and released in onDestroy.
 */
#include "Game/Home/ItemStageInfo.h"

#include <algorithm>
#include <cmath>

#include "Game/Home/HomeTexts.h"
#include "Records/StageAsset.h"
#include "Records/WaveStep.h"
#include "Records/EnemyWave.h"
#include "Records/StageAssetNight.h"
#include "Records/BossSpawningTimer.h"
#include "Helper/DateTimeHelper.h"
#include "Helper/StageHelper.h"
#include "Kestrum/Utility/EventRegister.h"
#include "Helper/NightRecordLoader.h"
#include "Kestrum/Utility/TUtils.h"
#include "Kestrum/Utility/UiHelper.h"

engine::Ref<ItemStageInfo> ItemStageInfo::instance_;

int32_t ItemStageInfo::selectedStage() { return StageHelper::selectingStageIndex(); }

void ItemStageInfo::onEnable() { EventRegister::StartEventListener<OnGameModeChangedEvent>(this); }
void ItemStageInfo::onDisable() { EventRegister::StopEventListener<OnGameModeChangedEvent>(this); }
void ItemStageInfo::onDestroy() {
    // Another panel may have replaced the instance in its own awake; the test keeps this one from
    // clearing that newer entry.
    if (instance_.get() == this) instance_ = nullptr;
}

int64_t ItemStageInfo::playersSurvived(int32_t stageIndex, int32_t dateInt, GameMode mode) {
    const double f = StageHelper::getSurvivedPlayers(stageIndex);
    // The integer division drops the day, so 20250314 becomes 202503 and the figure holds for a
    // month. With a factor of 2 the night figure is 405006, and day mode scales that already
    // truncated number to 355003.
    const double d = static_cast<double>(dateInt / 100);
    auto n = static_cast<int64_t>(std::trunc(f * d));
    if (mode == GameMode::Day) n = static_cast<int64_t>(std::trunc(static_cast<double>(n) * DAY_SURVIVED_FACTOR));
    return n;
}

namespace {
// Adds `id` to `ids` unless it is there already.
void addDistinct(std::vector<int32_t>& ids, int32_t id) {
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
}
}  // namespace

// A stage without a record gives an empty list. The limit counts distinct ids and not timers, so
// bosses 7, 7, 9 give 7, 9 and leave room for three more.
std::vector<int32_t> ItemStageInfo::nightMonsterIds(int32_t nightStageNumber) {
    std::vector<int32_t> ids;
    const auto stage = NightRecordLoader::getStageAssetNight(nightStageNumber);
    if (!stage) return ids;
    for (const BossSpawningTimer& timer : stage->listBossTimer) {
        if (static_cast<int32_t>(ids.size()) >= MAX_MONSTER_NIGHT) break;
        addDistinct(ids, timer.bossId);
    }
    return ids;
}

std::vector<int32_t> ItemStageInfo::dayMonsterIds(const StageAsset& stage) {
    std::vector<int32_t> ids;
    for (const EnemyWave& wave : stage.listWave)
        for (const WaveStep& step : wave.listWaveStep) {
            // Returning here leaves both loops at once. Steps with ids 4, 4, 1002, 7, 9, 12 give
            // 4, 7, 9: the repeat and the special enemy take no place, and 12 is not reached.
            if (static_cast<int32_t>(ids.size()) >= MAX_MONSTER_DAY) return ids;
            if (step.enemyId < FIRST_SPECIAL_ENEMY_ID) addDistinct(ids, step.enemyId);
        }
    return ids;
}

// The title and the monsters are read from StageHelper's current selection and not from
// stageIndex, so the caller must pass the selected stage for the panel to agree with itself.
void ItemStageInfo::setStage(int32_t stageIndex) {
    const GameMode mode = StageHelper::selectingGameMode();
    const bool day = mode == GameMode::Day;
    const int64_t survived = playersSurvived(stageIndex, DateTimeHelper::getNowDateInt(), mode);
    if (engine::Text* t = textPlayerSurvived.get())
        t->setText(HomeTexts::text(HomeTexts::PLAYERS_SURVIVED, {UiHelper::formatNumberLong(static_cast<double>(survived), "", "")}));
    if (engine::Text* t = textStageNumber.get()) t->setText(HomeTexts::stageTitle(mode, StageHelper::selectingStageIndex() + 1));
    const float percent = StageHelper::getStageRetainedPercent(stageIndex, mode);
    // The clear mark reads the day ladder in both modes.
    if (engine::GameObject* mark = markerClear.get())
        mark->setActive(percent == 1.f && stageIndex < StageHelper::reachedDayIndex());
    if (ItemNode* node = nodeDay_Night.get()) node->setPositive(day);
    if (day) {
        if (engine::Slider* slider = sliderProgression.get()) slider->setValue(percent);
        if (engine::Text* t = textRetainedModeDay.get()) {
            // Only a stage below the reached day that is not fully cleared shows its percentage.
            // The cast below truncates, so 0.756 reads as 75.
            const bool shown = stageIndex < StageHelper::reachedDayIndex() && percent < 1.f;
            t->gameObject()->setActive(shown);
            if (shown)
                t->setText(HomeTexts::text(HomeTexts::RETAINED_PERCENT,
                                           {TUtils::FormatString(HomeTexts::FORMAT_PERCENT, static_cast<int32_t>(percent * 100.f))}));
        }
    }
    // Only the chests of the current mode are filled; each one's place in the list becomes its
    // chest index.
    const auto& chests = day ? listItemProgressDay : listItemProgressNight;
    for (size_t i = 0; i < chests.size(); ++i)
        if (ItemStageProgression* chest = chests[i].get()) chest->setData(stageIndex, static_cast<int32_t>(i));
    fillMonsters(mode);
}

void ItemStageInfo::fillMonsters(GameMode mode) {
    // Cleared first, so a day stage that fails to load hides the icons instead of leaving the
    // previous stage's monsters.
    listMonsterId.clear();
    if (mode == GameMode::Night) {
        // Selection indices start at 0 and stage records are numbered from 1.
        listMonsterId = nightMonsterIds(StageHelper::selectingNightIndex() + 1);
    } else if (const auto stage = StageAsset::load(StageHelper::selectingDayIndex() + 1)) {
        listMonsterId = dayMonsterIds(*stage);
    }
    const auto& icons = mode == GameMode::Day ? listItemMonsterDay : listItemMonsterNight;
    for (size_t k = 0; k < icons.size(); ++k) {
        ILvStageMonster* icon = icons[k].get();
        if (!icon) continue;
        // Spare icons are hidden: two ids with three icons leave the third one off.
        const bool shown = k < listMonsterId.size();
        icon->gameObject()->setActive(shown);
        if (shown) icon->setData(static_cast<int32_t>(k));
    }
}
