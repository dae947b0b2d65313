// Packages and rewards: expanding, scaling and merging reward lists, crediting every kind, the
// conversions, the authored-package checks and the small shop state.
#include <gtest/gtest.h>

#include <set>

#include "Helper/BlueprintHelper.h"
#include "Helper/ClientUser.h"
#include "Helper/CrystalHelper.h"
#include "Helper/DiamondHelper.h"
#include "Helper/FreeAdTicketHelper.h"
#include "Helper/GemHelper.h"
#include "Helper/GoldHelper.h"
#include "Helper/MagicBookHelper.h"
#include "Helper/ProductPackageHelper.h"
#include "Helper/SoulStoneHelper.h"
#include "Helper/StaminaHelper.h"
#include "Helper/StageHelper.h"
#include "Progress2TestSupport.h"

namespace {
using namespace p2;
using R = PackageRewardType;

// Follows a reward from its authored package to the player's stores. The tests edit the test
// database in place or build item lists by hand, run them through the expanding, scaling and
// merging calls of ProductPackageHelper, then credit them with saveReward and read each balance
// back through the helper that owns it. A restartGame() in the middle of a test has two uses: it
// shows which values were really stored, and it makes the start-up checks run again on edited
// data. Balances carry over from step to step within a test, so later expectations depend on
// earlier credits.
class RewardsTest : public Progress2Test {};

TEST_F(RewardsTest, PackagesExpandWithMergesDrawsAndAMultiplier) {
    const auto gold = ProductPackageHelper::getListPackageItem(PackageType::Gold2, 1);
    ASSERT_EQ(gold.size(), 1u);  // Gold 100 + Gold 50
    EXPECT_EQ(gold[0], item(R::Gold, 150));

    // Two magic-rune entries stay apart, each with a drawn skill the reached day unlocks; drawn
    // amounts are drawn once, then multiplied.
    ProductPackageAsset runes = package(PackageType::ShopMagicRune, CurrencyType::Gold, 100,
                                        {item(R::MagicRune, 10), item(R::MagicRune, 20), item(R::Blueprint, 3)});
    // With randomAmount set, the amount is drawn from rangedAmount and the 0 passed here is
    // ignored. Both ends of {5, 7} may come up.
    PackageItem ranged(R::Diamond, 0);
    ranged.randomAmount = true;
    ranged.rangedAmount = {5, 7};
    runes.listPackage.push_back(ranged);
    // The index only decides which entry is overwritten; the expansion below finds the package by
    // its type.
    database->listProductPackage[3] = runes;
    // Slot and amount are drawn anew on each call, so one pass could succeed by luck; 40 passes
    // make a wrong draw very likely to show.
    for (int i = 0; i < 40; ++i) {
        const auto list = ProductPackageHelper::getListPackageItem(PackageType::ShopMagicRune, 2);
        ASSERT_EQ(list.size(), 4u);
        EXPECT_EQ(list[0].amount, 20);
        EXPECT_EQ(list[1].amount, 40);
        for (int r : {0, 1}) EXPECT_EQ(list[static_cast<size_t>(r)].itemId, static_cast<int32_t>(HeroSkillId::ArcaneMissile));
        // The range check leans on the order of the enum: BlueprintHood is the lowest slot and
        // BlueprintNecklace the highest. A new reward kind placed between them would pass here
        // unnoticed.
        EXPECT_GE(list[2].rewardType, R::BlueprintHood);
        EXPECT_LE(list[2].rewardType, R::BlueprintNecklace);
        EXPECT_EQ(list[2].amount, 6);
        // Only 5 x 2, 6 x 2 and 7 x 2 are possible. A total of 11 or 13 would mean that each of
        // the two units got its own draw.
        EXPECT_TRUE(list[3].amount == 10 || list[3].amount == 12 || list[3].amount == 14) << list[3].amount;
    }
    // The asset's own items never change.
    EXPECT_EQ(database->listProductPackage[3].listPackage[2].rewardType, R::Blueprint);
    EXPECT_TRUE(ProductPackageHelper::getListPackageItem(PackageType::Crystal6, 1).empty());  // no such package
}

// Each case passes a single item, so the rounding is seen without any effect of list order.
TEST_F(RewardsTest, ValidationScalesAndRoundsEachAmount) {
    struct Case {
        float percent;
        int32_t base, expected;
    };
    // Below 5 to the nearest (halves to even), from 5 up rounded up; 0 drops the item.
    const Case cases[] = {{0.5f, 3, 2}, {0.5f, 1, 0}, {0.5f, 5, 3}, {1.25f, 2, 2}, {1.25f, 6, 8}, {1.f, 7, 7}, {0.5f, 2, 1}, {0.f, 9, 0}};
    // The limit of 5 applies to the base amount, not to the product. 0.5 x 5 = 2.5 gives 3 because
    // the base is 5, while 1.25 x 2 = 2.5 gives 2 because the base is below 5 and the half goes to
    // the even number. In the same way 0.5 x 1 = 0.5 goes to 0.
    for (const Case& c : cases) {
        const auto out = ProductPackageHelper::validateListPackageItem({item(R::Gold, c.base)}, c.percent, nullptr);
        // An amount that rounds to 0 takes the whole item out of the list, so no entry with a zero
        // amount is left behind.
        if (c.expected == 0) {
            EXPECT_TRUE(out.empty()) << c.percent << " x " << c.base;
        } else {
            ASSERT_EQ(out.size(), 1u);
            EXPECT_EQ(out[0].amount, c.expected) << c.percent << " x " << c.base;
        }
    }
    // Percent 1 keeps amounts, makes blueprint slots and rune skills concrete, merges nothing, and
    // a gem-grade item keeps its gem.
    const int32_t epic = gemNumber(GemGrade::Epic, GearType::Ring, GemEffect::CritDmg);
    const std::vector<PackageItem> in{item(R::Gold, 10), item(R::Gold, 20), item(R::Blueprint, 4), item(R::MagicRune, 9),
                                      item(R::GemEpic, 1, epic)};
    // No gem rates are needed here: GemEpic already names its gem, and only the plain Gem kind has
    // to draw a grade.
    const auto out = ProductPackageHelper::validateListPackageItem(in, 1.f, nullptr);
    ASSERT_EQ(out.size(), 5u);
    EXPECT_EQ(out[0], item(R::Gold, 10));
    EXPECT_EQ(out[1], item(R::Gold, 20));
    EXPECT_GE(out[2].rewardType, R::BlueprintHood);
    EXPECT_EQ(out[3].itemId, static_cast<int32_t>(HeroSkillId::ArcaneMissile));
    EXPECT_EQ(out[4], item(R::GemEpic, 1, epic));

    // Gem items become single gems of drawn grades, or are dropped without a rate.
    WeightedRandomizer<GemGrade> rare;
    // With Rare as the only grade in the randomizer every draw must give it, which makes the
    // outcome certain.
    rare.Add(GemGrade::Rare, 1);
    const auto withGems = ProductPackageHelper::validateListPackageItem({item(R::Gem, 3), item(R::Diamond, 1)}, 1.f, &rare);
    // Gem x 3 turns into three separate entries, and the diamonds make the fourth.
    ASSERT_EQ(withGems.size(), 4u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(withGems[static_cast<size_t>(i)].rewardType, R::GemRare);
    EXPECT_EQ(ProductPackageHelper::validateListPackageItem({item(R::Gem, 3)}, 1.f, nullptr).size(), 0u);
}

TEST_F(RewardsTest, MergingTouchesOnlyGoldDiamondsAndTickets) {
    std::vector<PackageItem> list{item(R::Gold, 5), item(R::MagicRune, 1, 1)};
    ProductPackageHelper::addUniqueRewardsToList(
        {item(R::Gold, 7), item(R::FreeAdTicket, 1), item(R::FreeAdTicket, 2), item(R::MagicRune, 1, 1), item(R::BlueprintHood, 1),
         item(R::BlueprintHood, 1)},
        list);
    // Gold is added to the entry already there, 5 + 7 = 12. Tickets had no entry, so the first is
    // appended and the second joins it, 1 + 2 = 3. Runes of the same skill and equal blueprints
    // are appended as they come, in source order.
    EXPECT_EQ(list, (std::vector<PackageItem>{item(R::Gold, 12), item(R::MagicRune, 1, 1), item(R::FreeAdTicket, 3),
                                              item(R::MagicRune, 1, 1), item(R::BlueprintHood, 1), item(R::BlueprintHood, 1)}));
    // Source and target are the same vector, and the runes and blueprints get appended to it, so
    // the merge must not walk the source while the target grows. Gold doubles from 12 to 24.
    ProductPackageHelper::addUniqueRewardsToList(list, list);  // one list on both sides
    EXPECT_EQ(list[0].amount, 24);
}

TEST_F(RewardsTest, EveryKindIsCreditedToItsStore) {
    const int32_t epic = gemNumber(GemGrade::Epic, GearType::Ring, GemEffect::CritDmg);
    // Stamina is compared with its starting value, since a profile need not begin with none.
    const int32_t staminaBefore = StaminaHelper::stamina();
    // Gem and GemRandomCommon at the end name no particular gem. The inventory check below expects
    // the epic gem alone, so these two must add nothing to it.
    ProductPackageHelper::saveReward(std::vector<PackageItem>{
        item(R::Gold, 10), item(R::Diamond, 20), item(R::Crystal, 30), item(R::MagicScroll, 40), item(R::FreeAdTicket, 2),
        item(R::SoulStone, 3), item(R::MagicRune, 50, static_cast<int32_t>(HeroSkillId::IceBolt)), item(R::Stamina, 4),
        item(R::BlueprintBoot, 6), item(R::GemEpic, 3, epic), item(R::Exp, 70), item(R::RuneStone, 9), item(R::TombOfInheritance, 9),
        item(R::Blueprint, 9), item(R::Gem, 9), item(R::GemRandomCommon, 9)});
    frames(2);  // the profile loads a frame after start-up
    EXPECT_EQ(GoldHelper::value(), 10);
    EXPECT_EQ(DiamondHelper::value(), 20);
    EXPECT_EQ(CrystalHelper::value(), 30);
    EXPECT_EQ(MagicBookHelper::value(), 40);
    EXPECT_EQ(FreeAdTicketHelper::value(), 2);
    EXPECT_EQ(SoulStoneHelper::value(), 3);
    EXPECT_EQ(MagicBookHelper::getMagicRune(HeroSkillId::IceBolt), 50);
    EXPECT_EQ(StaminaHelper::stamina(), staminaBefore + 4);
    EXPECT_EQ(BlueprintHelper::getBlueprint(GearType::Boot), 6);
    EXPECT_EQ(GemHelper::listCurrentInventoryGem(), (std::vector<int32_t>{epic}));  // one gem, whatever the amount
    EXPECT_EQ(ClientUser::storedXp(), 70);
    EXPECT_FALSE(ProductPackageHelper::isAdsRemoved());
    // Credited on its own, after the flag was seen to be off, so the change can only come from
    // this reward.
    ProductPackageHelper::saveReward(item(R::AdFree, 1));
    EXPECT_TRUE(ProductPackageHelper::isAdsRemoved());
    EXPECT_TRUE(ProductPackageHelper::isAdsFree());

    // Credited amounts are saved at once.
    restartGame();
    EXPECT_EQ(GoldHelper::value(), 10);
    EXPECT_EQ(GemHelper::listInventoryGems()[2], (std::vector<int32_t>{epic}));
    EXPECT_TRUE(ProductPackageHelper::isAdsRemoved());

    // Refused: negative amounts, runes of no skill, gem rewards that carry no gem.
    ProductPackageHelper::saveReward(item(R::Gold, -10));
    ProductPackageHelper::saveReward(item(R::MagicRune, 5, 0));
    ProductPackageHelper::saveReward(item(R::MagicRune, 5, 99));
    ProductPackageHelper::saveReward(item(R::GemRare, 1, 0));
    // Still 10 and not 0: a negative amount is ignored as a whole, neither subtracted nor clamped.
    EXPECT_EQ(GoldHelper::value(), 10);
    // Asks for the None entry directly, because a rune credited with skill id 0 could otherwise be
    // stored there unseen.
    EXPECT_EQ(MagicBookHelper::getMagicRune(HeroSkillId::None), 0);
    EXPECT_EQ(GemHelper::listCurrentInventoryGem().size(), 1u);
}

TEST_F(RewardsTest, Conversions) {
    using C = CurrencyType;
    // Currencies without a reward kind of their own fall back to Gold, and so do the raw values 15
    // and 99, so the conversion has an answer for them too.
    const std::pair<C, R> table[] = {{C::Diamond, R::Diamond}, {C::Gold, R::Gold},         {C::Iap, R::Gold},
                                     {C::Free, R::Gold},       {C::Ad, R::Gold},           {C::Crystal, R::Crystal},
                                     {C::Stamina, R::Stamina}, {C::DeathPiece, R::Gold},   {C::PlantPiece, R::Gold},
                                     {C::NursePiece, R::Gold}, {C::SignIn, R::Gold},       {C::FreeAdTicket, R::Gold},
                                     {C::Blueprint, R::Blueprint}, {C::MagicRune, R::MagicRune}, {C::Gem, R::Gem},
                                     {static_cast<C>(15), R::Gold}, {static_cast<C>(99), R::Gold}};
    for (auto [currency, reward] : table)
        EXPECT_EQ(ProductPackageHelper::currencyToPackageRewardType(currency), reward) << static_cast<int>(currency);
    EXPECT_EQ(ProductPackageHelper::getRewardTypeFromGearType(GearType::Hood), R::BlueprintHood);
    EXPECT_EQ(ProductPackageHelper::getRewardTypeFromGearType(GearType::Necklace), R::BlueprintNecklace);
    // None and the out-of-range grade 9 both end as GemCommon.
    const std::pair<GemGrade, R> grades[] = {{GemGrade::None, R::GemCommon}, {GemGrade::Common, R::GemCommon},
                                             {GemGrade::Refined, R::GemRefined}, {GemGrade::Rare, R::GemRare},
                                             {GemGrade::Mythic, R::GemMythic}, {static_cast<GemGrade>(9), R::GemCommon}};
    for (auto [grade, reward] : grades) EXPECT_EQ(ProductPackageHelper::gemGradeToRewardType(grade), reward);
    // The vectors are compared entry by entry, so the order counts too. Blueprint and MagicRune
    // are still the general kinds here; validateListPackageItem is what makes them concrete.
    EXPECT_EQ(ProductPackageHelper::listValuePassDailyReward(),
              (std::vector<PackageItem>{item(R::Diamond, 30), item(R::Blueprint, 5), item(R::MagicRune, 50), item(R::Gold, 1000)}));
}

TEST_F(RewardsTest, AuthoredPackagesThatCannotBeSoldAreRefused) {
    // An empty string means that no fault was found. A price of 0 is fine for Ad and Free, whereas
    // the first bad case below shows it refused for Diamond.
    EXPECT_EQ(ProductPackageHelper::findPackageFault(package(PackageType::Gold1, CurrencyType::Ad, 0, {item(R::Gold, 1)})), "");
    EXPECT_EQ(ProductPackageHelper::findPackageFault(package(PackageType::Gold1, CurrencyType::Free, 0, {item(R::Gold, 1)})), "");
    PackageItem badRange(R::Gold, 0);
    badRange.randomAmount = true;
    // The lower end lies above the upper one, so no amount could be drawn.
    badRange.rangedAmount = {9, 3};
    // Each entry breaks one rule: a zero price in a real currency, a negative price even for an
    // ad, a zero amount, a negative amount on the second item, an empty list, and a reversed
    // range. The second-item case proves that the check looks past the first item.
    for (const ProductPackageAsset& bad :
         {package(PackageType::Gold2, CurrencyType::Diamond, 0, {item(R::Gold, 1)}),
          package(PackageType::Gold2, CurrencyType::Ad, -1, {item(R::Gold, 1)}),
          package(PackageType::Gold2, CurrencyType::Gold, 5, {item(R::Gold, 0)}),
          package(PackageType::Gold2, CurrencyType::Gold, 5, {item(R::Gold, 3), item(R::Diamond, -3)}),
          package(PackageType::Gold2, CurrencyType::Gold, 5, {}), package(PackageType::Gold2, CurrencyType::Gold, 5, {badRange})}) {
        // The text has to name the package, so that whoever reads the log can find the entry.
        const std::string fault = ProductPackageHelper::findPackageFault(bad);
        EXPECT_NE(fault.find("Gold2"), std::string::npos) << fault;
    }
    // A refused package is reported at start-up and never sold.
    database->listProductPackage.insert(database->listProductPackage.begin(),
                                        package(PackageType::Gold3, CurrencyType::Gold, -5, {item(R::Diamond, 5)}));
    // The faulty package was put at the front, so a lookup that took the first match without
    // checking it would return the price -5. The restart is needed because the report comes at
    // start-up.
    restartGame();
    EXPECT_TRUE(h.logged("package Gold3: price -5"));
    ASSERT_NE(ProductPackageHelper::getPackageAsset(PackageType::Gold3), nullptr);
    EXPECT_EQ(ProductPackageHelper::getPackageAsset(PackageType::Gold3)->price, 300);  // the sound one after it
}

// The rows build on one another: the clock only moves forward, and the pass is bought once at the
// top.
TEST_F(RewardsTest, MonthlyPassTimeAndShopState) {
    const PackageType pass = PackageType::ValueMonthlyPass;
    EXPECT_EQ(ProductPackageHelper::getMonthlyPassRemainingTimeSeconds(pass), 0);
    ProductPackageHelper::setMonthlyPassPurchased(pass, true);
    // The pass lasts 30 x 86400 = 2592000 seconds. After 29 days, 23 hours and 59 minutes 60
    // seconds are left, at exactly 30 days none, and a day later the result is -86400, so it is
    // not clamped at zero.
    const std::pair<int64_t, int64_t> table[] = {
        {0, 2592000}, {29 * 86400 + 23 * 3600 + 59 * 60, 60}, {30 * 86400, 0}, {31 * 86400, -86400}};
    int64_t elapsed = 0;
    for (auto [at, left] : table) {
        // laterSeconds moves the clock on from where it stands, so only the difference to the
        // previous row is passed.
        laterSeconds(at - elapsed);
        elapsed = at;
        EXPECT_EQ(ProductPackageHelper::getMonthlyPassRemainingTimeSeconds(pass), left) << at;
        // Zero seconds left already counts as ended.
        EXPECT_EQ(ProductPackageHelper::isMonthlyPassValidTime(pass), left > 0) << at;
    }
    // An unreadable start counts as no time left. Without this special case the answer would still
    // be the -86400 of the last row.
    engine::Prefs::setString("package_pass_start_ValueMonthlyPass", "garbage");
    EXPECT_EQ(ProductPackageHelper::getMonthlyPassRemainingTimeSeconds(pass), 0);

    EXPECT_FALSE(ProductPackageHelper::isPurchasedPackageDiamond());
    ProductPackageHelper::setIsPurchasedPackageDiamond();
    EXPECT_EQ(ProductPackageHelper::getLastDayPurchasedPackage(PackageType::ValuePack2), 0);
    ProductPackageHelper::setLastDayPurchasedPackage(20260310, PackageType::ValuePack2);
    // The restart tests two things at once: the diamond flag and the last purchase day must have
    // been stored, and the pass with the broken start must be cleared.
    restartGame();
    EXPECT_TRUE(ProductPackageHelper::isPurchasedPackageDiamond());
    EXPECT_EQ(ProductPackageHelper::getLastDayPurchasedPackage(PackageType::ValuePack2), 20260310);
    EXPECT_FALSE(ProductPackageHelper::isPurchasedMonthlyPass(pass));  // its start no longer reads: ended at start-up
}

TEST_F(RewardsTest, MagicRuneSkillsComeFromTheReachedDay) {
    std::set<HeroSkillId> drawn;
    StageHelper::setReached(GameMode::Day, 4);  // day 5: ArcaneMissile and FlameSphere
    // If both skills are equally likely, 100 draws practically never miss one, so the set can be
    // compared exactly.
    for (int i = 0; i < 100; ++i) drawn.insert(ProductPackageHelper::getRandomSkillIdForMagicRune());
    EXPECT_EQ(drawn, (std::set<HeroSkillId>{HeroSkillId::ArcaneMissile, HeroSkillId::FlameSphere}));
    // With no skills to draw from, the answer is None instead of a failure, and saveReward refuses
    // runes of no skill.
    database->listSkill.clear();
    EXPECT_EQ(ProductPackageHelper::getRandomSkillIdForMagicRune(), HeroSkillId::None);
    std::set<PackageRewardType> slots;
    // With equal odds, the chance that 200 draws miss one of the six slots is far below one in a
    // billion.
    for (int i = 0; i < 200; ++i) slots.insert(ProductPackageHelper::getRandomBlueprintRewardType());
    EXPECT_EQ(slots.size(), 6u);
    // The set is sorted by enum value, so its first and last elements are the lowest and highest
    // slot ever drawn.
    EXPECT_EQ(*slots.begin(), R::BlueprintHood);
    EXPECT_EQ(*slots.rbegin(), R::BlueprintNecklace);
}

}  // namespace
