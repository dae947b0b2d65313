// The automated tower-defence player taps the tiles' marks while the airdrop's crate drifts over the
// field, so a tap of its can open the crate's window in the middle of the run. The player answers
// it as a person would, by its receive button and then the reward window's claim button, and goes
// on building; left open, the window would take every later tap and the run would stand still.
#include <gtest/gtest.h>

#include <memory>

#include "Autoplay/Autoplay.h"
#include "Autoplay/PointerTapper.h"
#include "Game/TowerDefense/TdPlayer.h"
#include "Game/TowerDefense/TdRoom.h"
#include "Game/TowerDefense/TdRoomTile.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Meta/Airdrop.h"
#include "Popup/PopupAirdrop.h"
#include "Popup/PopupClaimReward.h"
#include "Game/TowerDefense/Windows/PopupTdRoomItem.h"
#include "Game/TowerDefense/Windows/PopupUpgradeTdItem.h"
#include "engine/core/Prefs.h"
#include "support/ReturningPlayer.h"

namespace {

using vessim::PointerTapper;

// What the hero has put in the room: one for each building, one more for each level above the first.
int32_t buildingSteps(const TdPlayer& hero) {
    int32_t steps = 0;
    if (const TdRoom* room = hero.room())
        for (const engine::Ref<TdRoomTile>& t : room->listTile)
            if (t && !t->isEmpty() && t->isOwnedByMain()) steps += 1 + t->level;
    return steps;
}

bool shown(std::string_view name) { return PointerTapper::findActive(name) != nullptr; }

class TdAirdropAnswerTest : public vessim::test::ReturningPlayerTest {};

TEST_F(TdAirdropAnswerTest, TheCratesWindowOpenedMidRunIsAnsweredByItsButtonsAndBuildingGoesOn) {
    lobbyPlayer("-td-airdrop");
    restoreSaved();
    bootGame();
    engine::Prefs::setInt("stage_reached_night", 6);  // past the fifth night: the challenge page is open
    auto driver = vessim::makeAutoplay("td");
    ASSERT_NE(driver, nullptr);
    vessim::AutoplayOptions options;
    options.mode = "td";
    options.level = 1;
    options.seed = 1;
    ASSERT_TRUE(driver->start(options));

    // Until the hero has two turrets and no shop window is up: the moment a stray tap meets the crate.
    constexpr int kFrameLimit = 60 * 120;
    int frame = 0;
    auto heroReady = [] {
        const TdPlayer* hero = TdPlayer::main();
        return hero && hero->turretCount() >= 2 && !shown(PopupTdRoomItem::TYPE_NAME) && !shown(PopupUpgradeTdItem::TYPE_NAME);
    };
    for (; frame < kFrameLimit && !driver->finished() && !heroReady(); ++frame) frames(1);
    ASSERT_TRUE(heroReady()) << driver->resultLine();
    const TdPlayer* hero = TdPlayer::main();
    const int32_t stepsBefore = buildingSteps(*hero);

    // The crate's own click when it still drifts; else the window it opens, opened the same way.
    if (Airdrop* crate = Airdrop::instance(); crate && !crate->gameObject()->isDestroying()) crate->onClick();
    else CanvasGlobal::instance()->showPopupAirdrop(AirdropKind::IngameGold, true);
    frames(1);
    ASSERT_TRUE(shown(PopupAirdrop::TYPE_NAME));

    // The claim window opens only from the receive button; it closes by its claim button.
    bool claimSeen = false, answered = false;
    for (int i = 0; i < 60 * 10 && !driver->finished(); ++i, ++frame) {
        frames(1);
        claimSeen = claimSeen || shown(PopupClaimReward::TYPE_NAME);
        if (claimSeen && !shown(PopupClaimReward::TYPE_NAME) && !shown(PopupAirdrop::TYPE_NAME)) {
            answered = true;
            break;
        }
    }
    EXPECT_TRUE(claimSeen) << "the airdrop window's receive button was never tapped";
    ASSERT_TRUE(answered) << "the airdrop and reward windows still stand: " << driver->resultLine();

    // And the run goes on: the hero builds or upgrades again through the tiles' marks.
    for (; frame < kFrameLimit && !driver->finished() && TdPlayer::main() == hero && buildingSteps(*hero) <= stepsBefore; ++frame)
        frames(1);
    ASSERT_EQ(TdPlayer::main(), hero) << driver->resultLine();
    EXPECT_GT(buildingSteps(*hero), stepsBefore) << "nothing was built after the airdrop: " << driver->resultLine();
}

}  // namespace
