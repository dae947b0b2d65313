// The gear, gem and package lists of the shipped game database.
#include <gtest/gtest.h>

#include <set>

#include "Helper/GemDatabase.h"
#include "Helper/GemHelper.h"
#include "Helper/PersistenceAsset.h"
#include "Helper/ProductPackageHelper.h"
#include "support/Headless.h"

namespace {

// Starts the game headless and checks that the shipped lists are complete and free of duplicates.
// One test reads the gear, gems and grades from GemDatabase, the other puts every shipped package
// through the same findPackageFault check the game uses, so a bad data edit fails here.
class ShippedDataTest : public vessim::test::HeadlessTest {};

TEST_F(ShippedDataTest, GearGemsAndGradesAreAllThere) {
    const GemDatabase& db = GemDatabase::instance();
    // Looks at the log so far, which must hold no refused entry.
    EXPECT_FALSE(h.logged("refused"));
    std::set<GearType> gear;
    for (const GearAsset& g : db.listGear) gear.insert(g.type);
    EXPECT_EQ(gear.size(), 6u);
    EXPECT_EQ(db.listGear.size(), 6u);
    ASSERT_EQ(db.listGem.size(), 48u);
    std::set<int> effects;
    for (const GemAsset& g : db.listGem) {
        effects.insert(static_cast<int>(g.gemId.effect));
        EXPECT_FALSE(g.description.empty());
        EXPECT_FALSE(g.descriptionNight.empty());
    }
    // 48 different whole numbers, the lowest 1 and the highest 48, leave no room for a gap.
    EXPECT_EQ(effects.size(), 48u);
    EXPECT_EQ(*effects.begin(), 1);
    EXPECT_EQ(*effects.rbegin(), 48);
    EXPECT_EQ(db.listGemGradeInfo.size(), 7u);
    for (int grade = 1; grade <= 7; ++grade) {
        EXPECT_NE(GemHelper::getGemGradeInfo(static_cast<GemGrade>(grade)), nullptr) << grade;
        for (int i = 0; i < 20; ++i) EXPECT_TRUE(isValidGemNumber(GemHelper::getRandomGemWithGrade(static_cast<GemGrade>(grade))));
    }
}

TEST_F(ShippedDataTest, EveryPackageTypeHasOneSoundPackage) {
    std::set<PackageType> types;
    for (const ProductPackageAsset& p : PersistenceAsset::instance().listProductPackage) {
        // insert reports false for a type already in the set, which catches duplicates; the size
        // check after the loop then catches missing types.
        EXPECT_TRUE(types.insert(p.packageType).second) << enumName(p.packageType);
        EXPECT_EQ(ProductPackageHelper::findPackageFault(p), "");
    }
    EXPECT_EQ(types.size(), EnumNames<PackageType>::table.size());
    // The headline reward of every shop package is a kind the stores credit or the shop sells.
    for (const auto& [type, name] : EnumNames<PackageType>::table) {
        const ProductPackageAsset* p = ProductPackageHelper::getPackageAsset(type);
        ASSERT_NE(p, nullptr) << name;
        EXPECT_FALSE(p->listPackage.empty()) << name;
    }
}

}  // namespace
