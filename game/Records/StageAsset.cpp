/*
 * Reads a day stage from JSON, checks its numbers and waves, and finds its file by stage id.
 * Reading fills absent keys with defaults, so a stage without waves still parses and is reported
 * by validate instead. The enemy check looks ids up in EnemyDatabase, so its result depends on
 * that data.
 */
#include "Records/StageAsset.h"
#include "Records/EnemyWave.h"

#include "Records/EnemyAsset.h"
#include "Records/EnemyDatabase.h"
#include "Kestrum/Utility/ResourceLoader.h"

void from_json(const nlohmann::json& j, StageAsset& s) {
    s.listReward = j.value("listReward", std::vector<PackageItem>{});
    s.attackBuff = j.value("attackBuff", 0.f);
    s.attackMultiplier = j.value("attackMultiplier", 1.f);
    s.hpBuff = j.value("hpBuff", 0.f);
    s.hpMultiplier = j.value("hpMultiplier", 1.f);
    s.listWave = j.value("listWave", std::vector<EnemyWave>{});
}

void StageAsset::validate(RecordCheck& check) const {
    check.require(!listWave.empty(), "listWave", "must hold at least one wave");
    // Hit points need a multiplier strictly above 0, while the attack multiplier may be exactly 0.
    check.require(hpMultiplier > 0, "hpMultiplier", "must be above 0");
    check.requireAtLeastFloat(attackMultiplier, 0, "attackMultiplier");
    check.requireAtLeastFloat(hpBuff, 0, "hpBuff");
    check.requireAtLeastFloat(attackBuff, -1, "attackBuff");
    for (size_t w = 0; w < listWave.size(); ++w) {
        const std::string wave = RecordCheck::item("listWave", w);
        const auto& steps = listWave[w].listWaveStep;
        check.require(!steps.empty(), RecordCheck::member(wave, "listWaveStep"), "must hold at least one step");
        // 64 bits wide, because two steps of 2,000,000,000 enemies already exceed a 32-bit int.
        int64_t total = 0;
        for (size_t s = 0; s < steps.size(); ++s) {
            const std::string step = RecordCheck::member(wave, RecordCheck::item("listWaveStep", s));
            check.requireAbove(steps[s].number, 0, RecordCheck::member(step, "number"));
            check.require(EnemyDatabase::find(steps[s].enemyId) != nullptr, RecordCheck::member(step, "enemyId"),
                          "must name a day enemy of " + std::string(EnemyDatabase::PATH));
            // A negative number counts as 0, so it cannot offset other steps: 5 and -3 total 5,
            // not 2.
            total += std::max(0, steps[s].number);
        }
        check.require(total <= MAX_WAVE_ENEMIES, RecordCheck::member(wave, "listWaveStep"),
                      "must spawn at most " + std::to_string(MAX_WAVE_ENEMIES) + " enemies");
    }
}

std::string StageAsset::path(int32_t stageId) {
    return ResourceLoader::join(ResourceLoader::join("Day", ResourceLoader::FOLDER_STAGE_ASSET), std::to_string(stageId));
}

std::optional<StageAsset> StageAsset::load(int32_t stageId) { return ResourceLoader::loadValid<StageAsset>(path(stageId)); }
