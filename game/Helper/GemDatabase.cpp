/*
 * Builds the gear and gem lists from the game database record, passing each list through a check
 * that returns a refusal reason or an empty string. One shared instance is created on first use
 * and handed out by reference; setInstance replaces it, and the reset drops it. References and
 * pointers into the lists last only as long as that instance.
 */
#include "Helper/GemDatabase.h"

#include <string>

#include "Helper/DatabaseLists.h"
#include "Helper/ProgressConstants.h"
#include "Helper/StaticReset.h"

namespace {

std::shared_ptr<GemDatabase>& current() {
    static std::shared_ptr<GemDatabase> db;
    return db;
}

void resetDatabase() { current().reset(); }

std::string checkGem(const GemAsset& gem, const std::vector<GemAsset>& kept) {
    const auto effect = static_cast<int32_t>(gem.gemId.effect);
    if (effect < 1 || effect > GEM_EFFECT_LAST) return "no gem effect";
    // Comparing with the records kept so far makes the first record of an effect win and refuses
    // later ones.
    for (const GemAsset& other : kept)
        if (other.gemId.effect == gem.gemId.effect) return "a second record of " + enumName(gem.gemId.effect);
    if (gem.gradeRange.min < GEM_GRADE_LOWEST || gem.gradeRange.max > GEM_GRADE_HIGHEST ||
        gem.gradeRange.min > gem.gradeRange.max)
        return "grade range " + std::to_string(gem.gradeRange.min) + ".." + std::to_string(gem.gradeRange.max) +
               " is outside 1..7";
    return {};
}

std::string checkGradeInfo(const GemGradeInfo& info, const std::vector<GemGradeInfo>&) {
    const auto grade = static_cast<int32_t>(info.grade);
    if (grade < GEM_GRADE_LOWEST || grade > GEM_GRADE_HIGHEST) return "no gem grade";
    return {};
}

std::string checkGear(const GearAsset& gear, const std::vector<GearAsset>&) {
    if (gear.type == GearType::None) return "no gear type";
    return {};
}

}  // namespace

GemDatabase GemDatabase::fromJson(const nlohmann::json& j, std::string_view source) {
    GemDatabase db;
    if (!j.is_object()) {
        refuseDatabaseRecord(source, "the record (not an object)");
        return db;
    }
    readDatabaseList(j, "listGear", source, db.listGear, checkGear);
    readDatabaseList(j, "listGem", source, db.listGem, checkGem);
    readDatabaseList(j, "listGemGradeInfo", source, db.listGemGradeInfo, checkGradeInfo);
    return db;
}

std::shared_ptr<GemDatabase> GemDatabase::load(std::string_view path) {
    const auto j = loadDatabaseRecord(path, "the game runs without gear and gems");
    if (!j) return nullptr;
    return std::make_shared<GemDatabase>(fromJson(*j, path));
}

GemDatabase& GemDatabase::instance() {
    whenRestarted<GemDatabase>(&resetDatabase);
    auto& db = current();
    if (!db) {
        const nlohmann::json* record = gameDatabaseRecord();
        // An empty database is installed even when there is no record, so callers always get valid
        // lists and the lookup is not repeated on each call.
        db = std::make_shared<GemDatabase>(record ? fromJson(*record, ProgressText::PATH_GAME_DATABASE) : GemDatabase{});
    }
    return *db;
}

void GemDatabase::setInstance(std::shared_ptr<GemDatabase> database) {
    whenRestarted<GemDatabase>(&resetDatabase);
    // Passing null also forgets the cached record, so the next instance() asks for it anew instead
    // of rebuilding from the old one.
    if (!database) forgetGameDatabaseRecord();
    current() = std::move(database);
}
