/*
 * Draws the gems of opened chests and keeps one countdown per chest kind, in memory and in the
 * preferences. getGemRewardForBox lowers the countdown before openOneBox reads it, and that order
 * sets when the guarantee falls. From 10, nine chests draw by weight at 9 down to 1; the tenth
 * reaches 0, gives the guaranteed grade and sets 10 again.
 */
#include "Helper/GemSupplyBoxHelper.h"

#include "Helper/GemHelper.h"
#include "Helper/InventoryConstants.h"
#include "Helper/ProductPackageHelper.h"
#include "Helper/StaticReset.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

namespace {

std::string counterKey(GemSupplyType type) { return std::string(InventoryText::KEY_GEM_SUPPLY_LEFT_PREFIX) + enumName(type); }

// Weights are matched to grades by position, counting up from Common, so a grade that must not
// drop still needs its 0 to keep the later ones in place.
WeightedRandomizer<GemGrade> makeWeights(std::initializer_list<float> weights) {
    WeightedRandomizer<GemGrade> table;
    int32_t grade = static_cast<int32_t>(GemGrade::Common);
    for (float w : weights) table.Add(static_cast<GemGrade>(grade++), w);
    return table;
}

// A damaged counter (negative, or beyond the cycle) starts the cycle again.
int32_t sane(GemSupplyType type, int32_t value) {
    // 0 is accepted, since it is stored between the countdown and the opening of a guaranteed
    // chest.
    if (value >= 0 && value <= GemSupplyBoxHelper::COUNT_TO_FEATURE) return value;
    engine::Log::notice("gem chest counter of " + enumName(type) + " is damaged (" + std::to_string(value) + "); reading 10");
    return GemSupplyBoxHelper::COUNT_TO_FEATURE;
}

}  // namespace

// Restores the counters in memory only; the stored ones stay as they are.
void GemSupplyBoxHelper::reset() {
    countLeftCommon_ = COUNT_TO_FEATURE;
    countLeftSparkling_ = COUNT_TO_FEATURE;
}

void GemSupplyBoxHelper::init() {
    whenRestarted<GemSupplyBoxHelper>(&reset);
    countLeftCommon_ = sane(GemSupplyType::Common, engine::Prefs::getInt(counterKey(GemSupplyType::Common), COUNT_TO_FEATURE));
    countLeftSparkling_ =
        sane(GemSupplyType::Sparkling, engine::Prefs::getInt(counterKey(GemSupplyType::Sparkling), COUNT_TO_FEATURE));
}

// Reads memory, not storage, so init must have run for the stored count to be seen.
int32_t GemSupplyBoxHelper::getCountLeftToFeature(GemSupplyType type) {
    return type == GemSupplyType::Sparkling ? countLeftSparkling_ : countLeftCommon_;
}

void GemSupplyBoxHelper::setCountLeftToFeature(GemSupplyType type, int32_t value, bool alsoSave) {
    whenRestarted<GemSupplyBoxHelper>(&reset);
    (type == GemSupplyType::Sparkling ? countLeftSparkling_ : countLeftCommon_) = value;
    engine::Prefs::setInt(counterKey(type), value);
    // The new value is handed to the preferences either way; alsoSave only decides whether they
    // are saved now.
    if (alsoSave) engine::Prefs::save();
}

void GemSupplyBoxHelper::decreaseCountLeftToFeature(GemSupplyType type, bool alsoSave) {
    setCountLeftToFeature(type, getCountLeftToFeature(type) - 1, alsoSave);
}

// Each table adds up to 100, so a weight reads as a percentage: Epic is 9 in a Sparkling chest and
// 0 in a Common one.
const WeightedRandomizer<GemGrade>& GemSupplyBoxHelper::gradeWeights(GemSupplyType type) {
    //                                                      Common Refined Rare  Epic  Legendary Nonpareil Mythic
    static const WeightedRandomizer<GemGrade> common = makeWeights({60.f, 30.f, 9.9f, 0.f, 0.09f, 0.009f, 0.001f});
    static const WeightedRandomizer<GemGrade> sparkling = makeWeights({0.f, 60.f, 30.f, 9.f, 0.9f, 0.09f, 0.01f});
    return type == GemSupplyType::Sparkling ? sparkling : common;
}

GemGrade GemSupplyBoxHelper::guaranteedGrade(GemSupplyType type) {
    return type == GemSupplyType::Sparkling ? GemGrade::Epic : GemGrade::Rare;
}

PackageItem GemSupplyBoxHelper::openOneBox(GemSupplyType type, bool alsoSave) {
    GemGrade grade;
    // A count loaded as 0 drops to -1 at the next chest, which still fails this test and gets the
    // guarantee.
    if (getCountLeftToFeature(type) > 0) {
        grade = gradeWeights(type).getRandomObject();
    } else {
        setCountLeftToFeature(type, COUNT_TO_FEATURE, alsoSave);
        grade = guaranteedGrade(type);
    }
    // The gem number is 0 when no droppable record fits the grade.
    return PackageItem(ProductPackageHelper::gemGradeToRewardType(grade), 1, GemHelper::getRandomGemWithGrade(grade));
}

std::vector<PackageItem> GemSupplyBoxHelper::getGemRewardForBox(GemSupplyType type, int32_t count, bool alsoSave) {
    std::vector<PackageItem> items;
    for (int32_t i = 0; i < count; ++i) {
        decreaseCountLeftToFeature(type, alsoSave);
        items.push_back(openOneBox(type, alsoSave));
    }
    return items;
}
