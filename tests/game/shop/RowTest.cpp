// A room item row on its own: the price after the gem discounts, the button it shows, when that
// button can be pressed, what a press takes, the description with its numbers and the limit text.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "Game/Night/PlayerMain.h"
#include "Helper/GameplayHelper.h"
#include "Helper/GearHelper.h"
#include "Kestrum/Utility/TUtils.h"
#include "Kestrum/Utility/UiHelper.h"
#include "Kestrum/Utility/GameEvent.h"
#include "Game/Night/Windows/NightRoomItemPopupTemplates.h"
#include "engine/ui/Text.h"
#include "game/shop/ShopFixture.h"

namespace {

using shoptest::ShopFixture;

// Follows a shop row from price to payment. computePrices takes the gem discount off a record's
// list price, choosePriceButton picks the button for what is left, and setData puts both on a row
// made from a template. After that the row learns of wallet changes through
// PlayerResourceUpdatedEvent, and a press on its button pays. The tests share the user, whose
// discounts, wallet and turret count are set before setData, and the play mode in RunEntry, which
// lives outside the fixture and is put back to survival by the tests that change it.
class RowTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        // The templates have to be registered before makeRow asks for one by its path. The base
        // set-up comes first because the shopper is made from what it prepares.
        NightRoomItemPopupTemplates::registerRows();
        user = shopper();
    }
    // Builds a row under the canvas and runs one frame before handing it out. Row has to be the
    // component that the template at the path carries; the result is null when the template cannot
    // be made or has no such component. Loops that make several rows destroy each one themselves.
    template <class Row = ILvRoomItem>
    Row* makeRow(std::string_view path = NightRoomItemPopupTemplates::PATH_ROW) {
        engine::GameObject* go = engine::Resources::instantiate(std::string(path), global->canvasTransform->gameObject());
        frames(1);
        return go ? go->getComponent<Row>() : nullptr;
    }
    PlayerMain* user = nullptr;
};

// Discounts are fractions, so 0.1 takes 10 % off. The expected button is the one choosePriceButton
// gives, which is None when both prices come to 0.
struct PriceCase {
    const char* name;
    RoomItemType type;
    bool isUpgrade;
    float buildDiscount;   // the gem discount of the kind's build (turret or energy tower)
    float upgradeDiscount; // the gem turret-upgrade discount
    int64_t listGold;
    int32_t listEnergy;
    int64_t wantGold;
    int32_t wantEnergy;
    PriceButton button;
};

TEST_F(RowTest, PricesDiscountsAndTheButtonTheyNeed) {
    using R = RoomItemType;
    using B = PriceButton;
    // The discount is held between 0 and 1 before it is applied: -0.5 counts as 0 and leaves 1000,
    // 1.5 counts as 1 and leaves 0. The energy tower's 0.25 cuts both prices, 200 to 150 and 40 to
    // 30. In the last case 999 * 0.9 = 899.1 becomes 899.
    const PriceCase cases[] = {
        {"turret build, 10 % off", R::Turret, false, 0.1f, 0.f, 1000, 0, 900, 0, B::Gold},
        {"negative discount: the list price", R::Turret, false, -0.5f, 0.f, 1000, 0, 1000, 0, B::Gold},
        {"discount above 1 clamped: free, never negative", R::Turret, false, 1.5f, 0.f, 1000, 50, 0, 0, B::None},
        {"turret upgrade takes the upgrade discount", R::Turret, true, 0.5f, 0.2f, 1000, 0, 800, 0, B::Gold},
        {"energy tower build: gold and energy", R::EnergyTower, false, 0.25f, 0.f, 200, 40, 150, 30, B::GoldEnergy},
        {"energy tower upgrade: no discount", R::EnergyTower, true, 0.25f, 0.2f, 200, 40, 200, 40, B::GoldEnergy},
        {"other kinds: no discount", R::Compass, false, 0.5f, 0.5f, 600, 60, 600, 60, B::GoldEnergy},
        {"energy alone", R::EBooster, false, 0.f, 0.f, 0, 200, 0, 200, B::Energy},
        {"cut toward zero", R::Turret, false, 0.1f, 0.f, 999, 0, 899, 0, B::Gold},
    };
    for (const PriceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case sets only one of the two build discounts, so without this reset the value of
        // an earlier case would stay in the other field.
        user->gemBuff = {};
        const float build = c.buildDiscount;
        // By their use here, flameSphereExplosionBuff is the energy tower's build discount and
        // rampartRecoverEachKill the turret's, whatever the names suggest. The compass case fills
        // the turret's field and still expects the full price.
        if (c.type == R::EnergyTower) user->gemBuff.flameSphereExplosionBuff = build;
        else user->gemBuff.rampartRecoverEachKill = build;
        user->gemBuff.skillDmg = c.upgradeDiscount;
        auto asset = record(1, c.listGold, c.listEnergy);
        const RoomItemPrice price = RoomItemPurchase::computePrices(user, c.type, *asset, c.isUpgrade);
        EXPECT_EQ(price.gold, c.wantGold);
        EXPECT_EQ(price.energy, c.wantEnergy);
        EXPECT_EQ(RoomItemPurchase::choosePriceButton(price), c.button);

        ILvRoomItem* row = makeRow();
        ASSERT_NE(row, nullptr);
        row->setData(c.type, asset, nullptr, c.isUpgrade);
        EXPECT_EQ(row->priceGold, c.wantGold);
        EXPECT_EQ(row->priceEnergy, c.wantEnergy);
        // With both prices 0 the row keeps the button it had: the template's gold one.
        EXPECT_EQ(row->shownPriceButton(), c.button == B::None ? B::Gold : c.button);
        int shown = 0;
        // Counts the active buttons among the three, since the row has to hide the others when it
        // shows one.
        for (B b : {B::Gold, B::Energy, B::GoldEnergy}) shown += row->priceButton(b)->gameObject()->activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, 1);
        const ButtonItemPrice* b = row->priceButton(row->shownPriceButton());
        // A button may lack one of the two price texts, so each is checked only where it exists.
        if (b->textPriceGold) {
            EXPECT_EQ(b->textPriceGold->text(), UiHelper::shortenAmount10K(c.wantGold, ""));
        }
        if (b->textPriceEnergy) {
            EXPECT_EQ(b->textPriceEnergy->text(), UiHelper::shortenAmount10K(c.wantEnergy, ""));
        }
        engine::destroyImmediate(row->gameObject());
    }
}

TEST_F(RowTest, TheButtonFollowsTheWalletThePreconditionAndTheLimitAndAPressTakesTheShownPrice) {
    struct Case {
        const char* name;
        RoomItemType type;
        bool isUpgrade;
        PlayMode mode;
        int64_t gold;
        int64_t energy;
        RoomItemType needs;  // precondition kind (its level 1)
        bool atLimit;
        bool enabled;
    };
    using R = RoomItemType;
    // The price is 100 gold, plus 10 energy for the energy tower, so 99 gold or 9 energy is one
    // short. The limit counts only for building, and an endless night lifts it for turrets. The
    // precondition asks for level 1, which the door has and the bed has not.
    const Case cases[] = {
        {"enough gold", R::Turret, false, PlayMode::Suvival, 100, 0, R::None, false, true},
        {"one gold short", R::Turret, false, PlayMode::Suvival, 99, 0, R::None, false, false},
        {"gold and energy, energy short", R::EnergyTower, false, PlayMode::Suvival, 100, 9, R::None, false, false},
        {"gold and energy, both there", R::EnergyTower, false, PlayMode::Suvival, 100, 10, R::None, false, true},
        {"precondition not met", R::Turret, false, PlayMode::Suvival, 1000, 0, R::Bed, false, false},
        {"precondition met by the door", R::Turret, false, PlayMode::Suvival, 1000, 0, R::Door, false, true},
        {"turret limit in a survival night", R::Turret, false, PlayMode::Suvival, 1000, 0, R::None, true, false},
        {"turret limit in an endless night", R::Turret, false, PlayMode::Endless, 1000, 0, R::None, true, true},
        {"turret limit in a reaper night", R::Turret, false, PlayMode::Reaper, 1000, 0, R::None, true, false},
        {"an upgrade row never looks at the limit", R::Turret, true, PlayMode::Suvival, 1000, 0, R::None, true, true},
    };
    room->tileDoor->upgradeItem();  // door level 1; the bed stays at 0
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunEntry::nightPlayMode = c.mode;
        // A count equal to the limit already closes the row: the limit is the number allowed, not
        // the first one refused.
        user->turretCount = c.atLimit ? user->turretLimit : 0;
        user->gold = c.gold;
        user->energy = c.energy;
        auto asset = record(1, 100, c.type == R::EnergyTower ? 10 : 0);
        asset->preconditionType = c.needs;
        asset->preconditionLevel = 1;
        int paid = 0;
        ILvRoomItem* row = makeRow();
        row->setData(c.type, asset, [&paid] { ++paid; }, c.isUpgrade);
        engine::Button* button = shownButton(row);
        EXPECT_EQ(button->isInteractable(), c.enabled);
        if (c.enabled) {
            // The press takes the price from the wallet and runs the callback once: 1000 gold
            // becomes 900, and the tower case goes from 100 gold and 10 energy to 0 of both.
            button->press();
            EXPECT_EQ(user->gold, c.gold - 100);
            EXPECT_EQ(user->energy, c.energy - (c.type == R::EnergyTower ? 10 : 0));
            EXPECT_EQ(paid, 1);
        }
        engine::destroyImmediate(row->gameObject());
    }
    RunEntry::nightPlayMode = PlayMode::Suvival;
}

TEST_F(RowTest, ARowFollowsTheWalletAsItChangesAndColoursItsPrices) {
    ILvRoomItem* row = makeRow();
    row->setData(RoomItemType::Turret, record(1, 100, 0), nullptr, false);
    engine::Button* button = shownButton(row);
    engine::Text* price = row->buttonBuyGold->textPriceGold.get();
    EXPECT_FALSE(button->isInteractable());
    // The colour is taken while the user is short of gold, so it can serve as the mark of a price
    // that cannot be paid, both now and after the gold is gone again.
    const engine::Color shortColour = price->color();
    user->gold = 100;
    // Writing to the gold field tells nobody; the row looks at the wallet again only when this
    // event is triggered.
    PlayerResourceUpdatedEvent::trigger();
    EXPECT_TRUE(button->isInteractable());
    EXPECT_NE(price->color(), shortColour) << "an affordable price looks different from a short one";
    user->gold = 0;
    PlayerResourceUpdatedEvent::trigger();
    EXPECT_FALSE(button->isInteractable());
    EXPECT_EQ(price->color(), shortColour);
}

TEST_F(RowTest, TheAdRowIgnoresTheWalletAndTheRemovalRowShowsHalfAndIsAlwaysOpen) {
    auto* ad = makeRow<ILvRoomItemAd>(NightRoomItemPopupTemplates::PATH_ROW_AD);
    ASSERT_NE(ad, nullptr);
    // The record lists 500 gold, yet the row shows no price button at all and offers the ad button
    // instead.
    ad->setData(RoomItemType::Bed, record(1, 500, 0), nullptr, true);
    EXPECT_EQ(ad->shownPriceButton(), PriceButton::None);
    EXPECT_TRUE(ad->buttonWatchAd->gameObject()->activeSelf());
    EXPECT_TRUE(ad->ignoresResourceEvents());

    // Half of each price, cut to whole numbers: 1001 gold gives 500 and 7 energy gives 3. The
    // button stays enabled with an empty wallet, also after a wallet event.
    global->showPopupRemoveItem(nullptr, record(1, 1001, 7));
    settle();
    ILvRoomItemRemove* remove = window<PopupRemoveItem>()->iLvItemRemove.get();
    EXPECT_EQ(remove->itemType, RoomItemType::None);
    const ButtonItemPrice* b = remove->priceButton(remove->shownPriceButton());
    EXPECT_EQ(remove->shownPriceButton(), PriceButton::GoldEnergy);
    EXPECT_EQ(b->textPriceGold->text(), "500");
    EXPECT_EQ(b->textPriceEnergy->text(), "3");
    EXPECT_TRUE(b->button->isInteractable()) << "enabled though the user has nothing";
    PlayerResourceUpdatedEvent::trigger();
    EXPECT_TRUE(b->button->isInteractable());
}

TEST_F(RowTest, DescriptionsCarryTheirNumbersAndThePrecondition) {
    user->persistentBuff.doorHp = 0.5f;
    user->gemBuff.rampartStrength = 0.1f;  // door hp bonus
    struct Case {
        RoomItemType type;
        int64_t effect;
        std::vector<std::string> parts;
    };
    // The door's bonuses are added before they multiply: 1000 * (1 + 0.5 + 0.1) = 1600, where
    // applying them one after the other would give 1650. The kinds given 99 expect other numbers,
    // as their texts do not take them from the record's effect.
    const Case cases[] = {
        {RoomItemType::Door, 1000, {"1,600 HP"}},
        {RoomItemType::EnergyTower, 7, {"7"}},
        {RoomItemType::OreGold, 30, {"30"}},
        {RoomItemType::Bed, 4, {"4"}},
        {RoomItemType::RepairStation, 99, {"2"}},
        {RoomItemType::Crucifix, 99, {"50", "3s"}},
        {RoomItemType::SealingPot, 99, {"10"}},
    };
    for (const Case& c : cases) {
        const std::string text = ILvRoomItem::effectText(c.type, *record(c.effect, 0, 0), user);
        for (const std::string& part : c.parts) EXPECT_NE(text.find(part), std::string::npos) << enumName(c.type) << ": " << text;
    }
    EXPECT_EQ(ILvRoomItem::effectText(RoomItemType::None, *record(5, 0, 0), user), "");

    // A turret: damage with the user's bonuses, then the range.
    auto turret = std::make_shared<TurretAsset>();
    turret->stat.damage = 10;
    turret->stat.range = 3.5f;
    user->persistentBuff.turretDmg = 1.f;
    const std::string turretText = ILvRoomItem::effectText(RoomItemType::Turret, *turret, user);
    // 1 for the base and 1 for the turretDmg bonus make the 2, and the power point bonus is added
    // to it. Damage 10 thus shows as 20 plus ten times that last bonus, with at most two decimals.
    const float factor = 2.f + GearHelper::powerPointBuffNight();
    EXPECT_NE(turretText.find(TUtils::FormatString("{0:0.##}", double(factor * 10.f))), std::string::npos) << turretText;
    EXPECT_NE(turretText.find("3.5"), std::string::npos) << turretText;

    // With a precondition the row adds what it needs, by the needed record's name.
    ILvRoomItem* row = makeRow();
    auto silver = record(10, 500, 0);
    silver->preconditionType = RoomItemType::Bed;
    silver->preconditionLevel = 1;
    row->setData(RoomItemType::OreSilver, silver, nullptr, false);
    const std::string shown = row->textEffect->text();
    EXPECT_NE(shown.find("Requires"), std::string::npos) << shown;
    // The needed record is looked up by kind and level, Bed at 1, and its localized name has to
    // appear in the row's text.
    EXPECT_NE(shown.find(GameplayHelper::getRoomItemLocalizedName(*VessimCitadelController::getItemAsset(RoomItemType::Bed, 1))),
              std::string::npos)
        << shown;
}

TEST_F(RowTest, TheLimitShowsForRepairStationsAlwaysAndTurretsInSurvivalOnly) {
    struct Case {
        RoomItemType type;
        PlayMode mode;
        bool isUpgrade;
        std::optional<std::string> text;
    };
    user->turretCount = 2;
    const std::string turrets = "2/" + std::to_string(user->turretLimit);
    const std::string stations = "0/" + std::to_string(user->repairStationLimit);
    // No text means that the limit label is hidden. Turrets show "2/" and their limit only when
    // built in a survival night; the repair station shows "0/" and its limit even in an endless
    // one.
    const Case cases[] = {
        {RoomItemType::Turret, PlayMode::Suvival, false, turrets},
        {RoomItemType::Turret, PlayMode::Endless, false, std::nullopt},
        {RoomItemType::Turret, PlayMode::Suvival, true, std::nullopt},
        {RoomItemType::RepairStation, PlayMode::Endless, false, stations},
        {RoomItemType::Compass, PlayMode::Suvival, false, std::nullopt},
    };
    for (const Case& c : cases) {
        RunEntry::nightPlayMode = c.mode;
        ILvRoomItem* row = makeRow();
        row->setData(c.type, record(1, 1, 0), nullptr, c.isUpgrade);
        EXPECT_EQ(row->textLimit->gameObject()->activeSelf(), c.text.has_value()) << enumName(c.type);
        if (c.text) {
            EXPECT_EQ(row->textLimit->text(), *c.text);
        }
        engine::destroyImmediate(row->gameObject());
    }
    RunEntry::nightPlayMode = PlayMode::Suvival;
}

// The localized name comes first, then a space and the suffix. Without a suffix the space is left
// out too, so the compass is plain "Compass".
TEST_F(RowTest, ARoomItemsNameCarriesItsSuffix) {
    RoomItemAsset door;
    door.displayName = "room_item_Door";
    door.nameSuffix = "Lv.2";
    EXPECT_EQ(GameplayHelper::getRoomItemLocalizedName(door), "Door Lv.2");
    RoomItemAsset compass;
    compass.displayName = "room_item_Compass";
    EXPECT_EQ(GameplayHelper::getRoomItemLocalizedName(compass), "Compass");
}

}  // namespace
