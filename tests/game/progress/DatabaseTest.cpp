/*
 * Checks the game's records from file to use: the shipped database, the copying of skill records,
 * the reading of damaged files, and the monthly passes that decide whether ads are shown. Records
 * are reached through PersistenceAsset::instance(), which keeps what it has loaded. The tests on
 * damaged files therefore point the asset root at a folder of their own and drop the instance
 * before reading. The pass test moves the engine clock and restarts the game to tell a bought pass
 * from one that still has time left.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <vector>
#include <unistd.h>

#include "Records/SkillAsset/HurricaneAsset.h"
#include "Records/SkillAsset/LightningBallAsset.h"
#include "Records/SkillAsset/LightningChainAsset.h"
#include "Helper/GameplayHelper.h"
#include "Helper/HeroHelper.h"
#include "Helper/PersistenceAsset.h"
#include "Helper/ProductPackageHelper.h"
#include "ProgressTestSupport.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"

namespace {
using namespace progress_test;

class DatabaseTest : public ProgressTest {};

TEST_F(DatabaseTest, ShippedDatabaseHoldsWhatTheStoresRead) {
    const PersistenceAsset& db = PersistenceAsset::instance();
    // A set, so the order of the heroes in the file does not matter.
    std::set<int> heroIds;
    for (const HeroAsset& h : db.listHero) heroIds.insert(h.id);
    EXPECT_EQ(heroIds, (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
    for (const HeroAsset& h : db.listHero) {
        EXPECT_EQ(h.currency.has_value(), h.id != 5) << h.id;  // hero 5 is the free one
        EXPECT_EQ(h.displayName, HeroHelper::getCharacterName(h.id));
    }

    std::set<int> reapers;
    for (const SoulReaperAsset& r : db.listSoulReaper) {
        reapers.insert(r.id);
        EXPECT_GT(r.amplifier, 0.f);
        EXPECT_GT(r.stat.movementSpeed, 0.f);
        EXPECT_FALSE(r.listSkillEffect.empty());
    }
    EXPECT_EQ(reapers, (std::set<int>{1, 2, 3}));

    std::set<AchievementId> achievements;
    for (const AchievementAsset& a : db.listAchievement) {
        achievements.insert(a.achievementId);
        EXPECT_GT(a.completeValue, 0);
        EXPECT_GT(a.reward.amount, 0);
    }
    EXPECT_EQ(achievements.size(), 28u);
    // With None absent, the 28 distinct ids above are all real achievements.
    EXPECT_EQ(achievements.count(AchievementId::None), 0u);
    EXPECT_FALSE(db.listSurvivalPass.empty());

    for (const auto* tree : {&db.listTalentVessim, &db.listTalentTd}) {
        // Made anew for each tree, so the two trees may use the same ids. Within one tree a
        // repeated id makes the set smaller than the count: ids 5 and 5 give 1 against 2.
        std::set<int> ids;
        size_t count = 0;
        for (const TalentAsset& row : *tree) {
            ids.insert(row.talentLeft.id);
            ++count;
            // talentRight is read only when the row says it has one. Otherwise its id would count
            // as a talent.
            if (row.hasRight) {
                ids.insert(row.talentRight.id);
                ++count;
            }
        }
        EXPECT_EQ(ids.size(), count);  // every talent of a tree has its own id
        EXPECT_FALSE(tree->empty());
    }

    EXPECT_LE(db.listSkill.size(), 14u);
    std::set<HeroSkillId> skills;
    bool unlockedFromTheStart = false;
    for (const auto& s : db.listSkill) {
        ASSERT_NE(s, nullptr);
        skills.insert(s->skillId);
        EXPECT_NE(s->skillId, HeroSkillId::Grenade);
        unlockedFromTheStart = unlockedFromTheStart || s->unlockLevel <= 1;
        ASSERT_NE(s->unlockingSkillAsset, nullptr);
        // Compares pointers: the unlocking step must be the very record at the head of the upgrade
        // list, not an equal copy.
        EXPECT_EQ(s->unlockingSkillAsset, s->listUpgradeAsset->front());
        EXPECT_EQ(GameplayHelper::getSkillAsset(s->skillId), s);
    }
    // Equal sizes mean that no skill id appears twice, which the lookup by id above relies on.
    EXPECT_EQ(skills.size(), db.listSkill.size());
    EXPECT_TRUE(unlockedFromTheStart);
    EXPECT_EQ(GameplayHelper::getSkillAsset(HeroSkillId::Grenade), nullptr);
    // The cast gives null both for a missing record and for one of another class, so the next
    // check covers the two.
    const auto chain = std::dynamic_pointer_cast<const LightningChainAsset>(GameplayHelper::getSkillAsset(HeroSkillId::LightningChain));
    ASSERT_NE(chain, nullptr);
    EXPECT_GT(chain->ejectionsTimes, 0);
}

TEST_F(DatabaseTest, CloneSharesUpgradesAndLeavesTheMagicBookOut) {
    const auto source = std::dynamic_pointer_cast<const HurricaneAsset>(GameplayHelper::getSkillAsset(HeroSkillId::Hurricane));
    ASSERT_NE(source, nullptr);
    // The source must hold something in these fields, or the comparisons with the copy would prove
    // nothing.
    ASSERT_GT(source->damageTimes, 0);
    ASSERT_FALSE(source->listEnhancementPerStep.empty());
    const auto copy = std::dynamic_pointer_cast<HurricaneAsset>(source->clone());
    ASSERT_NE(copy, nullptr);  // the same record class
    EXPECT_EQ(copy->damageTimes, source->damageTimes);
    EXPECT_FLOAT_EQ(copy->damageInterval, source->damageInterval);
    // For this class the getter does not simply return the damageTimes field, which is above 0.
    // LightningBallAsset below does return its own.
    EXPECT_EQ(copy->getDamageTimes(), 0);
    EXPECT_EQ(source->getDamageTimes(), 0);
    EXPECT_FLOAT_EQ(copy->damage, source->damage);
    EXPECT_EQ(copy->listUpgradeAsset, source->listUpgradeAsset);  // the very list
    EXPECT_EQ(copy->unlockingSkillAsset, source->unlockingSkillAsset);
    // The enhancement lists start empty in a copy. For listEnhancementPerStep the source was
    // checked to be filled, so clone() must have left it out.
    EXPECT_TRUE(copy->listEnhancementStat.empty());
    EXPECT_TRUE(copy->listEnhancementAsset.empty());
    EXPECT_TRUE(copy->mapEnhancementStatPerStep.empty());
    EXPECT_TRUE(copy->listEnhancementPerStep.empty());

    LightningBallAsset ball;
    ball.damageTimes = 4;
    ball.damageInterval = 0.3f;
    const auto ballCopy = ball.clone();
    EXPECT_EQ(ballCopy->getDamageTimes(), 4);
    EXPECT_FLOAT_EQ(ballCopy->getDamageInterval(), 0.3f);
    // clone() has to keep the derived class, not just the fields of the base.
    EXPECT_NE(dynamic_cast<LightningBallAsset*>(ballCopy.get()), nullptr);
}

// Runs each test against a temporary asset folder, so that it can write a broken database without
// touching the shipped one.
class DamagedDatabaseTest : public DatabaseTest {
protected:
    // The base is set up first. The Data folder must exist before readWith() is called, since an
    // ofstream does not create directories.
    void SetUp() override {
        DatabaseTest::SetUp();
        std::filesystem::create_directories(root / "Data");
        engine::Resources::setAssetRoot(root);
    }
    // Undoes SetUp in reverse: the real root is back before the folder is deleted and before the
    // base tears down.
    void TearDown() override {
        engine::Resources::setAssetRoot(original);
        std::filesystem::remove_all(root);
        DatabaseTest::TearDown();
    }
    // Writes the text as the database and loads it. The stream is a temporary that closes at the
    // end of its statement, so the file is complete before it is read. Without dropping the
    // instance the records loaded earlier would come back. Use the result before the next call,
    // which drops the instance again.
    const PersistenceAsset& readWith(const std::string& text) {
        std::ofstream(root / "Data/PersistenceAsset.json") << text;
        PersistenceAsset::setInstance(nullptr);
        return PersistenceAsset::instance();
    }

    // The process id keeps test processes that run at the same time out of each other's folder.
    const std::filesystem::path root = std::filesystem::temp_directory_path() / ("vessim-db-" + std::to_string(::getpid()));
    // Read when the fixture is constructed, before SetUp changes the root, so TearDown can put it
    // back.
    const std::filesystem::path original = engine::Resources::assetRoot();
};

TEST_F(DamagedDatabaseTest, BadRecordsAreRefusedOneAtATimeAndTheRestLoads) {
    // One fault of each kind among good records: an unknown currency, a string and a number in
    // place of records, a skill that is not accepted, and an upgrade index that leads nowhere.
    // What is left is heroes 1 and 4, one achievement, two passes, one skill and one reaper.
    const PersistenceAsset& db = readWith(R"({
        "listHero": [{"id": 1}, {"id": 2, "currency": {"type": "Pebbles", "value": 3}}, {"id": 4}],
        "listAchievement": [{"achievementId": "PassNight1", "completeValue": 1}, "not a record"],
        "listSurvivalPass": [{}, 7, {}],
        "listSkill": [{"skillId": "Grenade"}, {"skillId": "IceBolt"}, {"skillId": "IceBolt", "unlockingSkillAsset": 9}],
        "listSoulReaper": [{"id": 1}]
    })");
    // A vector this time: the surviving records must also keep their order.
    std::vector<int> heroes;
    for (const HeroAsset& hero : db.listHero) heroes.push_back(hero.id);
    EXPECT_EQ(heroes, (std::vector<int>{1, 4}));
    ASSERT_EQ(db.listAchievement.size(), 1u);
    EXPECT_EQ(db.listAchievement[0].achievementId, AchievementId::PassNight1);
    EXPECT_EQ(db.listSurvivalPass.size(), 2u);
    ASSERT_EQ(db.listSkill.size(), 1u);
    EXPECT_EQ(db.listSkill[0]->skillId, HeroSkillId::IceBolt);
    EXPECT_EQ(db.listSoulReaper.size(), 1u);

    // Each refusal names the file, the list and the record, and says what is wrong with it.
    for (const char* refused : {"Data/PersistenceAsset: listHero[1] (", "listAchievement[1] (", "listSurvivalPass[1] (",
                                "listSkill[0] (", "listSkill[2] ("})
        EXPECT_TRUE(h.logged(refused)) << refused;
    EXPECT_TRUE(h.logged("Pebbles"));
    EXPECT_TRUE(h.logged("/listHero/1/currency"));  // the field within the record
    EXPECT_TRUE(h.logged("Grenade"));
    EXPECT_TRUE(h.logged("unlockingSkillAsset 9"));
    // A record that loads is not mentioned in the log.
    EXPECT_FALSE(h.logged("listHero[0]"));
}

TEST_F(DamagedDatabaseTest, WholeFileFaultsLeaveEmptyListsAndSayWhy) {
    struct Case {
        const char* text;
        const char* logged;
    };
    // Three depths of damage: text that is not JSON, valid JSON whose top is not an object, and an
    // object whose list is not a list.
    for (const Case c : {Case{"{ not json", "does not read"}, Case{"[1, 2]", "the record (not an object)"},
                         Case{R"({"listHero": {"id": 1}})", "listHero (not a list)"}}) {
        EXPECT_TRUE(readWith(c.text).listHero.empty()) << c.text;
        EXPECT_TRUE(h.logged(c.logged)) << c.text;
    }
    std::filesystem::remove(root / "Data/PersistenceAsset.json");
    // readWith() would write the file again, so the instance is dropped by hand to make the next
    // call look for the missing one.
    PersistenceAsset::setInstance(nullptr);
    EXPECT_TRUE(PersistenceAsset::instance().listHero.empty());
    EXPECT_TRUE(h.logged("is missing"));
}

TEST_F(DatabaseTest, MonthlyPassesAndTheAdsFreeState) {
    using P = ProductPackageHelper;
    bootGame();
    EXPECT_FALSE(P::isAdsFree());
    EXPECT_EQ(P::getMonthlyPassRemainingTimeSeconds(PackageType::ValueMonthlyPass), 0);
    P::setMonthlyPassPurchased(PackageType::ValueMonthlyPass, true);
    EXPECT_FALSE(P::isAdsFree());  // only the privilege pass removes ads
    EXPECT_FALSE(P::isPurchasedPrivilegePass());

    struct Case {
        int days, hours, minutes;
        int64_t left;
    };
    // A pass lasts 30 days. 29 days, 23 hours and 59 minutes are 2591940 of its 2592000 seconds,
    // which leaves 60. At exactly 30 days it is over, and a day later the rest is -86400: the time
    // left goes below zero and is not held at it.
    for (const Case& c : {Case{29, 23, 59, 60}, Case{30, 0, 0, 0}, Case{31, 0, 0, -86400}}) {
        at(12);
        // Buying again starts the 30 days anew, so the rounds do not add up.
        P::setMonthlyPassPurchased(PackageType::PrivilegeMonthlyPass, true);
        engine::Clock::advance(std::chrono::seconds(((c.days * 24 + c.hours) * 60 + c.minutes) * 60));
        EXPECT_EQ(P::getMonthlyPassRemainingTimeSeconds(PackageType::PrivilegeMonthlyPass), c.left) << c.days;
        EXPECT_EQ(P::isMonthlyPassValidTime(PackageType::PrivilegeMonthlyPass), c.left > 0);
        EXPECT_TRUE(P::isPurchasedMonthlyPass(PackageType::PrivilegeMonthlyPass));  // the flag outlives the time
    }
    // The pass is a day over by now, yet ads stay off: while the game runs the purchase flag
    // decides, not the time left.
    EXPECT_TRUE(P::isAdsFree());
    restartGame();
    EXPECT_FALSE(P::isPurchasedPrivilegePass());  // a pass past its time ends at start-up
    P::setMonthlyPassPurchased(PackageType::PrivilegeMonthlyPass, false);
    EXPECT_FALSE(P::isAdsFree());
    EXPECT_EQ(P::getMonthlyPassRemainingTimeSeconds(PackageType::PrivilegeMonthlyPass), 0);  // the start is forgotten

    // A purchase apart from the passes. The privilege pass was just cleared, so after the restart
    // this alone keeps ads off.
    P::setAdsRemoved();
    restartGame();
    EXPECT_TRUE(P::isAdsFree());
    EXPECT_NE(P::getPackageAsset(PackageType::Gold1), nullptr);  // every package type is authored
}

}  // namespace
