#include "Helper/DatabaseLists.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

std::optional<nlohmann::json> loadDatabaseRecord(std::string_view path, std::string_view withoutIt) {
    try {
        auto j = engine::Resources::loadJson(path);
        if (!j) engine::Log::notice("game database " + std::string(path) + " is missing; " + std::string(withoutIt));
        return j;
    } catch (const std::exception& e) {
        engine::Log::notice("game database " + std::string(path) + " does not read (" + e.what() + "); " + std::string(withoutIt));
        return std::nullopt;
    }
}

void refuseDatabaseRecord(std::string_view source, const std::string& what) {
    engine::Log::notice("game database " + std::string(source) + ": " + what + " is refused");
}
