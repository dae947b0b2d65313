/*
 * Loads the game database record once, remembers whether it was damaged, and turns that into a
 * refusal for spending and mode entry. gameDatabaseRecord fills the shared state on first use;
 * gameDatabaseDamaged and refusedForDamagedData go through it, so they may be called in any order.
 * During static initialisation the same refusal is installed as SceneHelper's entry gate.
 */
#include "Helper/DatabaseLists.h"

#include <memory>

#include "Helper/GameToast.h"
#include "Helper/ProgressConstants.h"
#include "Helper/StaticReset.h"
#include "Kestrum/Utility/SceneHelper.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SharedJson.h"

std::shared_ptr<const nlohmann::json> loadDatabaseRecord(std::string_view path, std::string_view withoutIt) {
    try {
        auto j = engine::loadSharedJson(path);
        if (!j) engine::Log::notice("game database " + std::string(path) + " is missing; " + std::string(withoutIt));
        // A missing file and an unreadable one both end as null here, so a caller that must tell
        // them apart has to check for the file itself.
        return j;
    } catch (const std::exception& e) {
        engine::Log::notice("game database " + std::string(path) + " does not read (" + e.what() + "); " + std::string(withoutIt));
        return nullptr;
    }
}

void refuseDatabaseRecord(std::string_view source, const std::string& what) {
    engine::Log::notice("game database " + std::string(source) + ": " + what + " is refused");
}

namespace {

struct GameDatabaseRecord {
    bool read = false;
    bool damaged = false;
    std::shared_ptr<const nlohmann::json> record;  // shared with the file reader's cache, never copied
};

GameDatabaseRecord& gameDatabase() {
    static GameDatabaseRecord db;
    return db;
}

}  // namespace

void forgetGameDatabaseRecord() { gameDatabase() = {}; }

const nlohmann::json* gameDatabaseRecord() {
    whenRestarted<GameDatabaseRecord>(&forgetGameDatabaseRecord);
    GameDatabaseRecord& db = gameDatabase();
    if (!db.read) {
        // Set before loading, so a failed load is not repeated, nor its notice, until the record
        // is forgotten.
        db.read = true;
        const std::string file = std::string(ProgressText::PATH_GAME_DATABASE) + ".json";
        const bool present = engine::Resources::exists(file);
        auto j = loadDatabaseRecord(ProgressText::PATH_GAME_DATABASE,
                                    present ? "the game runs with empty lists and no mode opens" : "the game runs with empty lists");
        // Valid JSON of another kind, such as a list, is dropped here because readers look up
        // lists by name in an object.
        if (j && j->is_object()) db.record = std::move(j);
        else if (j) refuseDatabaseRecord(ProgressText::PATH_GAME_DATABASE, "the record (not an object)");
        // A present file holding [] gives no record and counts as damaged; an absent file gives no
        // record but does not.
        db.damaged = present && !db.record;
    }
    return db.record.get();
}

bool gameDatabaseDamaged() {
    // Called for its effect: the damaged flag means nothing until the record has been read.
    gameDatabaseRecord();
    return gameDatabase().damaged;
}

bool refusedForDamagedData(std::string_view what) {
    if (!gameDatabaseDamaged()) return false;
    engine::Log::notice("the game's data is damaged: " + std::string(what) + " is not opened");
    GameToast::show(std::string(GAME_DATA_DAMAGED_MESSAGE), 3.f);
    return true;
}

namespace {
// Without the game database a mode would run on empty tables: every mode entry asks first.
const bool kEntryGateInstalled =
    (SceneHelper::setEntryGate([](std::string_view scene) { return refusedForDamagedData(scene); }), true);
}  // namespace
