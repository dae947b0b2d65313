/*
 * Holds one shared database for the run and fills it from JSON on demand. instance() builds it
 * through fromJson() when none is held, and setInstance() swaps it. A reference from instance() is
 * good only while that database is still held or owned elsewhere, so don't keep one across a swap
 * or restart.
 */
#include "Helper/PersistenceAsset.h"

#include <string>

#include "Helper/DatabaseLists.h"
#include "Helper/ProgressConstants.h"
#include "Helper/StaticReset.h"

namespace {

std::shared_ptr<PersistenceAsset>& current() {
    static std::shared_ptr<PersistenceAsset> db;
    return db;
}

void resetDatabase() { current().reset(); }

}  // namespace

PersistenceAsset PersistenceAsset::fromJson(const nlohmann::json& j, std::string_view source) {
    PersistenceAsset db;
    if (!j.is_object()) {
        refuseDatabaseRecord(source, "the record (not an object)");
        return db;
    }
    readDatabaseList(j, "listHero", source, db.listHero);
    readDatabaseList(j, "listSoulReaper", source, db.listSoulReaper);
    readDatabaseList(j, "listTalentVessim", source, db.listTalentVessim);
    readDatabaseList(j, "listTalentTd", source, db.listTalentTd);
    readDatabaseList(j, "listAchievement", source, db.listAchievement);
    readDatabaseList(j, "listSurvivalPass", source, db.listSurvivalPass);
    readDatabaseList(j, "listProductPackage", source, db.listProductPackage);
    readDatabaseList(j, "listSkill", source, db.listSkill, KeepEveryRecord{}, &SkillAsset::fromJson);
    readDatabaseList(j, "listSharedUpgradeAsset", source, db.listSharedUpgradeAsset, KeepEveryRecord{},
                     [](const nlohmann::json& record) {
                         // The list holds shared pointers but from_json fills an existing object,
                         // so one is made first.
                         auto upgrade = std::make_shared<SkillUpgradeAsset>();
                         from_json(record, *upgrade);
                         return upgrade;
                     });
    return db;
}

std::shared_ptr<PersistenceAsset> PersistenceAsset::load(std::string_view path) {
    const auto j = loadDatabaseRecord(path, "the game runs with empty lists");
    if (!j) return nullptr;
    return std::make_shared<PersistenceAsset>(fromJson(*j, path));
}

PersistenceAsset& PersistenceAsset::instance() {
    whenRestarted<PersistenceAsset>(&resetDatabase);
    auto& db = current();
    if (!db) {
        const nlohmann::json* record = gameDatabaseRecord();
        // An empty database is kept too when there is no record, so later calls don't try to read
        // it again.
        db = std::make_shared<PersistenceAsset>(record ? fromJson(*record, ProgressText::PATH_GAME_DATABASE) : PersistenceAsset{});
    }
    return *db;
}

void PersistenceAsset::setInstance(std::shared_ptr<PersistenceAsset> database) {
    whenRestarted<PersistenceAsset>(&resetDatabase);
    // Passing null drops the parsed record as well as the database, so the next instance() asks
    // for the record afresh.
    if (!database) forgetGameDatabaseRecord();
    current() = std::move(database);
}
