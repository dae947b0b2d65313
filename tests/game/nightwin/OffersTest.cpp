// The offers of a night: the door revive for diamonds or an ad, the airdrop and its claim, and a
// turret claimed onto a free tile of the user's room.
#include <gtest/gtest.h>

#include "Helper/DiamondHelper.h"
#include "Helper/FreeAdTicketHelper.h"
#include "Helper/LocalizationHelper.h"
#include "Kestrum/UI/Toast.h"
#include "NightWinSupport.h"
#include "Popup/PopupAirdrop.h"
#include "Popup/PopupClaimReward.h"
#include "Popup/PopupReviveDoor.h"
#include "game/night/RoomFixture.h"

namespace {

using namespace nightwin;

// Drives the night's offer windows by pressing their buttons and reading back balances, room tiles
// and callback counts. A revive offer reports through the two counters, and its answer arrives
// only after the window has closed, so the tests let time run before reading them. Claims and
// airdrops act on the user lying in the fixture's room, which is why those tests call lieDownUser
// first. The airdrop cases reuse this fixture with a table of bed levels and expected pay.
class OffersTest : public roomtest::RoomFixture {
protected:
    // Hooks both answers to the counters before the first frame runs. The counters are not reset,
    // so a second offer in the same test adds to them.
    PopupReviveDoor* openRevive() {
        PopupReviveDoor* w = global->showPopupReviveDoor();
        if (w) w->setCallbacks([this] { ++accepted; }, [this] { ++declined; });
        frames(1);
        return w;
    }
    // An empty string stands for no toast or no label, so a comparison with the expected message
    // fails instead of crashing.
    std::string toastText() const {
        Toast* toast = global->toast.get();
        return toast && toast->textMessage ? toast->textMessage->text() : std::string();
    }
    int accepted = 0;
    int declined = 0;
};

TEST_F(OffersTest, ARevivePaidWithTooFewDiamondsToastsAndTheOfferStays) {
    // 29 is one short of the price of 30, the highest balance that must still be refused.
    DiamondHelper::setValue(29, true);
    PopupReviveDoor* w = openRevive();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->textDiamondPrice->text(), "30");
    ASSERT_TRUE(press(w, "ButtonReviveDiamond"));
    seconds(0.5f);
    EXPECT_EQ(toastText(), LocalizationHelper::getLocalizedText(PopupReviveDoor::TERM_NOT_ENOUGH_DIAMOND));
    EXPECT_EQ(liveWindow<PopupReviveDoor>(), w) << "the offer stays";
    EXPECT_EQ(DiamondHelper::value(), 29);
    // The sum is zero only if neither callback ran, since both counters only go up.
    EXPECT_EQ(accepted + declined, 0);
    EXPECT_FALSE(w->onBackPress());

    // The same window is used again: a refused payment must leave its button working, and a
    // balance of exactly 30 must be enough.
    DiamondHelper::setValue(30, true);
    ASSERT_TRUE(press(w, "ButtonReviveDiamond"));
    press(w, "ButtonReviveDiamond");  // a second tap while it closes
    EXPECT_EQ(DiamondHelper::value(), 0);
    EXPECT_EQ(engine::Prefs::getInt(DiamondHelper::key()), 0) << "saved at once";
    EXPECT_EQ(accepted, 0) << "the answer runs once the window has closed";
    seconds(0.5f);
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(liveWindow<PopupReviveDoor>(), nullptr);
}

TEST_F(OffersTest, TheReviveByAdOrTheCloseButtonAnswersOnce) {
    // Without a ticket the press must not count as a watched ad; the same button is accepted below
    // once a ticket is there.
    FreeAdTicketHelper::setValue(0, true);
    PopupReviveDoor* w = openRevive();
    press(w, "ButtonReviveAd");
    seconds(0.5f);
    EXPECT_EQ(accepted, 0) << "no ad: the offer stays";
    EXPECT_EQ(liveWindow<PopupReviveDoor>(), w);
    FreeAdTicketHelper::setValue(1, true);
    ASSERT_TRUE(press(w, "ButtonReviveAd"));
    seconds(0.5f);
    EXPECT_EQ(accepted, 1);

    // A fresh offer for the decline path. accepted stays at 1 from the first half, so the last
    // check shows that closing did not also accept.
    w = openRevive();
    ASSERT_TRUE(press(w, "ButtonClose"));
    press(w, "ButtonClose");
    seconds(0.5f);
    EXPECT_EQ(declined, 1);
    EXPECT_EQ(accepted, 1);
}

TEST_F(OffersTest, AClaimedTurretStandsOnAFreeTileOfTheUserRoomAndNothingWithoutOne) {
    PlayerMain* user = lieDownUser(room);
    ASSERT_NE(user, nullptr);
    // Counted after the user has lain down, so only the claim can account for the one tile missing
    // later.
    const size_t free = freeTiles(room).size();
    ASSERT_GT(free, 0u);
    auto* claim = dynamic_cast<PopupClaimReward*>(global->showPopupClaimReward(ClaimRewardType::Turret, 1));
    ASSERT_NE(claim, nullptr);
    frames(1);
    EXPECT_TRUE(claim->iconTurret->gameObject()->activeSelf());
    EXPECT_FALSE(claim->iconGold->activeSelf());
    EXPECT_FALSE(claim->textAmount->text().empty());
    EXPECT_FALSE(claim->onBackPress());
    ASSERT_TRUE(press(claim, std::string(PopupClaimReward::BUTTON_CLAIM)));
    press(claim, std::string(PopupClaimReward::BUTTON_CLAIM));  // a second tap gives nothing more
    seconds(0.5f);
    // Two taps were made, yet exactly one tile may be gone.
    ASSERT_EQ(freeTiles(room).size(), free - 1);
    int turrets = 0;
    for (const auto& tile : room->listTile)
        if (tile && tile->itemType == RoomItemType::Turret) {
            ++turrets;
            EXPECT_EQ(tile->level, 1);
        }
    EXPECT_EQ(turrets, 1);

    // Fills the room one claim at a time. The loop ends only because each claim takes a free tile;
    // a claim that stopped placing turrets would keep it running forever.
    while (!freeTiles(room).empty()) {
        global->showPopupClaimReward(ClaimRewardType::Turret, 0);
        frames(1);
        press(liveWindow<PopupClaimReward>(), std::string(PopupClaimReward::BUTTON_CLAIM));
        seconds(0.5f);
    }
    // With every tile taken there is nowhere to place the turret; the window must still open,
    // accept the press and raise no exception.
    auto* full = dynamic_cast<PopupClaimReward*>(global->showPopupClaimReward(ClaimRewardType::Turret, 1));
    ASSERT_NE(full, nullptr) << "the claim shows even with no free tile";
    frames(1);
    EXPECT_TRUE(press(full, std::string(PopupClaimReward::BUTTON_CLAIM)));
    seconds(0.5f);
    EXPECT_EQ(h.exceptions(), 0);
}

// One row of the pay table: the bed level set on the user and the gains expected from it. The
// currency that is not paid is 0, which the test uses to tell which amount the claim window should
// show.
struct AirdropCase {
    // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    AirdropKind kind;
    int32_t bedLevel;
    int64_t gold;
    int64_t energy;
};

class AirdropWindowTest : public OffersTest, public ::testing::WithParamInterface<AirdropCase> {};

TEST_P(AirdropWindowTest, TheFreeAirdropPaysByBedLevelAndOpensTheClaim) {
    const AirdropCase& c = GetParam();
    PlayerMain* user = lieDownUser(room);
    // Sets the level directly on the bed's tile, so no upgrade is bought and the balances are left
    // for the airdrop alone to change.
    user->tileBed->level = c.bedLevel;
    global->showPopupAirdrop(c.kind, true);
    frames(1);
    PopupAirdrop* drop = liveWindow<PopupAirdrop>();
    ASSERT_NE(drop, nullptr);
    // The balances are read just before the press, so the checks compare gains and do not depend
    // on what the user already had.
    const int64_t gold = user->gold;
    const int64_t energy = user->energy;
    ASSERT_TRUE(press(drop, "NodeButtonReceive/ButtonReceive"));
    EXPECT_EQ(user->gold - gold, c.gold);
    EXPECT_EQ(user->energy - energy, c.energy);
    EXPECT_EQ(user->claimedAirdropCount, 1);
    PopupClaimReward* claim = liveWindow<PopupClaimReward>();
    ASSERT_NE(claim, nullptr);
    // GoldLevel5 has gold 320, so the claim shows 320; EnergyLevel4 has gold 0, so it shows the
    // energy, 160.
    EXPECT_EQ(claim->amount, c.gold > 0 ? int32_t(c.gold) : int32_t(c.energy));
    press(claim, std::string(PopupClaimReward::BUTTON_CLAIM));
    // Receiving has already paid, so confirming the claim must leave both gains as they were: for
    // GoldLevel3 still 200 gold, not 400.
    EXPECT_EQ(user->gold - gold, c.gold) << "the claim adds nothing more";
    EXPECT_EQ(user->energy - energy, c.energy);
}

INSTANTIATE_TEST_SUITE_P(BedLevels, AirdropWindowTest,
                         ::testing::Values(AirdropCase{"GoldLevel3", AirdropKind::IngameGold, 3, 200, 0},
                                           AirdropCase{"GoldLevel5", AirdropKind::IngameGold, 5, 320, 0},
                                           AirdropCase{"GoldLevel7", AirdropKind::IngameGold, 7, 640, 0},
                                           AirdropCase{"GoldLevel8", AirdropKind::IngameGold, 8, 1280, 0},
                                           AirdropCase{"EnergyLevel0", AirdropKind::IngameEnergy, 0, 0, 100},
                                           AirdropCase{"EnergyLevel4", AirdropKind::IngameEnergy, 4, 0, 160},
                                           AirdropCase{"EnergyLevel6", AirdropKind::IngameEnergy, 6, 0, 320},
                                           AirdropCase{"EnergyLevel9", AirdropKind::IngameEnergy, 9, 0, 640}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
