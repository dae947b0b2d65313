// The boss wheel in a live day scene: where the pointer stops, how the wheel is filled from the
// hero's candidates, the spins, skipping, the closing tap that gives the winnings, and the wheel
// with nothing to offer.
#include <algorithm>
#include <cmath>
#include <set>

#include "Game/Day/Windows/PopupBossWheel.h"
#include "Popup/PopupUpgradeSkill.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/day/DayTestSupport.h"
#include "game/nightwin/NightWinSupport.h"

namespace day_test {
namespace {

using nightwin::press;

// The angle counts counter-clockwise in degrees and the pointer turns clockwise, so an end angle
// lies below its start and start - end is the length of the turn.
TEST(BossWheelAngles, ThePointerStopsOnTheWonSlotFromAnyStartAngle) {
    const float starts[] = {0.f, 12.5f, 45.f, 90.f, 181.f, 337.5f, 359.9f, -30.f, -1462.5f, 725.f};
    for (int32_t slot = 0; slot < PopupBossWheel::WHEEL_SLOT_COUNT; ++slot) {
        for (float start : starts) {
            // The pointer's transform keeps the angle of earlier spins; the turn reads it within one turn.
            const float end = start + PopupBossWheel::spinDegrees(slot, PopupBossWheel::normalizedAngle(start));
            EXPECT_EQ(PopupBossWheel::slotUnderHandle(end), slot) << "slot " << slot << " from " << start;
            // At least four whole turns, clockwise, from wherever the last spin stopped.
            EXPECT_GE(start - end, 1440.f) << "slot " << slot << " from " << start;
            // Fewer than six whole turns: the four that every spin makes, plus less than two more
            // to reach the slot.
            EXPECT_LT(start - end, 1440.f + 720.f);
        }
    }
    // Segment edges: 0..45 degrees is the last slot, just under 360 the first.
    const std::pair<float, int32_t> edges[] = {{0.f, 7}, {44.9f, 7}, {45.f, 6}, {315.f, 0}, {359.9f, 0}, {-0.1f, 0}, {-45.1f, 1}};
    // Each 45 degree segment owns its lower edge: 44.9 is still slot 7, while 45 is already slot
    // 6. Angles outside one turn wrap first, so -45.1 counts as 314.9, just below the 315 where
    // slot 0 begins, and gives slot 1.
    for (auto [angle, slot] : edges) EXPECT_EQ(PopupBossWheel::slotUnderHandle(angle), slot) << angle;
}

class BossWheelTest : public DayTest {
protected:
    // A run whose first wave holds a boss and one more enemy, so that killing the boss opens the
    // wheel and no level-up. The hero holds its starting skill.
    GameController* runToWheel(bool withSkill = true) {
        // The second wave keeps the run from being won when the first is over, so the tests can
        // expect the run to go on after the wheel.
        GameController* c = play(stageOf({{{9, 1}, {1, 1}}, {{1, 1}}}), withSkill);
        for (int i = 0; i < 60 * 10 && !boss(); ++i) frames(1);
        Enemy* b = boss();
        // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
        // function that returns a pointer. The null check on the next line is needed for the same
        // reason.
        EXPECT_NE(b, nullptr);
        if (b) b->takeDamage(DamageData::make(100000, false, HeroSkillId::None, SkillClass::None, false));
        frames(1);
        return c;
    }
    // The first living boss in the controller's list, or null before it spawns and after it is
    // gone. It needs a loaded day scene, as the controller is used unchecked.
    static Enemy* boss() {
        for (const auto& e : GameController::instance()->listEnemy())
            if (e && e->enemyAsset().isBoss) return e.get();
        return nullptr;
    }
    // Waits until the closing hint shows (every spin done), within a limit.
    void untilHint(PopupBossWheel* w) {
        // Gives up after 2400 frames without failing, so a test that relies on the hint has to
        // assert it afterwards.
        for (int i = 0; i < 60 * 40 && !w->textGuideClosing->activeSelf(); ++i) frames(1);
    }
    // The database's own list and not a copy: index 0 is 101, which unlocks the skill, and index 1
    // is 105. Changes meant for the wheel are made before runToWheel, since the wheel is filled
    // when it opens.
    SkillUpgradeList& missileUpgrades() { return *database->listSkill.front()->listUpgradeAsset; }
};

TEST_F(BossWheelTest, FiveCandidatesFillTheWheelWithRepeatsAndSpinOnceOntoTheWonSlot) {
    missileUpgrades()[1]->upgradeDependency = {999};  // 105 waits for an upgrade nobody has
    GameController* c = runToWheel();
    PopupBossWheel* w = nightwin::liveWindow<PopupBossWheel>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(c->gameState(), GameState::Paused);

    // The skill lists 101, 105, 106, 110, 111, 113 and 115. 101 is taken already, since the hero
    // holds the skill, and 105 is blocked above, which leaves these five.
    const std::set<int32_t> candidates = {106, 110, 111, 113, 115};
    std::set<int32_t> onWheel;
    ASSERT_EQ(w->listSlotUpgrade.size(), 8u);
    for (const auto& u : w->listSlotUpgrade) {
        ASSERT_TRUE(u);
        EXPECT_TRUE(candidates.count(u->id)) << u->id;
        onWheel.insert(u->id);
    }
    // Eight slots over five candidates leave three slots for repeats. Comparing the sets proves
    // that no candidate is left out, which a plain random fill could not promise.
    EXPECT_EQ(onWheel, candidates) << "every candidate is on the wheel, three of them twice";
    EXPECT_TRUE(w->isFewCandidates);
    ASSERT_EQ(w->listWonUpgrade.size(), 1u);

    // The slots sit in their pointer segments.
    for (int32_t i = 0; i < PopupBossWheel::WHEEL_SLOT_COUNT; ++i) {
        const engine::Vector2 p = w->listItem[static_cast<size_t>(i)]->gameObject()->getComponent<engine::RectTransform>()->anchoredPosition();
        // The angle from straight up, counter-clockwise as the pointer counts it. An item up and
        // to the right at 22.5 degrees has positive x and y, gives -22.5, wraps to 337.5 and so
        // belongs to slot 0.
        const float pointerAngle = std::atan2(-p.x, p.y) * 180.f / 3.14159265f;
        EXPECT_EQ(PopupBossWheel::slotUnderHandle(pointerAngle), i);
    }

    // A tap before the hint shows does nothing.
    EXPECT_TRUE(press(w, PopupBossWheel::BUTTON_BACKGROUND));
    // The press itself goes through, so it is the window that has to ignore it. Half a second
    // leaves time for a wrong close to show.
    seconds(0.5f);
    EXPECT_EQ(nightwin::liveWindow<PopupBossWheel>(), w);
    EXPECT_FALSE(Hero::instance()->isUpgradeAssetUpgraded(*w->listWonUpgrade.front()));

    untilHint(w);
    ASSERT_TRUE(w->textGuideClosing->activeSelf());
    EXPECT_EQ(w->spinCount(), 1);
    EXPECT_FALSE(w->buttonSkip->activeSelf()) << "the skip button goes with the last spin";
    const auto won = w->listWonUpgrade.front();
    // With repeats on the wheel the won upgrade may fill two slots. The search gives the first of
    // them, and that is the item the pointer has to rest on.
    const auto at = std::find(w->listSlotUpgrade.begin(), w->listSlotUpgrade.end(), won) - w->listSlotUpgrade.begin();
    ASSERT_NE(ItemBossWheel::current(), nullptr);
    EXPECT_EQ(ItemBossWheel::current(), w->listItem[static_cast<size_t>(at)].get());
    ASSERT_EQ(w->listReward().size(), 1u);
    EXPECT_EQ(w->listReward()[0]->itemUpgrade->upgradeAsset, won);

    Hero* hero = Hero::instance();
    EXPECT_FALSE(hero->isUpgradeAssetUpgraded(*won)) << "nothing is given before the closing tap";
    EXPECT_EQ(c->gameState(), GameState::Paused);
    ASSERT_TRUE(press(w, PopupBossWheel::BUTTON_BACKGROUND));
    // Read with no frame in between: the tap itself gives the upgrade, while the window needs a
    // little longer to go away.
    EXPECT_TRUE(hero->isUpgradeAssetUpgraded(*won));
    seconds(1.f);
    EXPECT_EQ(nightwin::liveWindow<PopupBossWheel>(), nullptr);
    EXPECT_EQ(c->openBossWheelCount(), 0);
    EXPECT_EQ(c->gameState(), GameState::Playing);
}

TEST_F(BossWheelTest, TwelveCandidatesGiveEightDifferentSlotsAndDistinctWins) {
    // Six more beside 105, 106, 110, 111, 113 and 115 make twelve, enough to fill eight slots
    // without a repeat.
    for (int32_t id = 120; id < 126; ++id) missileUpgrades().push_back(upgrade(id));
    runToWheel();
    PopupBossWheel* w = nightwin::liveWindow<PopupBossWheel>();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->isFewCandidates);
    std::set<const SkillUpgradeAsset*> slots;
    for (const auto& u : w->listSlotUpgrade) slots.insert(u.get());
    EXPECT_EQ(slots.size(), 8u);
    const size_t wins = w->listWonUpgrade.size();
    // The number of wins is drawn, so only its range is fixed here; the checks below compare
    // against the drawn number.
    EXPECT_GE(wins, 2u);
    EXPECT_LE(wins, 4u);
    std::set<const SkillUpgradeAsset*> distinct;
    for (const auto& u : w->listWonUpgrade) distinct.insert(u.get());
    EXPECT_EQ(distinct.size(), wins) << "each spin stops on a different slot";

    // Where the pointer rests after each spin.
    std::vector<const SkillUpgradeAsset*> stops;
    bool wasSpinning = false;
    for (int i = 0; i < 60 * 40 && !w->textGuideClosing->activeSelf(); ++i) {
        frames(1);
        // A stop is the frame on which spinning turns from true to false. It is looked for after
        // the frame has run, so the last stop is still recorded when the hint appears on that same
        // frame. A missing current item is stored as null and fails the comparison below instead
        // of crashing here.
        if (wasSpinning && !w->isSpinning()) stops.push_back(ItemBossWheel::current() ? ItemBossWheel::current()->upgradeAsset.get() : nullptr);
        wasSpinning = w->isSpinning();
    }
    ASSERT_EQ(stops.size(), wins);
    for (size_t i = 0; i < wins; ++i) EXPECT_EQ(stops[i], w->listWonUpgrade[i].get()) << "spin " << i;
    EXPECT_EQ(w->spinCount(), static_cast<int32_t>(wins));
    ASSERT_EQ(w->listReward().size(), wins);
    for (size_t i = 0; i < wins; ++i) EXPECT_EQ(w->listReward()[i]->itemUpgrade->upgradeAsset, w->listWonUpgrade[i]);
    ASSERT_TRUE(press(w, PopupBossWheel::BUTTON_BACKGROUND));
    // One tap gives all the wins, not just the last.
    for (const auto& u : w->listWonUpgrade) EXPECT_TRUE(Hero::instance()->isUpgradeAssetUpgraded(*u));
}

TEST_F(BossWheelTest, SkippingDuringTheFirstSpinListsEveryWinOnce) {
    for (int32_t id = 120; id < 126; ++id) missileUpgrades().push_back(upgrade(id));
    runToWheel();
    PopupBossWheel* w = nightwin::liveWindow<PopupBossWheel>();
    ASSERT_NE(w, nullptr);
    // The skip has to fall inside a spin, so the test first waits for one to begin and then lets
    // it run for a second.
    for (int i = 0; i < 60 * 5 && !w->isSpinning(); ++i) frames(1);
    ASSERT_TRUE(w->isSpinning());
    seconds(1.f);
    ASSERT_TRUE(press(w, PopupBossWheel::BUTTON_SKIP));
    // No frame runs after the press: the skip has to bring up the hint and hide its own button at
    // once.
    EXPECT_TRUE(w->textGuideClosing->activeSelf());
    EXPECT_FALSE(w->buttonSkip->activeSelf());
    seconds(6.f);  // nothing more spins or is listed
    // Two to four wins were drawn, yet only the interrupted spin counts; the others are listed
    // without a spin of their own.
    EXPECT_EQ(w->spinCount(), 1);
    ASSERT_EQ(w->listReward().size(), w->listWonUpgrade.size());
    std::set<const SkillUpgradeAsset*> listed;
    for (const auto& r : w->listReward()) listed.insert(r->itemUpgrade->upgradeAsset.get());
    EXPECT_EQ(listed.size(), w->listWonUpgrade.size()) << "none is listed twice";
    // A row that was still growing when the skip came must end at full size as well.
    for (const auto& r : w->listReward()) EXPECT_NEAR(r->transform()->localScale().x, 1.f, 1e-3f);
}

TEST_F(BossWheelTest, ClosingAnyOtherWayGivesNothing) {
    GameController* c = runToWheel();
    PopupBossWheel* w = nightwin::liveWindow<PopupBossWheel>();
    ASSERT_NE(w, nullptr);
    // A copy of the list, because the window and its own list are gone by the time the wins are
    // checked.
    const auto won = w->listWonUpgrade;
    // Close is called directly, past the background tap, which is the only step here that gives
    // the winnings.
    w->Close();
    seconds(1.f);
    for (const auto& u : won) EXPECT_FALSE(Hero::instance()->isUpgradeAssetUpgraded(*u));
    EXPECT_EQ(c->gameState(), GameState::Playing) << "the controller still resumes";
}

TEST_F(BossWheelTest, WithNothingToOfferTheWheelClosesAtOnceAndTheRunGoesOn) {
    GameController* c = runToWheel(false);  // no skill held and no shared upgrade
    frames(3);
    seconds(0.5f);
    // An empty wheel must also count itself out again, or the run would stay paused behind a
    // window that no longer exists.
    EXPECT_EQ(nightwin::liveWindow<PopupBossWheel>(), nullptr);
    EXPECT_EQ(c->openBossWheelCount(), 0);
    EXPECT_EQ(c->gameState(), GameState::Playing);
}

TEST_F(BossWheelTest, SharedUpgradesAreCandidatesBesideTheSkillsOwn) {
    auto repair = upgrade(Hero::UPGRADE_WALL_REPAIR);
    database->listSharedUpgradeAsset = {repair};
    play(stageOf({{{1, 1}}, {{1, 1}}}), false);
    Hero* hero = Hero::instance();
    // Asks for the candidates afresh on each call, without a window, so every step below sees the
    // hero's present state.
    auto ids = [&] {
        std::vector<int32_t> out;
        for (const auto& u : PopupBossWheel::candidatesFor(*hero)) out.push_back(u->id);
        return out;
    };
    EXPECT_EQ(ids(), (std::vector<int32_t>{Hero::UPGRADE_WALL_REPAIR})) << "a locked skill's upgrades are not on the wheel";
    // Taking 101 unlocks the skill. Its other six upgrades then join in list order, ahead of the
    // shared one.
    hero->upgradeSkill(missileUpgrades()[0]);
    EXPECT_EQ(ids(), (std::vector<int32_t>{105, 106, 110, 111, 113, 115, Hero::UPGRADE_WALL_REPAIR}));
    hero->upgradeSkill(repair);
    EXPECT_EQ(ids().back(), 115) << "a taken shared upgrade is gone";
}

TEST(SharedUpgrades, TheGameDatabaseAuthorsTheWallRepair) {
    vessim::test::Headless h;
    const auto db = PersistenceAsset::load("Data/PersistenceAsset");
    ASSERT_TRUE(db);
    const auto& shared = db->listSharedUpgradeAsset;
    // Null entries in the list are passed over.
    const bool hasRepair = std::any_of(shared.begin(), shared.end(), [](const auto& u) { return u && u->id == Hero::UPGRADE_WALL_REPAIR; });
    EXPECT_TRUE(hasRepair);
}

}  // namespace
}  // namespace day_test
