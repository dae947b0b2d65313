/*
 * Checks the level curve, the stored player profile and the made-up opponents derived from it.
 * Experience is a single stored value; the loaded profile turns it into a level with a fraction
 * through the curve. The profile tests write values, load the user and restart to see what reached
 * the disk, so the order of writes, flushes and loads matters. Random draws are scripted where an
 * exact result is expected.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <limits>
#include <vector>

#include "Helper/ClientUser.h"
#include "Helper/UserHelper.h"
#include "Helper/UserLevelHelper.h"
#include "Kestrum/Utility/GameRandom.h"
#include "Kestrum/Utility/InitScript.h"
#include "engine/core/Prefs.h"
#include "support/Headless.h"

namespace {

TEST(UserLevelCurve, StartingExperienceOfEachLevel) {
    const std::vector<std::pair<int, int>> table = {{0, 0},    {1, 0},    {2, 29},   {3, 155},  {4, 245},
                                                    {5, 335},  {6, 425},  {7, 545},  {8, 665},  {9, 815},
                                                    {10, 935}, {11, 1085}, {12, 1235}, {13, 1385}, {14, 1565},
                                                    {15, 1745}};
    // Levels 0 and 1 both start at 0 experience, so a new player is at level 1.
    for (const auto& [level, xp] : table) EXPECT_EQ(UserLevelHelper::getXpOfLevel(level), xp) << "level " << level;
}

TEST(UserLevelCurve, LevelWithItsFraction) {
    struct Case {
        int64_t xp;
        float level;
    };
    // The fraction is the share of the way to the next level. For 92, level 2 starts at 29 and
    // level 3 at 155, so (92 - 29) / 126 = 0.5 and the level is 2.5.
    for (const Case& c : std::vector<Case>{{0, 1.f},
                                           {28, 1.f + 28.f / 29.f},
                                           {29, 2.f},
                                           {92, 2.5f},
                                           {154, 2.f + 125.f / 126.f},
                                           {155, 3.f},
                                           {1745, 15.f}}) {
        EXPECT_FLOAT_EQ(UserLevelHelper::xpToLevel(c.xp), c.level) << c.xp;
    }
}

TEST(UserLevelCurve, HugeExperienceStopsAtTheLastLevelInsteadOfLooping) {
    const int32_t cap = UserLevelHelper::maxLevel();
    EXPECT_GT(cap, 1000);
    // The last level is bounded by its starting experience, which has to fit in 32 bits.
    EXPECT_LE(UserLevelHelper::getXpOfLevel(cap), std::numeric_limits<int32_t>::max());
    EXPECT_FLOAT_EQ(UserLevelHelper::xpToLevel(std::numeric_limits<int64_t>::max()), static_cast<float>(cap));
    // Levels past the last one get the last one's starting experience.
    EXPECT_EQ(UserLevelHelper::getXpOfLevel(cap + 1000), UserLevelHelper::getXpOfLevel(cap));
    EXPECT_FLOAT_EQ(UserLevelHelper::xpToLevel(-29), 1.f);  // negative experience is level 1
}

class ClientUserTest : public vessim::test::HeadlessTest {};

TEST_F(ClientUserTest, InitLoadsTheProfileOneFrameLater) {
    auto* root = engine::GameObject::create("Root");
    root->addComponent<InitScript>();  // the delayed load runs on the start-up root
    ASSERT_TRUE(InitScript::instance());
    ClientUser::init();
    // Nothing is loaded within the call itself; code that needs the user has to wait a frame.
    EXPECT_EQ(ClientUser::mainUser(), nullptr);
    frames(1);
    ASSERT_NE(ClientUser::mainUser(), nullptr);
    EXPECT_EQ(ClientUser::mainUser()->userName, "Survivor");
    EXPECT_EQ(ClientUser::mainUser()->xp, 0);
    EXPECT_FLOAT_EQ(ClientUser::mainUser()->level(), 1.f);
    EXPECT_EQ(ClientUser::mainUser()->levelRounded(), 1);
}

TEST_F(ClientUserTest, ExperienceIsOneStoredValueFlushedOnEveryChange) {
    // Written by the Brakkan level store before start-up: the profile loads it.
    ClientUser::storeXp(92, true);
    ClientUser::loadMainUser();
    EXPECT_FLOAT_EQ(ClientUser::mainUser()->level(), 2.5f);
    EXPECT_EQ(ClientUser::mainUser()->levelRounded(), 2);

    // An unrelated unsaved value marks the store as dirty. A flush by the next call would clear
    // the mark.
    engine::Prefs::setInt("unsaved", 1);
    ClientUser::addXp(0);
    EXPECT_TRUE(engine::Prefs::dirty());  // 0 neither writes nor flushes

    ClientUser::setXp(0);
    ClientUser::addXp(29);
    EXPECT_FLOAT_EQ(ClientUser::mainUser()->level(), 2.f);
    EXPECT_EQ(ClientUser::storedXp(), 29);
    ClientUser::saveUsername("Moth");

    // The other store writing through the shared accessor is followed by the loaded profile.
    ClientUser::storeXp(155, false);
    EXPECT_EQ(ClientUser::mainUser()->levelRounded(), 3);

    // The 155 was stored without a flush and is lost here, while the name and the 29 written
    // before it come back.
    h.restart();
    EXPECT_EQ(ClientUser::mainUser(), nullptr);
    ClientUser::loadMainUser();
    EXPECT_EQ(ClientUser::mainUser()->userName, "Moth");
    EXPECT_EQ(ClientUser::mainUser()->xp, 29);
    EXPECT_TRUE(ClientUser::hasStoredUserName());

    // One below the 64-bit maximum, so adding 10 must stop at the maximum instead of overflowing.
    ClientUser::setXp(std::numeric_limits<int64_t>::max() - 1);
    ClientUser::addXp(10);
    EXPECT_EQ(ClientUser::mainUser()->xp, std::numeric_limits<int64_t>::max());
}

TEST_F(ClientUserTest, FakeUserScalesThePlayersExperience) {
    ClientUser::storeXp(1000, false);
    ClientUser::loadMainUser();
    struct Case {
        float factor;
        int64_t xp;
    };
    // The product loses its fraction: 1000 * 1.2345 is 1234.5 and gives 1234.
    for (const Case& c : std::vector<Case>{{0.5f, 500}, {2.2f, 2200}, {1.2345f, 1234}}) {
        GameRandom::Script script;
        script.floats = {0.7f, c.factor};  // the name's case draw, then the factor
        // Picks the name at index 0; the 0.7 above keeps its case as stored.
        script.ints = {0};
        const ClientUser fake = ClientUser::getFakeUser();
        EXPECT_EQ(fake.xp, c.xp);
        EXPECT_EQ(fake.userName, UserHelper::userNames()[0]);
        ASSERT_EQ(script.floatCalls.size(), 2u);
        // The factor must be asked for between 0.5 and 2.2, whatever the script returns.
        EXPECT_EQ(script.floatCalls[1], (std::pair<float, float>{0.5f, 2.2f}));
    }
    // Negative experience gives a fake user 0, not a negative value.
    ClientUser::setXp(-50);
    EXPECT_EQ(ClientUser::getFakeUser().xp, 0);
    // The script has ended with the loop, so this factor is a real draw. Any factor above 1 would
    // pass the 64-bit limit if the product were not held.
    ClientUser::setXp(std::numeric_limits<int64_t>::max());
    EXPECT_GT(ClientUser::getFakeUser().xp, 0);  // held inside the 64-bit range
}

TEST(UserNames, AboutHalfComeOutInLowerCase) {
    GameRandom::Script script;
    // The two draws sit on either side of the limit: 0.49 gives lower case, 0.5 leaves the name
    // alone. Both use the name at index 1, so the results can be compared.
    script.floats = {0.49f, 0.5f};
    script.ints = {1, 1};
    const std::string lower = UserHelper::getRandomUserName();
    const std::string asStored = UserHelper::getRandomUserName();
    EXPECT_EQ(asStored, UserHelper::userNames()[1]);
    std::string expected = asStored;
    // The cast to unsigned char is needed because tolower is undefined for negative character
    // values.
    for (char& ch : expected) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    EXPECT_EQ(lower, expected);
}

}  // namespace
