/*
 * Loads the day enemies on first use and keeps them in one table until shutdown or setInstance()
 * replaces it. listEnemy() fills the table through fromJson(), which drops bad records one by one,
 * and find() searches the result from the front. References and pointers handed out last only as
 * long as that table.
 */
#include "Records/EnemyDatabase.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace {

std::shared_ptr<std::vector<EnemyAsset>>& installed() {
    static std::shared_ptr<std::vector<EnemyAsset>> table;
    // A static initialiser runs once, so only one shutdown handler is added. It empties the
    // pointer, and the next listEnemy() reads the file again.
    static const bool registered = [] {
        engine::Engine::onEveryShutdown([] { table.reset(); });
        return true;
    }();
    (void)registered;
    return table;
}

}  // namespace

std::vector<EnemyAsset> EnemyDatabase::fromJson(const nlohmann::json& j, std::string_view source) {
    std::vector<EnemyAsset> out;
    if (!j.is_object() || !j.contains("listEnemy") || !j.at("listEnemy").is_array()) {
        engine::Log::error(std::string(source) + ": listEnemy: missing or not a list; no day enemies");
        return out;
    }
    const auto& list = j.at("listEnemy");
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string field = RecordCheck::item("listEnemy", i);
        try {
            EnemyAsset e = EnemyAsset::fromJson(list[i]);
            // Each record gets a check of its own, so that one refusal does not carry over to the
            // next record.
            RecordCheck check{std::string(source)};
            e.validate(check, field);
            if (!check.ok()) {
                engine::Log::error("record refused:\n" + check.message());
                continue;
            }
            // Repeated ids are not filtered out; find() then returns the earlier record.
            out.push_back(std::move(e));
        } catch (const std::exception& ex) {
            engine::Log::error(std::string(source) + ": " + field + ": " + ex.what());
        }
    }
    return out;
}

const std::vector<EnemyAsset>& EnemyDatabase::listEnemy() {
    auto& table = installed();
    if (!table) {
        // The parsed document itself, never a copy of it; a file that does not read costs the day
        // its enemies, with one error naming the file.
        std::optional<nlohmann::json> loaded;
        try {
            loaded = engine::Resources::loadJson(PATH);
            if (!loaded) engine::Log::error(std::string(PATH) + ": missing; no day enemies");
        } catch (const engine::ResourceError& e) {
            engine::Log::error(std::string(e.what()) + "; no day enemies");
        }
        // A failed load also installs a table, an empty one, so later calls neither read the file
        // nor log the error again.
        table = std::make_shared<std::vector<EnemyAsset>>(loaded ? fromJson(*loaded, PATH) : std::vector<EnemyAsset>{});
    }
    return *table;
}

const EnemyAsset* EnemyDatabase::find(int32_t id) {
    for (const EnemyAsset& e : listEnemy())
        if (e.id == id) return &e;
    return nullptr;
}

void EnemyDatabase::setInstance(std::shared_ptr<std::vector<EnemyAsset>> table) { installed() = std::move(table); }
