/*
 * Checks the currency stores through their public calls: how balances are spent, clamped, written,
 * flushed and redrawn, and that the stores do not share keys or balances. The main fixture sits
 * between a store and its two visible effects, counting diamond redraws through a callback and
 * collecting toasts through a recorder. Persistence is tested by restarting the headless engine,
 * which drops whatever was not flushed, and then reading the balance again. Later tests cover
 * ticket packs, the JSON form of a currency, and the blueprint and biscuit stores, which have
 * their own rules for loading and saving.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>

#include "HelperTestSupport.h"
#include "Helper/BiscuitHelper.h"
#include "Helper/BlueprintHelper.h"
#include "Helper/CrystalHelper.h"
#include "Helper/Currency.h"
#include "Helper/DiamondHelper.h"
#include "Helper/FreeAdTicketHelper.h"
#include "Helper/GoldHelper.h"
#include "Helper/MagicBookHelper.h"
#include "Helper/RefiningStoneHelper.h"
#include "Helper/SoulStoneHelper.h"
#include "Kestrum/UI/UiResourceRefiningStone.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Text.h"
#include "support/Headless.h"

namespace {

class CurrencyStoresTest : public vessim::test::HeadlessTest {
protected:
    void SetUp() override {
        DiamondHelper::init();
        // The callback captures this fixture, so it must not outlive it; TearDown clears it before
        // the fixture is destroyed.
        DiamondHelper::setCounterRefresh([this] { ++diamondRefreshes; });
    }
    void TearDown() override { DiamondHelper::setCounterRefresh(nullptr); }

    // Installs its toast handler when the fixture is built and removes it when the fixture is
    // destroyed, so each test starts with an empty list.
    ToastRecorder toasts;
    int diamondRefreshes = 0;
};

TEST_F(CurrencyStoresTest, ConsumeSpendsWhenTheBalanceCoversThePrice) {
    // The second argument asks for a flush, so the later dirty check starts from a saved balance.
    DiamondHelper::setValue(100, true);

    // One more than the balance is refused whole: nothing is taken, one toast appears and no
    // counter redraws. Spending exactly 100 below must pass, which pins the comparison at "price
    // up to and including the balance".
    EXPECT_FALSE(DiamondHelper::tryToConsume(101));
    EXPECT_EQ(DiamondHelper::value(), 100);
    ASSERT_EQ(toasts.toasts.size(), 1u);
    EXPECT_EQ(toasts.toasts[0].message, "Not enough Diamonds!");
    EXPECT_FLOAT_EQ(toasts.toasts[0].lifeTime, 1.5f);
    EXPECT_EQ(diamondRefreshes, 0);

    EXPECT_TRUE(DiamondHelper::tryToConsume(100));
    EXPECT_EQ(DiamondHelper::value(), 0);
    EXPECT_EQ(diamondRefreshes, 1);
    EXPECT_FALSE(engine::Prefs::dirty());  // a spend is flushed at once
    EXPECT_EQ(engine::Prefs::getInt(DiamondHelper::key()), 0);

    // A free spend passes, writes nothing and still redraws.
    EXPECT_TRUE(DiamondHelper::tryToConsume(0));
    EXPECT_EQ(diamondRefreshes, 2);
    EXPECT_EQ(toasts.toasts.size(), 1u);
}

TEST_F(CurrencyStoresTest, NegativeSpendIsRefusedRatherThanPayingThePlayer) {
    DiamondHelper::setValue(10, true);
    // Subtracting -50 would turn 10 into 60. The refusal differs from a shortage in that it shows
    // no toast and only logs, since no lack of funds is involved.
    EXPECT_FALSE(DiamondHelper::tryToConsume(-50));
    EXPECT_EQ(DiamondHelper::value(), 10);
    EXPECT_TRUE(toasts.toasts.empty());
    EXPECT_EQ(diamondRefreshes, 0);
    EXPECT_TRUE(h.logged("refuses a negative amount"));
}

TEST_F(CurrencyStoresTest, BalancesSaturateInsteadOfWrapping) {
    constexpr int32_t maxValue = std::numeric_limits<int32_t>::max();
    constexpr int32_t minValue = std::numeric_limits<int32_t>::min();
    GoldHelper::setValue(maxValue - 5, false);
    // The sum would pass the int32 maximum by 95, so the balance stops at the maximum.
    GoldHelper::update(100, false);
    EXPECT_EQ(GoldHelper::value(), maxValue);
    // Far below zero it does not wrap round to a fortune; a balance below zero (only a damaged
    // save holds one) reads as none.
    GoldHelper::setValue(minValue + 1, false);
    // The exact result lies nine below the int32 minimum; wrapping would turn it into 2147483639,
    // a huge balance.
    GoldHelper::update(-10, false);
    EXPECT_EQ(GoldHelper::value(), 0);
    // Gains redraw nothing by themselves; the caller asks.
    DiamondHelper::update(5, false);
    EXPECT_EQ(diamondRefreshes, 0);
    DiamondHelper::refreshUi();
    EXPECT_EQ(diamondRefreshes, 1);
}

TEST_F(CurrencyStoresTest, WritingAndFlushingAreSeparate) {
    // Gives the disk a known 40, so the unflushed 70 can be told apart from it after the restart.
    DiamondHelper::setValue(40, true);
    DiamondHelper::setValue(70, false);  // written, not flushed
    EXPECT_EQ(engine::Prefs::getInt(DiamondHelper::key()), 70);
    EXPECT_TRUE(engine::Prefs::dirty());
    h.restart();  // what a crash keeps
    DiamondHelper::init();
    EXPECT_EQ(DiamondHelper::value(), 40);

    // Clears the dirty flag first, so a flag seen after the next call could only come from that
    // call.
    engine::Prefs::save();
    DiamondHelper::update(0, true);  // neither writes nor flushes
    EXPECT_FALSE(engine::Prefs::dirty());
    // 40 + 3 = 43, written and flushed in one call, so it outlives the restart.
    DiamondHelper::update(3, true);
    h.restart();
    EXPECT_EQ(DiamondHelper::value(), 43);  // read from what was saved: no load step can leave it stale
    DiamondHelper::init();
    EXPECT_EQ(DiamondHelper::value(), 43);
}

TEST_F(CurrencyStoresTest, EachStoreKeepsItsOwnBalanceKeyAndName) {
    // A set drops duplicates, so a size of seven proves that no two stores write to the same
    // preference.
    const std::set<std::string> keys = {DiamondHelper::key(),      GoldHelper::key(),          CrystalHelper::key(),
                                        SoulStoneHelper::key(),    RefiningStoneHelper::key(), FreeAdTicketHelper::key(),
                                        MagicBookHelper::key()};
    EXPECT_EQ(keys.size(), 7u);
    EXPECT_EQ(DiamondHelper::key(), "resource_DiamondHelper");

    DiamondHelper::setValue(50, false);
    GoldHelper::setValue(20, false);
    // Empties the gold store; the diamonds must still read 50 afterwards.
    EXPECT_TRUE(GoldHelper::tryToConsume(20));
    EXPECT_EQ(DiamondHelper::value(), 50);

    // Neither store was given a balance in this test, so a price of one is already too much, and
    // each toast must carry its own store's name.
    EXPECT_FALSE(SoulStoneHelper::tryToConsume(1));
    EXPECT_FALSE(RefiningStoneHelper::tryToConsume(1));
    ASSERT_EQ(toasts.toasts.size(), 2u);
    EXPECT_EQ(toasts.toasts[0].message, "Not enough Soul Stones!");
    EXPECT_EQ(toasts.toasts[1].message, "Not enough Refining Stones!");
}

TEST_F(CurrencyStoresTest, RefiningStoneCountersFollowTheirStore) {
    RefiningStoneHelper::setValue(12, false);
    auto* go = engine::GameObject::create("RefiningStoneCounter");
    engine::Text* text = go->addComponent<engine::Text>();
    // Links the counter to the text it draws into; without this reference the test could not see
    // what the counter shows.
    go->addComponent<UiResourceRefiningStone>()->textValue = engine::Ref<engine::Text>(text);

    RefiningStoneHelper::refreshUi();
    EXPECT_EQ(text->text(), "12");
    // 12 - 5 = 7, and no refreshUi call follows, so the new text can only come from the spend.
    EXPECT_TRUE(RefiningStoneHelper::tryToConsume(5));
    EXPECT_EQ(text->text(), "7");  // a spend redraws the counters by itself
}

TEST(FreeAdTicketPacks, KeepTheirOrder) {
    // The packs are checked by index, so reordering them breaks the test even if the contents stay
    // the same. The price per ticket falls with size: 60, 50, then 45.
    const auto& packs = FreeAdTicketHelper::ticketPacks();
    ASSERT_EQ(packs.size(), 3u);
    EXPECT_EQ(packs[0].amount, 5);
    EXPECT_EQ(packs[0].price, 300);
    EXPECT_EQ(packs[1].amount, 10);
    EXPECT_EQ(packs[1].price, 500);
    EXPECT_EQ(packs[2].amount, 20);
    EXPECT_EQ(packs[2].price, 900);
}

TEST(CurrencyRecord, FactoriesAndJson) {
    EXPECT_EQ(Currency::magicBook(5), Currency(CurrencyType::MagicRune, 5));
    // Pins the number behind the enumerator, so inserting a value earlier in the enum fails here.
    EXPECT_EQ(static_cast<int>(Currency::magicBook(5).type), 13);
    EXPECT_EQ(Currency::blueprint(1).type, CurrencyType::Blueprint);
    EXPECT_EQ(static_cast<int>(CurrencyType::Iap), 2);

    const nlohmann::json j = Currency::gem(7);
    // The type is stored by name, so the JSON does not depend on the enum's numbers.
    EXPECT_EQ(j.dump(), R"({"type":"Gem","value":7})");
    EXPECT_EQ(j.get<Currency>(), Currency::gem(7));
    // An unknown name and a numeric type both throw instead of falling back to some default
    // currency.
    EXPECT_THROW(nlohmann::json::parse(R"({"type":"Gems","value":1})").get<Currency>(), nlohmann::json::exception);
    EXPECT_THROW(nlohmann::json::parse(R"({"type":0,"value":1})").get<Currency>(), nlohmann::json::exception);
}

class BlueprintAndBiscuitTest : public vessim::test::HeadlessTest {};

TEST_F(BlueprintAndBiscuitTest, BlueprintsPerGearTypeAndRewardKind) {
    // Gear types and reward kinds lead to the same counters: an amount added through either is
    // read back by gear type. None, a zero amount and a reward that is no blueprint leave the
    // counts checked below unchanged.
    BlueprintHelper::update(GearType::Hood, 5);
    BlueprintHelper::update(PackageRewardType::BlueprintNecklace, 2);
    BlueprintHelper::update(GearType::None, 5);
    BlueprintHelper::update(GearType::Robe, 0);
    BlueprintHelper::update(PackageRewardType::Diamond, 9);
    EXPECT_EQ(BlueprintHelper::getBlueprint(GearType::Hood), 5);
    EXPECT_EQ(BlueprintHelper::getBlueprint(GearType::Necklace), 2);
    EXPECT_EQ(BlueprintHelper::getBlueprint(GearType::Robe), 0);
    EXPECT_EQ(BlueprintHelper::getBlueprint(GearType::None), 0);
    EXPECT_EQ(engine::Prefs::getInt("blueprint_Hood"), 5);  // keyed by name, not number
    // A negative amount takes away: 5 - 3 = 2.
    BlueprintHelper::update(PackageRewardType::BlueprintHood, -3);
    EXPECT_EQ(BlueprintHelper::getBlueprint(GearType::Hood), 2);
    h.restart();
    EXPECT_EQ(BlueprintHelper::getBlueprint(GearType::Hood), 2);  // every write is flushed
}

TEST_F(BlueprintAndBiscuitTest, BiscuitsLoadAddAndFlush) {
    EXPECT_EQ(BiscuitHelper::biscuits(), 0);
    BiscuitHelper::update(12);
    BiscuitHelper::update(0);
    h.restart();
    // The restart clears the balance in memory, and it stays 0 until init loads the saved 12. This
    // differs from the diamond store, which reads correctly even before init.
    EXPECT_EQ(BiscuitHelper::biscuits(), 0);
    BiscuitHelper::init();
    EXPECT_EQ(BiscuitHelper::biscuits(), 12);
    // 12 plus the int32 maximum would overflow, so the balance stops at the maximum.
    BiscuitHelper::update(std::numeric_limits<int32_t>::max());
    EXPECT_EQ(BiscuitHelper::biscuits(), std::numeric_limits<int32_t>::max());
}

}  // namespace
