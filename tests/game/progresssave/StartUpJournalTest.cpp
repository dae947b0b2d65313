// A result cut off while it was being credited is finished by the next start, through the real
// start-up, over balances that must not be lost.
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "Records/SkillAsset/SkillEnums.h"
#include "Helper/BlueprintHelper.h"
#include "Helper/ClientUser.h"
#include "Helper/CrystalHelper.h"
#include "Helper/DiamondHelper.h"
#include "Helper/GemHelper.h"
#include "Helper/GemRecords.h"
#include "Helper/GoldHelper.h"
#include "Helper/HeroHelper.h"
#include "Helper/MagicBookHelper.h"
#include "Helper/RewardJournal.h"
#include "Helper/SoulStoneHelper.h"
#include "Helper/StageHelper.h"
#include "Helper/StaminaHelper.h"
#include "Helper/StoreStartup.h"
#include "Helper/SurvivalPassHelper.h"
#include "Helper/SvvDifficultyHelper.h"
#include "ProgressSaveSupport.h"
#include "engine/core/Prefs.h"

namespace {
using namespace progresssave;
namespace fs = std::filesystem;

// Plays a cut-off result across restarts: a test stores a balance, writes the journal's list and
// done count into the preferences, flushes, restarts the headless game and calls startGame, then
// reads the balance back through the store's own helper. Two tables, one of reward kinds and one
// of early uses, feed loops that run the same steps for each row. The preferences and the engine's
// misuse list are shared by the rows, so each pass has to empty or clear them before the next. The
// last test leaves the process and runs the program over a prefs.json written by hand.
class StartUpJournalTest : public vessim::test::HeadlessTest {};

// One row for each reward kind. The balance has to be above 0: over a balance of 0, a credit that
// wiped the store and one that added to it would end at the same number.
struct Creditable {
    const char* name;
    PackageItem pending;
    std::function<void()> giveBalance;  // a non-zero balance before the kill
    // Widened to 64 bits so that counts and balances of different stores compare in one way.
    std::function<int64_t()> read;
};

// The same raw value goes into the pending entry, the inventory and the count, so the three agree
// on which gem is meant.
int32_t rareGem() { return gemIdToRawData(GemId(GemGrade::Rare, GearType::Hood, GemEffect::CritDmg)); }
// Counts copies, not kinds: a gem held twice gives 2, and one that is not held gives 0.
int64_t countGem(int32_t gem) {
    int64_t n = 0;
    for (int32_t g : GemHelper::listCurrentInventoryGem()) n += g == gem;
    return n;
}

std::vector<Creditable> creditables() {
    using R = PackageRewardType;
    // The rune lambdas take this by value, as they run after the function has returned. The same
    // skill goes into the pending entry as its third field, which says which rune is meant.
    const auto skill = HeroSkillId::ArcaneMissile;
    return {
        {"gold", {R::Gold, 250}, [] { GoldHelper::setValue(5000, true); }, [] { return GoldHelper::value(); }},
        {"diamonds", {R::Diamond, 30}, [] { DiamondHelper::setValue(400, true); }, [] { return DiamondHelper::value(); }},
        {"crystal", {R::Crystal, 7}, [] { CrystalHelper::setValue(90, true); }, [] { return CrystalHelper::value(); }},
        {"magic scrolls", {R::MagicScroll, 5}, [] { MagicBookHelper::setValue(60, true); },
         [] { return MagicBookHelper::value(); }},
        {"soul stones", {R::SoulStone, 3}, [] { SoulStoneHelper::setValue(12, true); },
         [] { return SoulStoneHelper::value(); }},
        {"stamina", {R::Stamina, 10}, [] { StaminaHelper::setStamina(17); }, [] { return StaminaHelper::stamina(); }},
        {"runes", {R::MagicRune, 75, static_cast<int32_t>(skill)}, [=] { MagicBookHelper::setMagicRune(skill, 40); },
         [=] { return MagicBookHelper::getMagicRune(skill); }},
        {"blueprints", {R::BlueprintHood, 4}, [] { BlueprintHelper::setBlueprints(GearType::Hood, 9); },
         [] { return BlueprintHelper::getBlueprint(GearType::Hood); }},
        {"a gem", {R::GemRare, 1, rareGem()}, [] { GemHelper::addGemToAllInventories(rareGem(), true, true); },
         [] { return countGem(rareGem()); }},
        {"experience", {R::Exp, 20}, [] { ClientUser::storeXp(35, true); },
         [] { return ClientUser::storedXp(); }},
    };
}

// The wipe: the start-up once credited a cut-off result before the stores had loaded, over a balance of 0.
TEST_F(StartUpJournalTest, EveryCreditableKindEndsAtItsBalancePlusWhatWasPending) {
    // Each row starts from emptied preferences and a fresh session, so a balance left by the row
    // before cannot hide a lost credit.
    for (const Creditable& c : creditables()) {
        SCOPED_TRACE(c.name);
        h.restart();
        engine::Prefs::deleteAll();
        startGame(h);
        c.giveBalance();
        // Read back through the store instead of repeated from the table, so the comparison starts
        // from what the store really holds.
        const int64_t balance = c.read();
        ASSERT_GT(balance, 0);
        // The kill came after the journal reached the disk, before any of it was credited.
        engine::Prefs::setString(std::string(RewardJournal::KEY_LIST), nlohmann::json(std::vector<PackageItem>{c.pending}).dump());
        engine::Prefs::setInt(std::string(RewardJournal::KEY_DONE), 0);
        // The restart stands for a kill, so the balance and both journal keys must be on disk
        // before it.
        engine::Prefs::flush();
        h.restart();
        startGame(h);
        // Gold ends at 5000 + 250 = 5250. A gem is measured in copies: one held and one pending
        // make 2.
        EXPECT_EQ(c.read(), balance + (c.pending.rewardType == PackageRewardType::GemRare ? 1 : c.pending.amount));
        EXPECT_FALSE(RewardJournal::hasPending());
        // A second start over the same disk shows that the finished journal was removed there too;
        // an entry left behind would take gold to 5500.
        h.restart();
        startGame(h);
        EXPECT_EQ(c.read(), balance + (c.pending.rewardType == PackageRewardType::GemRare ? 1 : c.pending.amount))
            << "credited once";
    }
}

// The amount of 2000000000 still fits an int32, as would the sum with the balance, so it is
// refused for its size and not because it overflows. Bad entries stand between good ones to show
// that the loop goes on after a refusal.
TEST_F(StartUpJournalTest, EntriesThatAreNotRewardsAreDroppedAndTheRestIsCredited) {
    startGame(h);
    GoldHelper::setValue(100, true);
    const std::string list = R"([{"rewardType":"Gold","amount":5},{"rewardType":"Gold","amount":-3},)"
                             R"({"rewardType":"Gold","amount":2000000000},{"rewardType":"Diamond","amount":4}])";
    engine::Prefs::setString(std::string(RewardJournal::KEY_LIST), list);
    engine::Prefs::setInt(std::string(RewardJournal::KEY_DONE), 0);
    engine::Prefs::flush();
    h.restart();
    startGame(h);
    // 100 + 5: taking the entry of -3 as well would give 102.
    EXPECT_EQ(GoldHelper::value(), 105);
    EXPECT_EQ(DiamondHelper::value(), 4);
    EXPECT_TRUE(h.logged("is not one the game credits"));
}

TEST_F(StartUpJournalTest, AStoreUsedDuringTheStartUpBeforeItsStepIsReported) {
    StoreStartup::begin();
    // A store marked as loaded may be used for the rest of the start-up, so the read of the
    // diamonds below is no misuse, while gold, which is not marked, is reported.
    StoreStartup::markLoaded("DiamondHelper");
    (void)DiamondHelper::value();
    EXPECT_TRUE(engine::Engine::misuses().empty());
    GoldHelper::update(5, false);
    StoreStartup::end();
    (void)CrystalHelper::value();  // outside the start-up there is no order to break
    // Copied before the list is cleared, because the checks below still need the texts.
    const std::vector<std::string> reported = engine::Engine::misuses();
    engine::Engine::clearMisuses();  // the fault was made on purpose
    ASSERT_FALSE(reported.empty());
    // A report that names another store fails here, which covers both the diamonds read after
    // their mark and the crystals read after the end.
    for (const std::string& r : reported) EXPECT_NE(r.find("GoldHelper"), std::string::npos) << r;
    EXPECT_TRUE(h.logged("GoldHelper was used during the start-up"));
}

// Stores that keep what they read, used before their own start-up step: the use finds what was
// stored (a store reads through the preferences or loads itself at its first use), so nothing saved
// by that use can cover what was there; a store that loads itself reports the early use.
struct EarlyUse {
    const char* name;
    std::function<void()> store;     // in an earlier session
    std::function<void()> useEarly;  // during the start-up, before the store's step
    std::function<int64_t()> read;
    // Two facts are packed into one number where a case needs both, so that a single comparison
    // finds either of them lost.
    int64_t expected;
    bool reported;
};

// Differs from the rare gem in grade, gear and effect, so the two are counted apart.
int32_t epicGem() { return gemIdToRawData(GemId(GemGrade::Epic, GearType::Robe, GemEffect::SkillDmg)); }

// The gems give 1 + 10 * 1 = 11, and 10 would mean that the stored rare gem was lost. The pass
// stamina gives 40 + 5 = 45, the night 4 * 100 + 4 = 404, and the difficulty stays at 3 although
// the early use asks for 2.
TEST_F(StartUpJournalTest, AStoreUsedBeforeItsStepFindsWhatWasStoredAndSavesNothingOverIt) {
    const EarlyUse cases[] = {
        {"gems", [] { GemHelper::addGemToAllInventories(rareGem(), false, true); },
         [] { GemHelper::addGemToAllInventories(epicGem(), false, true); },
         [] { return countGem(rareGem()) + 10 * countGem(epicGem()); }, 11, true},
        {"pass stamina", [] { SurvivalPassHelper::onSpendStamina(40); }, [] { SurvivalPassHelper::onSpendStamina(5); },
         [] { return SurvivalPassHelper::spentStamina(); }, 45, false},
        {"pass claims", [] { SurvivalPassHelper::setLastClaimedPassFreeIndex(2); }, [] { (void)SurvivalPassHelper::getPassFreeRewardStatus(0); },
         [] { return SurvivalPassHelper::lastClaimedPassFreeIndex(); }, 2, false},
        {"reached night", [] { StageHelper::setReached(GameMode::Night, 4); },
         [] { StageHelper::setSelectingStageIndex(GameMode::Night, StageHelper::reachedNightIndex()); },
         [] { return StageHelper::reachedNightIndex() * 100 + StageHelper::selectingNightIndex(); }, 404, false},
        {"survivor difficulty", [] { SvvDifficultyHelper::setReachedLevel(3); }, [] { SvvDifficultyHelper::setReachedLevel(2); },
         [] { return SvvDifficultyHelper::reached(); }, 3, false},
        {"selected hero", [] { HeroHelper::setCurrentPlayerId(3); }, [] { (void)HeroHelper::isOwned(HeroHelper::currentPlayerId()); },
         [] { return HeroHelper::currentPlayerId(); }, 3, false},
    };
    for (const EarlyUse& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Prefs::deleteAll();
        // The emptied preferences must reach the disk before the restart, or the next session
        // would read the values of the case before.
        engine::Prefs::flush();
        h.restart();
        startGame(h);
        c.store();
        engine::Prefs::flush();
        h.restart();  // a new session: nothing loaded yet
        // Opens the start-up without loading a store, so the use below comes before its store's
        // step.
        StoreStartup::begin();
        c.useEarly();
        StoreStartup::end();
        const std::vector<std::string> reported = engine::Engine::misuses();
        engine::Engine::clearMisuses();  // made on purpose
        EXPECT_EQ(!reported.empty(), c.reported);
        EXPECT_EQ(c.read(), c.expected) << "read at once";
        engine::Prefs::flush();
        h.restart();
        startGame(h);
        // The second read goes through the disk: a use that kept the right value in memory but
        // saved a wrong one passes the first check and fails here.
        EXPECT_EQ(c.read(), c.expected) << "after the next start";
    }
}

TEST_F(StartUpJournalTest, TheRealStartUpUsesNoStoreBeforeItsStep) {
    // A pending entry gives the start-up something to credit, so that the order of crediting and
    // loading is put to the test.
    engine::Prefs::setString(std::string(RewardJournal::KEY_LIST),
                             nlohmann::json(std::vector<PackageItem>{{PackageRewardType::Stamina, 5}}).dump());
    engine::Prefs::flush();
    h.restart();
    startGame(h);
    EXPECT_TRUE(engine::Engine::misuses().empty());
}

#ifdef VESSIM_PROGRAM
// The program itself, on a save with 5000 gold and a cut-off night reward of 250 gold, started
// as a player starts it and at each scene a test may enter directly.
TEST_F(StartUpJournalTest, TheProgramFinishesACutOffRewardOverTheStoredBalance) {
    for (const char* entry : {"", "--scene Home", "--scene GameNight", "--scene GameDay", "--scene TowerDefense",
                              "--scene Survivor", "--scene SdkDemo"}) {
        SCOPED_TRACE(*entry ? entry : "the first scene");
        const fs::path dir = h.dataDir() / "program";
        // Without a fresh directory the second entry would find 5250 gold and no journal, and
        // would pass without crediting anything.
        fs::remove_all(dir);
        fs::create_directories(dir);
        {
            // The inner block closes the stream, so the file is complete before the program reads
            // it. The journal list is JSON kept inside a JSON string, hence its escaped quotes.
            std::ofstream out(dir / "prefs.json");
            out << R"({"format":"vessim-prefs","version":1,"values":{)"
                << R"("resource_GoldHelper":{"int":5000},"resource_CrystalHelper":{"int":40},)"
                << R"("night_result_pending":{"string":"[{\"rewardType\":\"Gold\",\"amount\":250}]"},)"
                << R"("night_result_pending_done":{"int":0}}})";
        }
        const std::string cmd = std::string(VESSIM_PROGRAM) + " --headless --frames 60 " + entry + " --data-dir '" +
                                dir.string() + "' > /dev/null 2>&1";
        const int status = std::system(cmd.c_str());
        // The exit code has a meaning only for a process that ended by itself, so this is checked
        // first.
        ASSERT_TRUE(WIFEXITED(status)) << status;
        EXPECT_EQ(WEXITSTATUS(status), 0);
        std::ifstream in(dir / "prefs.json");
        std::stringstream ss;
        ss << in.rdbuf();
        EXPECT_EQ(storedInt(ss.str(), "resource_GoldHelper"), 5250);
        EXPECT_EQ(storedInt(ss.str(), "resource_CrystalHelper"), 40);
        // The default of -1 tells a missing key from a stored 0, which is what the file held at
        // first.
        EXPECT_EQ(storedInt(ss.str(), "night_result_pending_done", -1), -1) << "the journal is gone";
    }
}
#endif

}  // namespace
