#pragma once
// The game database: the authored lists that the stores and modes look things up in (heroes,
// reapers, talent trees, achievements, pass levels, packages, skills). It is one JSON record under
// the asset root, read once on first use and kept for the run.
//
// A record that does not read is refused on its own, with a notice naming the file, the list and
// the record's index; the records around it load. A database that is missing or is no JSON is
// reported and the game goes on with empty lists, so every lookup answers "none". Tests install a
// small database of their own with setInstance. The database is dropped at every engine shutdown and read again
// after the next boot.
#include <memory>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Records/SkillAsset/SkillAsset.h"
#include "Records/SoulReaperAsset.h"
#include "Records/TalentAsset.h"
#include "Helper/AchievementAsset.h"
#include "Helper/HeroAsset.h"
#include "Helper/ProductPackageAsset.h"
#include "Helper/SurvivalPassAsset.h"

class PersistenceAsset {
public:
    std::vector<HeroAsset> listHero;
    std::vector<SoulReaperAsset> listSoulReaper;
    std::vector<TalentAsset> listTalentVessim;
    std::vector<TalentAsset> listTalentTd;
    std::vector<AchievementAsset> listAchievement;
    std::vector<SurvivalPassAsset> listSurvivalPass;
    std::vector<ProductPackageAsset> listProductPackage;
    std::vector<std::shared_ptr<SkillAsset>> listSkill;
    // Day-mode upgrades that belong to no single skill (the wall repair); the level-up pick and
    // the boss wheel offer them beside the skills' own.
    SkillUpgradeList listSharedUpgradeAsset;

    // The database of the run: the installed one, else the one read from the asset root.
    static PersistenceAsset& instance();
    static void setInstance(std::shared_ptr<PersistenceAsset> database);
    // Reads a database record; none (and a notice naming the file and the failure) when it is
    // missing or is no JSON.
    static std::shared_ptr<PersistenceAsset> load(std::string_view path);
    // The lists of a database record, each bad record refused with a notice of its own.
    static PersistenceAsset fromJson(const nlohmann::json& j, std::string_view source);
};
