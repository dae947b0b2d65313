#pragma once
// Starting a night or a day for a benchmark, the way the benchmarks that time them share it.
#include <filesystem>
#include <iterator>
#include <vector>

#include "App/GameContent.h"
#include "Game/Day/GameController.h"
#include "Game/Night/Room.h"
#include "Game/Night/RoomTile.h"
#include "Records/SkillAsset/SkillEnums.h"
#include "Game/Night/VessimCitadelController.h"
#include "Game/Night/VessimMap.h"
#include "Kestrum/Utility/SceneHelper.h"
#include "engine/core/Core.h"
#include "engine/core/Scene.h"

namespace bench {

// The largest map: 27 x 27 cells, 16 rooms.
constexpr int32_t LARGEST_MAP = 25;

// Items that stand on a tile without an owner's wallet behind them.
constexpr RoomItemType TILE_ITEMS[] = {RoomItemType::EnergyTower, RoomItemType::RepairStation, RoomItemType::Compass,
                                       RoomItemType::Mirror, RoomItemType::Refrig, RoomItemType::Torch};

inline engine::EngineConfig benchConfig(const char* dataDirName, bool fixedStep) {
    engine::EngineConfig cfg;
    cfg.dataDir = std::filesystem::temp_directory_path() / dataDirName;
    cfg.fixedStep = fixedStep;
    cfg.seed = 1;
    return cfg;
}

// A night on the largest map, one frame in (the rooms have placed their doors and beds), with every
// free tile holding an item; null when the scene did not start. Its preparation is still running.
inline VessimCitadelController* bootNight(const char* dataDirName, bool fixedStep) {
    engine::Engine::boot(benchConfig(dataDirName, fixedStep));
    vessim::registerGameContent();
    RunEntry::nightPlayMode = PlayMode::Suvival;
    RunEntry::nightMapId = LARGEST_MAP;
    RunEntry::nightMainPlayerId = 1;
    RunEntry::nightBotPlayerIds.clear();
    engine::SceneManager::loadSceneNow(SceneHelper::SCENE_GAME_NIGHT);
    VessimCitadelController* night = VessimCitadelController::instance();
    if (!night || !VessimCitadelController::gameplayMap()) return nullptr;
    engine::Engine::tick();
    size_t next = 0;
    for (const engine::Ref<Room>& room : VessimCitadelController::gameplayMap()->listRoom)
        for (const engine::Ref<RoomTile>& tile : room->listTile)
            if (tile && tile->isEmpty()) tile->initItem(nullptr, TILE_ITEMS[next++ % std::size(TILE_ITEMS)], 0);
    return night;
}

// The day's stage 1 loaded and played for 1.2 s; `skills` (when given) are the hero's from the
// start, through the controller's test list, in place of the initial skill. Null when the scene
// did not start.
inline GameController* bootDay(const char* dataDirName, bool fixedStep, const std::vector<HeroSkillId>& skills = {}) {
    engine::Engine::boot(benchConfig(dataDirName, fixedStep));
    vessim::registerGameContent();
    RunEntry::dayStageIndex = 0;
    engine::SceneManager::loadSceneNow(SceneHelper::SCENE_GAME_DAY);
    GameController* c = GameController::instance();
    if (!c) return nullptr;
    if (!skills.empty()) {
        c->testSkill = true;
        c->listSkillForTest = skills;
    }
    engine::Engine::runSeconds(1.2f);
    return c;
}

}  // namespace bench
