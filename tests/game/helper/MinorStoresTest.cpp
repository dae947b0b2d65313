/*
 * Checks three small stores: coins, high scores and the chosen skin. Each test drives a store
 * through its static calls and uses a restart or the preferences' dirty flag to see what was
 * really saved. The skin test also builds scene objects, to show when a scene uses the player's
 * choice and when its own test skin.
 */
#include <gtest/gtest.h>

#include <limits>

#include "Helper/CoinHelper.h"
#include "Helper/HighScoreHelper.h"
#include "Helper/SkinHelper.h"
#include "Helper/SkinMeta.h"
#include "engine/core/Prefs.h"
#include "support/Headless.h"

namespace {

class MinorStoresTest : public vessim::test::HeadlessTest {};

TEST_F(MinorStoresTest, CoinsAreOneSixtyFourBitValueWrittenThrough) {
    CoinHelper::initCoins();
    EXPECT_EQ(CoinHelper::coins(), 0);
    CoinHelper::setCoins(20);
    CoinHelper::update(0);
    CoinHelper::update(-50);
    // 20 + 0 - 50 = -30: coins may go below zero and read back as negative, unlike the gold
    // balance, which reads as 0.
    EXPECT_EQ(CoinHelper::coins(), -30);
    h.restart();
    EXPECT_EQ(CoinHelper::coins(), 0);  // not loaded yet
    CoinHelper::initCoins();
    EXPECT_EQ(CoinHelper::coins(), -30);
    CoinHelper::setCoins(std::numeric_limits<int64_t>::max() - 1);
    // Four more than fits, so the value stops at the int64 maximum.
    CoinHelper::update(5);
    EXPECT_EQ(CoinHelper::coins(), std::numeric_limits<int64_t>::max());
}

TEST_F(MinorStoresTest, HighScores) {
    EXPECT_EQ(HighScoreHelper::getWinningStreakPvp(), 0);
    // Returns the new streak, not the one before the call.
    EXPECT_EQ(HighScoreHelper::increaseWinningStreakPvp(), 1);
    EXPECT_EQ(HighScoreHelper::increaseWinningStreakPvp(), 2);
    HighScoreHelper::resetWinningStreakPvp();
    EXPECT_EQ(HighScoreHelper::getWinningStreakPvp(), 0);
    EXPECT_EQ(HighScoreHelper::increaseWinningStreakPvp(), 1);

    HighScoreHelper::checkToSetBestCrossedRoundParty1(5);
    engine::Prefs::setInt("marker", 1);  // an unsaved change shows whether the next call saved
    // An equal score is no improvement, so nothing is saved and the marker keeps the preferences
    // dirty. The 6 below beats 5, and its save flushes the marker too.
    HighScoreHelper::checkToSetBestCrossedRoundParty1(5);
    EXPECT_TRUE(engine::Prefs::dirty());
    HighScoreHelper::checkToSetBestCrossedRoundParty1(6);
    EXPECT_FALSE(engine::Prefs::dirty());
    EXPECT_EQ(HighScoreHelper::getBestCrossedRoundParty1(), 6);
}

TEST_F(MinorStoresTest, SkinChoiceAndTheSkinOfAScene) {
    SkinHelper::init();
    EXPECT_EQ(SkinHelper::skinId(), 1);
    SkinHelper::setSkinId(2);

    const auto makeMeta = [](bool test, int testingId) {
        auto* go = engine::GameObject::create("Skins");
        // Kept inactive while the fields are filled, so the component is activated with its skin
        // list and test settings already in place.
        go->setActive(false);
        auto* meta = go->addComponent<SkinMeta>();
        meta->test = test;
        meta->testingSkinId = testingId;
        meta->listSkin = {SkinAsset{1, {}, {}}, SkinAsset{2, {}, {}}, SkinAsset{3, {}, {}}};
        go->setActive(true);
        return meta;
    };
    // With test off, the testing id 1 is ignored and the player's choice, 2, applies.
    EXPECT_EQ(makeMeta(false, 1)->currenSkin()->skinId, 2);
    SkinMeta* testing = makeMeta(true, 3);
    EXPECT_EQ(testing->currenSkin()->skinId, 3);
    // The component activated last is the shared instance.
    EXPECT_EQ(SkinMeta::instance().get(), testing);
    // Id 9 is not in the list, so the result is null and callers must check for it.
    EXPECT_EQ(makeMeta(true, 9)->currenSkin(), nullptr);

    const nlohmann::json j = nlohmann::json::parse(R"({"skinId": 4, "listCellSprite": [{"id": 1, "sprite": "cell_red"}]})");
    const auto skin = j.get<SkinAsset>();
    EXPECT_EQ(skin.skinId, 4);
    ASSERT_EQ(skin.listCellSprite.size(), 1u);
    EXPECT_EQ(skin.listCellSprite[0].sprite, "cell_red");
}

}  // namespace
