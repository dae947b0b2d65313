#pragma once
// The table of the day enemies (assets/Day/EnemyAsset.json), looked up by id. A record that breaks
// a rule is refused with a message naming the file and field; the others load.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Records/EnemyAsset.h"

class EnemyDatabase {
public:
    static constexpr std::string_view PATH = "Day/EnemyAsset";

    // The table of the run: the installed one, else the one read from the asset root (once).
    static const std::vector<EnemyAsset>& listEnemy();
    // The first record with that id; none when no record has it.
    static const EnemyAsset* find(int32_t id);
    // Tests install a table of their own; an empty pointer goes back to the authored one.
    static void setInstance(std::shared_ptr<std::vector<EnemyAsset>> table);
    static std::vector<EnemyAsset> fromJson(const nlohmann::json& j, std::string_view source);
};
