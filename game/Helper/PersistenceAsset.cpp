#include "Helper/PersistenceAsset.h"

#include <exception>
#include <string>

#include "Helper/ProgressConstants.h"
#include "Helper/StaticReset.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace {

std::shared_ptr<PersistenceAsset>& current() {
    static std::shared_ptr<PersistenceAsset> db;
    return db;
}

void resetDatabase() { current().reset(); }

template <class T>
void readList(const nlohmann::json& j, const char* name, std::vector<T>& out) {
    out.clear();
    if (!j.contains(name)) return;
    j.at(name).get_to(out);
}

}  // namespace

void from_json(const nlohmann::json& j, PersistenceAsset& db) {
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "the game database is an object", &j);
    readList(j, "listHero", db.listHero);
    readList(j, "listSoulReaper", db.listSoulReaper);
    readList(j, "listTalentVessim", db.listTalentVessim);
    readList(j, "listTalentTd", db.listTalentTd);
    readList(j, "listAchievement", db.listAchievement);
    readList(j, "listSurvivalPass", db.listSurvivalPass);
    readList(j, "listProductPackage", db.listProductPackage);
    db.listSkill.clear();
    if (j.contains("listSkill"))
        for (const auto& s : j.at("listSkill")) db.listSkill.push_back(SkillAsset::fromJson(s));
}

std::shared_ptr<PersistenceAsset> PersistenceAsset::load(std::string_view path) {
    try {
        std::optional<PersistenceAsset> read = engine::Resources::load<PersistenceAsset>(path);
        if (!read) {
            engine::Log::notice("game database " + std::string(path) + " is missing; the game runs with empty lists");
            return nullptr;
        }
        return std::make_shared<PersistenceAsset>(std::move(*read));
    } catch (const std::exception& e) {
        engine::Log::notice("game database " + std::string(path) + " does not read (" + e.what() +
                            "); the game runs with empty lists");
        return nullptr;
    }
}

PersistenceAsset& PersistenceAsset::instance() {
    whenRestarted<PersistenceAsset>(&resetDatabase);
    auto& db = current();
    if (!db) {
        db = load(ProgressText::PATH_GAME_DATABASE);
        if (!db) db = std::make_shared<PersistenceAsset>();
    }
    return *db;
}

void PersistenceAsset::setInstance(std::shared_ptr<PersistenceAsset> database) {
    whenRestarted<PersistenceAsset>(&resetDatabase);
    current() = std::move(database);
}
