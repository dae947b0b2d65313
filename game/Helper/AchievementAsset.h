/*
 * Defines the achievement ids, their text names and the record that describes one achievement. The
 * names serve the stored progress keys as well as the table, and the record is read from and
 * written to JSON by its field names.
 */
#pragma once
// The achievements: long-term goals with one reward each. Several ids share one kind of progress
// (the night ladder, kills, heroes, gem grades) and rise together, each with its own goal.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "Kestrum/Utility/EnumNames.h"
#include "Records/PackageItem.h"

// The numbers matter for the gem ids: setAchivementCollectGem computes 21 to 28 from the gem
// grade, two ids per grade in grade order, so these must stay consecutive. The number inside a
// name is not read by the helper; the goal it checks is the record's completeValue.
enum class AchievementId : int32_t {
    None = 0,
    PassNight1 = 1,
    PassNight3 = 2,
    PassNight5 = 3,
    PassNight10 = 4,
    PassNight15 = 5,
    PassNight20 = 6,
    PassDay1 = 7,
    PassDay3 = 8,
    PassDay5 = 9,
    PassDay10 = 10,
    PassDay15 = 11,
    PassDay20 = 12,
    KillReaper10 = 13,
    KillReaper50 = 14,
    KillReaper100 = 15,
    KillMonster500 = 16,
    KillMonster5000 = 17,
    KillMonster50000 = 18,
    UnlockHero2 = 19,
    UnlockHero5 = 20,
    CollectGemEpic1 = 21,
    CollectGemEpic10 = 22,
    CollectGemLegend1 = 23,
    CollectGemLegend10 = 24,
    CollectGemRed1 = 25,
    CollectGemRed10 = 26,
    CollectGemYellow1 = 27,
    CollectGemYellow10 = 28,
};

template <>
struct EnumNames<AchievementId> {
    using A = AchievementId;
    // AchievementHelper appends these names to its preference keys, so changing one detaches the
    // progress and claim already stored under it. A new id needs an entry and a larger size: too
    // many entries do not compile, while too few leave trailing pairs of None and an empty name.
    static constexpr std::array<std::pair<A, std::string_view>, 29> table{{
        {A::None, "None"},
        {A::PassNight1, "PassNight1"},
        {A::PassNight3, "PassNight3"},
        {A::PassNight5, "PassNight5"},
        {A::PassNight10, "PassNight10"},
        {A::PassNight15, "PassNight15"},
        {A::PassNight20, "PassNight20"},
        {A::PassDay1, "PassDay1"},
        {A::PassDay3, "PassDay3"},
        {A::PassDay5, "PassDay5"},
        {A::PassDay10, "PassDay10"},
        {A::PassDay15, "PassDay15"},
        {A::PassDay20, "PassDay20"},
        {A::KillReaper10, "KillReaper10"},
        {A::KillReaper50, "KillReaper50"},
        {A::KillReaper100, "KillReaper100"},
        {A::KillMonster500, "KillMonster500"},
        {A::KillMonster5000, "KillMonster5000"},
        {A::KillMonster50000, "KillMonster50000"},
        {A::UnlockHero2, "UnlockHero2"},
        {A::UnlockHero5, "UnlockHero5"},
        {A::CollectGemEpic1, "CollectGemEpic1"},
        {A::CollectGemEpic10, "CollectGemEpic10"},
        {A::CollectGemLegend1, "CollectGemLegend1"},
        {A::CollectGemLegend10, "CollectGemLegend10"},
        {A::CollectGemRed1, "CollectGemRed1"},
        {A::CollectGemRed10, "CollectGemRed10"},
        {A::CollectGemYellow1, "CollectGemYellow1"},
        {A::CollectGemYellow10, "CollectGemYellow10"},
    }};
};
VESSIM_ENUM_JSON(AchievementId)

struct AchievementAsset {
    AchievementId achievementId = AchievementId::None;
    std::string title;        // localisation term
    std::string description;  // localisation term
    std::string icon;         // sprite name
    // Reaching the goal exactly is enough: with 10 here, step 9 is not claimable and step 10 is.
    int32_t completeValue = 0;  // step needed
    PackageItem reward;
    int32_t sortingIndex = 0;   // the achievement window's own ordering
};
// A key absent from the JSON keeps the default given above instead of throwing. Renaming a field
// also renames its key.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AchievementAsset, achievementId, title, description, icon,
                                                completeValue, reward, sortingIndex)
