#pragma once
// The two gem chests of the shop. Each opened chest draws one gem grade from its kind's table; a
// counter per kind (stored, 10 at first) guarantees a better grade every tenth chest: when it
// reaches 0 the chest gives the guaranteed grade (Rare from a Common chest, Epic from a Sparkling
// one) and the counter starts again at 10. The gems are not credited here: the chest window saves
// the items it is handed.
#include <cstdint>
#include <vector>

#include "Kestrum/Utility/EnumNames.h"
#include "Helper/GemGrade.h"
#include "Records/PackageItem.h"
#include "Kestrum/Utility/WeightedRandomizer.h"

enum class GemSupplyType : int32_t { Common = 0, Sparkling = 1 };

template <>
struct EnumNames<GemSupplyType> {
    static constexpr std::array<std::pair<GemSupplyType, std::string_view>, 2> table{{
        {GemSupplyType::Common, "Common"},
        {GemSupplyType::Sparkling, "Sparkling"},
    }};
};
VESSIM_ENUM_JSON(GemSupplyType)

class GemSupplyBoxHelper {
public:
    static constexpr int32_t COUNT_TO_FEATURE = 10;

    static void init();
    static int32_t getCountLeftToFeature(GemSupplyType type);
    // The counter changes are saved at once unless `alsoSave` is false (a purchase that saves
    // its payment, its gems and the counter together).
    static void setCountLeftToFeature(GemSupplyType type, int32_t value, bool alsoSave = true);
    static void decreaseCountLeftToFeature(GemSupplyType type, bool alsoSave = true);
    // `count` chests of a kind, in order: each counts down, then is opened.
    static std::vector<PackageItem> getGemRewardForBox(GemSupplyType type, int32_t count, bool alsoSave = true);
    static PackageItem openOneBox(GemSupplyType type, bool alsoSave = true);

    // The grade tables of the two kinds, and the guaranteed grade of each.
    static const WeightedRandomizer<GemGrade>& gradeWeights(GemSupplyType type);
    static GemGrade guaranteedGrade(GemSupplyType type);

private:
    static void reset();
    static inline int32_t countLeftCommon_ = COUNT_TO_FEATURE;
    static inline int32_t countLeftSparkling_ = COUNT_TO_FEATURE;
};
