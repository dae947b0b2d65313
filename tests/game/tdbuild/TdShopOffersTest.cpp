// The offers of the tower-defence shop: which price button a record's prices call for and what a
// refrigerator costs with others standing, what removing the building gives back, the limit
// line and the enabled buttons, and what the effect lines say.
#include "Kestrum/Utility/TUtils.h"
#include "game/tdbuild/TdShopFixture.h"

namespace {

using tdshop::TdShopFixture;

// Every test here starts with heroInBed, which pauses the run, so the gold and energy differences
// measured below come from the shop and not from income.
class TdShopOffersTest : public TdShopFixture {};

TEST_F(TdShopOffersTest, PriceButtonsEnergyPricesAndRefunds) {
    // One purchase and its removal. The shown button and the refund button are given apart,
    // because the refund may call for another button than the price did.
    struct Case {
        const char* what;
        TdRoomItemType type;
        int64_t gold;
        int32_t energy;
        // Refrigerators put on other tiles before the window opens. The energy taken is expected
        // to be the record's price times this count plus one.
        int32_t refrigsStanding;
        PriceButton button;
        std::string goldText, energyText;  // on the shown button ("" where it has no such label)
        PriceButton refundButton;
        int64_t refundGold;
        int32_t refundEnergy;
    };
    // With two refrigerators standing, the third at a record price of 20 costs 20 * (2 + 1) = 60
    // energy but gives back 20 / 2 = 10, not 30. Gold is not multiplied. Halves round down: 125
    // gold returns 62, and 11 energy returns 5. A refund with gold in it uses the Gold button even
    // when energy comes back too, and an empty refund uses the Energy button.
    const Case cases[] = {
        {"energy only", TdRoomItemType::Compass, 0, 150, 0, PriceButton::Energy, "", "150", PriceButton::Energy, 0, 75},
        {"gold only, odd", TdRoomItemType::HolyWater, 125, 0, 0, PriceButton::Gold, "125", "", PriceButton::Gold, 62, 0},
        {"gold and energy", TdRoomItemType::EBooster, 300, 11, 0, PriceButton::GoldEnergy, "300", "11", PriceButton::Gold, 150, 5},
        {"first refrigerator", TdRoomItemType::Refrig, 0, 20, 0, PriceButton::Energy, "", "20", PriceButton::Energy, 0, 10},
        {"third refrigerator", TdRoomItemType::Refrig, 0, 20, 2, PriceButton::Energy, "", "60", PriceButton::Energy, 0, 10},
        {"third refrigerator with gold", TdRoomItemType::Refrig, 300, 10, 2, PriceButton::GoldEnergy, "300", "30", PriceButton::Gold, 150, 5},
        {"free", TdRoomItemType::Atm, 0, 0, 0, PriceButton::Gold, "0", "", PriceButton::Energy, 0, 0},
    };
    TdPlayer* hero = heroInBed(100000, 100000);
    ASSERT_NE(hero, nullptr);
    // The cases share one run and one hero, so each has to leave the room as it found it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TdBuildingAssets& b = buildings();
        // Points at the holder's own slot, so the assignment below replaces the record the shop
        // reads. A type not named here falls through to the Atm slot, so a case with a new type
        // needs its own branch.
        TdRoomItemAssetPtr* slot = c.type == TdRoomItemType::Compass     ? &b.assetCompass
                                   : c.type == TdRoomItemType::HolyWater ? &b.assetHolyWater
                                   : c.type == TdRoomItemType::EBooster  ? &b.assetEBooster
                                   : c.type == TdRoomItemType::Refrig    ? &b.assetRefrig
                                                                         : &b.assetAtm;
        *slot = priced(*slot, c.gold, c.energy);
        std::vector<TdRoomTile*> free = emptyTiles();
        // Tile 0 takes the purchase and the tiles after it take the standing refrigerators; the
        // bound leaves two tiles or more to spare.
        ASSERT_GT(free.size(), static_cast<size_t>(c.refrigsStanding) + 2);
        for (int32_t i = 0; i < c.refrigsStanding; ++i) free[1 + i]->initItem(hero, TdRoomItemType::Refrig, 0);

        // The record and the refrigerators must be in place by now, since the offers are built
        // when the window starts.
        global->showPopupTdRoomItem(free[0]);
        settle();
        auto* shop = window<PopupTdRoomItem>();
        ASSERT_NE(shop, nullptr);
        ILvTdRoomItem* offer = shop->itemOf(c.type);
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->shownPriceButton(), c.button);
        const ButtonItemPrice* shown = offer->priceButton(c.button);
        ASSERT_NE(shown, nullptr);
        if (!c.goldText.empty()) EXPECT_EQ(shown->textPriceGold->text(), c.goldText);
        if (!c.energyText.empty()) EXPECT_EQ(shown->textPriceEnergy->text(), c.energyText);

        // Bought through the shown button: the building stands and the shown price was taken.
        const int64_t gold = hero->gold();
        // Both balances are read after the refrigerators were placed, so only the purchase enters
        // the differences.
        const int64_t energy = hero->energy();
        // The Atm offer sits on the second tab and the other types of the table on the first. The
        // button has to be on the open tab before it can be tapped.
        shop->selectTab(c.type == TdRoomItemType::Atm ? 1 : 0);
        frames(1);
        ASSERT_TRUE(tapButton(shownButton(offer)));
        settle();
        EXPECT_EQ(free[0]->itemType, c.type);
        EXPECT_EQ(gold - hero->gold(), c.gold);
        // The factor is 1 for the other types because their cases have no refrigerators standing.
        // The cast comes first so that the product is computed in 64 bits.
        EXPECT_EQ(energy - hero->energy(), static_cast<int64_t>(c.energy) * (c.refrigsStanding + 1));

        // Removed: half of the record's own prices come back, whatever was paid.
        global->showPopupRemoveTdItem(free[0], free[0]->item->itemAsset);
        settle();
        auto* removal = window<PopupRemoveTdItem>();
        ASSERT_NE(removal, nullptr);
        ILvTdRoomItemRemove* remove = removal->iLvItemRemove.get();
        EXPECT_EQ(remove->shownPriceButton(), c.refundButton);
        // Fresh balances, so that the refund is measured apart from what the purchase took.
        const int64_t goldBefore = hero->gold();
        const int64_t energyBefore = hero->energy();
        ASSERT_TRUE(tapButton(shownButton(remove)));
        settle();
        EXPECT_TRUE(free[0]->isEmpty());
        EXPECT_EQ(hero->gold() - goldBefore, c.refundGold);
        EXPECT_EQ(hero->energy() - energyBefore, c.refundEnergy);
        EXPECT_EQ(window<PopupRemoveTdItem>(), nullptr);
        // Refrigerators left here would raise the next price: the second case with two standing
        // would find four, and 10 energy would become 50 instead of 30.
        for (int32_t i = 0; i < c.refrigsStanding; ++i) free[1 + i]->clear();
    }
}

TEST_F(TdShopOffersTest, TheTurretOfferShowsTheLimitAndOpensAgainWhenATurretGoes) {
    TdPlayer* hero = heroInBed(100000, 100000);
    ASSERT_NE(hero, nullptr);
    std::vector<TdRoomTile*> free = emptyTiles();
    // Seven turrets fill the limit and one more empty tile is needed to open the build window on.
    ASSERT_GE(free.size(), 8u);
    for (size_t i = 1; i <= 7; ++i) free[i]->initItem(hero, TdRoomItemType::Turret, 0);
    global->showPopupTdRoomItem(free[0]);
    settle();
    auto* shop = window<PopupTdRoomItem>();
    ASSERT_NE(shop, nullptr);
    ILvTdRoomItem* turret = shop->itemOf(TdRoomItemType::Turret);
    ASSERT_NE(turret, nullptr);
    ASSERT_TRUE(turret->textLimit);
    EXPECT_TRUE(turret->textLimit->gameObject()->activeSelf());
    EXPECT_EQ(turret->textLimit->text(), "7/7");
    EXPECT_FALSE(shownButton(turret)->isInteractable()) << "the limit is reached though the gold suffices";
    const ILvTdRoomItem* repair = shop->itemOf(TdRoomItemType::RepairStation);
    EXPECT_EQ(repair->textLimit->text(), "0/1");
    EXPECT_FALSE(shop->itemOf(TdRoomItemType::Refrig)->textLimit->gameObject()->activeSelf()) << "no limit, no line";

    // Clearing the tile brings the count to six, but the button keeps its state until
    // onResourceUpdated reaches the open window. Code that frees a tile has to send that notice
    // for the offer to open again.
    free[1]->clear();
    EXPECT_FALSE(shownButton(turret)->isInteractable()) << "the offer waits for the next resource notice";
    hero->onResourceUpdated();
    EXPECT_TRUE(shownButton(turret)->isInteractable());
}

TEST_F(TdShopOffersTest, ButtonsNeedTheFundsOfTheirOwnCurrencyAndThePrecondition) {
    TdPlayer* hero = heroInBed(0, 0);
    ASSERT_NE(hero, nullptr);
    buildings().assetEBooster = priced(buildings().assetEBooster, 200, 30);
    // The precondition is set after priced(), which resets it to None.
    auto needsTower = priced(buildings().assetCompass, 50, 0)->clone();
    needsTower->preconditionType = TdRoomItemType::EnergyTower;
    needsTower->preconditionLevel = 1;
    buildings().assetCompass = needsTower;
    global->showPopupTdRoomItem(emptyTiles().front());
    settle();
    auto* shop = window<PopupTdRoomItem>();
    ASSERT_NE(shop, nullptr);
    ILvTdRoomItem* booster = shop->itemOf(TdRoomItemType::EBooster);
    ILvTdRoomItem* compass = shop->itemOf(TdRoomItemType::Compass);
    struct Step {
        int64_t gold;
        int32_t energy;
        bool boosterOpen;
    };
    // The first step is one gold short, the second one energy short, and the third meets both
    // prices exactly, so a balance equal to the price is enough.
    for (const Step s : {Step{199, 30, false}, Step{1, -1, false}, Step{0, 1, true}}) {
        // Each step adds to what the hero holds: 199/30, then 200/29, then 200/30.
        hero->updateGoldEnergy(s.gold, s.energy);
        hero->onResourceUpdated();
        EXPECT_EQ(shownButton(booster)->isInteractable(), s.boosterOpen) << hero->gold() << "/" << hero->energy();
    }
    // The hero holds 200 gold and the compass costs 50, so it is the precondition that keeps this
    // button closed.
    EXPECT_FALSE(shownButton(compass)->isInteractable()) << "an energy tower upgraded once is needed first";
    const int64_t gold = hero->gold();
    // Calls the handler directly, past the disabled button, to show that the purchase itself
    // checks the precondition too.
    compass->onClickButtonBuy();
    EXPECT_EQ(hero->gold(), gold) << "a buy without the precondition takes nothing";
    EXPECT_TRUE(emptyTiles().front()->isEmpty());
    EXPECT_NE(compass->textEffect->text().find("Energy tower"), std::string::npos) << compass->textEffect->text();
}

TEST_F(TdShopOffersTest, EffectLinesCarryTheirNumbers) {
    TdPlayer* hero = heroInBed();
    ASSERT_NE(hero, nullptr);
    auto record = [](int64_t effect) {
        auto r = std::make_shared<TdRoomItemAsset>();
        r->effectValue = effect;
        return r;
    };
    struct Case {
        TdRoomItemType type;
        int64_t effect;
        std::vector<std::string> parts;
    };
    // The first three kinds show the record's effect value. The others get 99 and are expected to
    // show different numbers, so their lines do not depend on that value.
    const Case cases[] = {
        {TdRoomItemType::EnergyTower, 7, {"7"}},
        {TdRoomItemType::OreDiamond, 45, {"45"}},
        {TdRoomItemType::Bed, 16, {"16"}},
        {TdRoomItemType::RepairStation, 99, {"2"}},
        {TdRoomItemType::Compass, 99, {"20"}},
        {TdRoomItemType::HolyWater, 99, {"50"}},
        {TdRoomItemType::Refrig, 99, {"50%", "6s", "10s"}},
    };
    for (const Case& c : cases) {
        const std::string text = ILvTdRoomItem::effectText(c.type, *record(c.effect), hero);
        // Each part may stand anywhere in the line, so the wording around the numbers can change
        // without failing the test.
        for (const std::string& part : c.parts) EXPECT_NE(text.find(part), std::string::npos) << enumName(c.type) << ": " << text;
    }
    EXPECT_EQ(ILvTdRoomItem::effectText(TdRoomItemType::None, *record(5), hero), "");
    // The door's hit points with the hero's door bonus.
    const float doorHp = (hero->persistentBuff().doorHp + 1.f) * 1000.f;
    // The bonus is a fraction added to one: a bonus of 0.5 would turn 1000 into "1,500 HP".
    EXPECT_EQ(ILvTdRoomItem::effectText(TdRoomItemType::Door, *record(1000), hero), TUtils::FormatString("{0:#,##0} HP", doorHp));

    // A turret's line is drawn from the stat block of a TdTurretAsset, not from the effect value
    // used above.
    auto turret = std::make_shared<TdTurretAsset>();
    turret->stat.damage = 10;
    turret->stat.range = 3.5f;
    const std::string line = ILvTdRoomItem::effectText(TdRoomItemType::Turret, *turret, hero);
    // The two numbers share no digits, so neither search can hit the other's text.
    const size_t damage = line.find("10"), range = line.find("3.5");
    ASSERT_NE(damage, std::string::npos) << line;
    ASSERT_NE(range, std::string::npos) << line;
    EXPECT_LT(damage, range) << "the damage comes before the range";
}

}  // namespace
