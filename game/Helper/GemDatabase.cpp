#include "Helper/GemDatabase.h"

#include <exception>
#include <string>

#include "Helper/ProgressConstants.h"
#include "Helper/StaticReset.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace {

std::shared_ptr<GemDatabase>& current() {
    static std::shared_ptr<GemDatabase> db;
    return db;
}

void resetDatabase() { current().reset(); }

void refuse(std::string_view source, const std::string& what) {
    engine::Log::notice("game database " + std::string(source) + ": " + what + " is refused");
}

// Reads each element on its own, so one bad record does not take its list down.
template <class T, class Check>
void readList(const nlohmann::json& j, const char* name, std::string_view source, std::vector<T>& out, Check check) {
    out.clear();
    if (!j.contains(name)) return;
    const nlohmann::json& list = j.at(name);
    if (!list.is_array()) {
        refuse(source, std::string(name) + " (not a list)");
        return;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string where = std::string(name) + "[" + std::to_string(i) + "]";
        try {
            T record = list[i].get<T>();
            if (const std::string why = check(record, out); !why.empty()) {
                refuse(source, where + " (" + why + ")");
                continue;
            }
            out.push_back(std::move(record));
        } catch (const std::exception& e) {
            refuse(source, where + " (" + e.what() + ")");
        }
    }
}

std::string checkGem(const GemAsset& gem, const std::vector<GemAsset>& kept) {
    const auto effect = static_cast<int32_t>(gem.gemId.effect);
    if (effect < 1 || effect > GEM_EFFECT_LAST) return "no gem effect";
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
        refuse(source, "the record (not an object)");
        return db;
    }
    readList(j, "listGear", source, db.listGear, checkGear);
    readList(j, "listGem", source, db.listGem, checkGem);
    readList(j, "listGemGradeInfo", source, db.listGemGradeInfo, checkGradeInfo);
    return db;
}

std::shared_ptr<GemDatabase> GemDatabase::load(std::string_view path) {
    try {
        const auto j = engine::Resources::loadJson(path);
        if (!j) {
            engine::Log::notice("game database " + std::string(path) + " is missing; the game runs without gear and gems");
            return nullptr;
        }
        return std::make_shared<GemDatabase>(fromJson(*j, path));
    } catch (const std::exception& e) {
        engine::Log::notice("game database " + std::string(path) + " does not read (" + e.what() +
                            "); the game runs without gear and gems");
        return nullptr;
    }
}

GemDatabase& GemDatabase::instance() {
    whenRestarted<GemDatabase>(&resetDatabase);
    auto& db = current();
    if (!db) {
        db = load(ProgressText::PATH_GAME_DATABASE);
        if (!db) db = std::make_shared<GemDatabase>();
    }
    return *db;
}

void GemDatabase::setInstance(std::shared_ptr<GemDatabase> database) {
    whenRestarted<GemDatabase>(&resetDatabase);
    current() = std::move(database);
}
