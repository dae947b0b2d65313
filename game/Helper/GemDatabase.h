#pragma once
// The gear and gem lists of the game database: the six gear pieces, one gem record per effect and
// the pictures of each gem grade. They are part of the one game database record under the asset
// root and are read from it on first use and kept for the run (dropped at every engine shutdown).
//
// Records that cannot be right are refused at load with a notice naming them, and the rest is
// kept: a gem record without an effect, a second record of one effect, or a grade range outside
// Common..Mythic (or upside down). A database that is missing or does not read leaves the lists
// empty. Tests install a small database of their own with setInstance.
#include <memory>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Helper/GemRecords.h"
#include "Helper/GearAsset.h"
#include "Helper/GemGradeInfo.h"
#include "Helper/GemAsset.h"

class GemDatabase {
public:
    std::vector<GearAsset> listGear;
    std::vector<GemAsset> listGem;
    std::vector<GemGradeInfo> listGemGradeInfo;

    static GemDatabase& instance();
    static void setInstance(std::shared_ptr<GemDatabase> database);
    // Reads the lists from a database record; none (and a notice) when it is missing or does not read.
    static std::shared_ptr<GemDatabase> load(std::string_view path);
    // The lists of a database record, bad records refused with a notice each.
    static GemDatabase fromJson(const nlohmann::json& j, std::string_view source);
};
