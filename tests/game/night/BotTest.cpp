// The computer-driven survivors: the AI level table and its bounds, the start bonus, buying within
// the caps and limits of the level (never paying for what is not placed, also in a broken room),
// upgrading, the props they use, and what each level buys in a minute on a fixed seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "App/GameContent.h"
#include "Game/Night/AiPlayHelper.h"
#include "Game/Night/JoystickSources.h"
#include "Game/Night/SurvivorTemplates.h"
#include "Game/Night/TutorialVessimMeta.h"
#include "Game/Night/VessimMap.h"
#include "Kestrum/Utility/SceneHelper.h"
#include "engine/core/Prefs.h"
#include "engine/path/Walker.h"
#include "engine/physics/Collider2D.h"
#include "Game/Night/PlayerBot.h"
#include "Game/Night/SurvivorBrain.h"
#include "engine/core/Random.h"
#include "game/night/RoomFixture.h"

namespace {

// Puts computer-driven survivors to bed in rooms built by the fixture and compares their wallets,
// items and levels with the asset tables. A test either lets a bot think for itself while
// simulated time runs, through bot(), or keeps it passive with quietBot() and calls its brain step
// by step. Room, wallet and asset tables are set up before the brain acts, because its choices
// depend on them. The play mode and the random sequence are global, so a test that relies on them
// sets them itself. The last test loads the real night scene instead and follows the bots as they
// walk to their beds.
class BotTest : public roomtest::RoomFixture {
protected:
    // A bot of `level` lying on bed `index` of `r`, its start bonus taken and its thinking started.
    PlayerBot* bot(Room* r, int32_t level, size_t index = 0) {
        // The level is set before the bed is reached, because reaching it pays the start bonus and
        // the bonus depends on the level. at() throws for an index without a bed, so a room built
        // with too few beds fails here and not later in a check.
        auto* go = engine::GameObject::create("Bot");
        auto* b = go->addComponent<PlayerBot>();
        b->setData(HeroAsset{});
        b->brain()->setAiLevel(level);
        frames(1);
        b->onReachBed(dynamic_cast<RoomBed*>(r->listTileBed.at(index)->item.get()));
        return b;
    }
    // The same bot in its bed with an empty wallet and no thinking of its own: the test drives it.
    PlayerBot* quietBot(Room* r, int32_t level, size_t index = 0) {
        // Setting the level after the bed is fine here: no start bonus hangs on it, and the test
        // fills the wallet itself.
        PlayerBot* b = lieDown<PlayerBot>(r, index, {}, "QuietBot");
        b->setData(HeroAsset{});
        b->brain()->setAiLevel(level);
        return b;
    }
    // What the placed items of a survivor cost at level 0.
    static int64_t goldOfItems(const Player& p) {
        // Counts gold prices alone, so what was paid in energy does not show. Each item is priced
        // at level 0 whatever its present level, so the sum matches the gold spent just as long as
        // nothing has been upgraded.
        int64_t sum = 0;
        for (const auto& t : p.listTile)
            if (t) sum += VessimCitadelController::getItemAsset(t->itemType, 0)->priceGold;
        return sum;
    }
    // The room as one of the night map's rooms, which the monsters choose among.
    static Room* onTheMap(Room* r) {
        // Without a gameplay map the room is returned unregistered and no error is raised. A test
        // that depends on the registration has to assert the map first, as the lone room test
        // does.
        if (VessimMap* map = VessimCitadelController::gameplayMap()) map->listRoom.emplace_back(r);
        return r;
    }
    // The comparison yields a bool that adds 0 or 1, and a null entry in the list adds 0.
    static int count(const Player& p, RoomItemType type) {
        int n = 0;
        for (const auto& t : p.listTile) n += t && t->itemType == type;
        return n;
    }
};

TEST_F(BotTest, TheLevelTableIsBoundedAndTheReaperBonusIsTakenOnACopy) {
    const auto& rows = AiPlayHelper::listAiPlayInfo();
    // An ASSERT, since rows[4] is read below and a shorter table would be read past its end.
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_FLOAT_EQ(rows[0].thinkInterval, 11.f);
    EXPECT_FLOAT_EQ(rows[4].thinkInterval, 3.f);
    EXPECT_EQ(rows[0].energyTowerLevelCap, 0);
    EXPECT_FLOAT_EQ(rows[0].advancedThinkingRate, 0.f);
    EXPECT_EQ(AiPlayHelper::clampLevel(-3), 0);
    EXPECT_EQ(AiPlayHelper::clampLevel(9), 4);

    // setAiLevel applies the same bounds as clampLevel: 12 ends up as level 4, the last of the
    // five rows.
    auto* b = engine::GameObject::create("Bot")->addComponent<PlayerBot>();
    b->brain()->setAiLevel(12);
    EXPECT_EQ(b->aiLevel(), 4) << "a level past the table plays the last row";

    // The mode is a static shared by all bots. It has to be Reaper before setAiLevel runs on the
    // bots below, and it is set back afterwards to show that the plain rate returns.
    RunEntry::nightPlayMode = PlayMode::Reaper;
    EXPECT_EQ(SurvivorBrain::drawAiLevel(), 0) << "no reaper map bound: the empty range gives level 0";
    // Level 2 has a rate of 0.5 in the table, and a reaper bot reads 0.6. Three bots in a row show
    // that the raise does not pile up: if it were written into the shared row, the second bot
    // would already read more than 0.6.
    for (int i = 0; i < 3; ++i) {
        auto* reaperBot = engine::GameObject::create("ReaperBot")->addComponent<PlayerBot>();
        reaperBot->brain()->setAiLevel(2);
        EXPECT_FLOAT_EQ(reaperBot->aiInfo().startBonusRate, 0.6f);
    }
    RunEntry::nightPlayMode = PlayMode::Suvival;
    EXPECT_FLOAT_EQ(AiPlayHelper::get(2).startBonusRate, 0.5f) << "the table itself never changes";
    auto* later = engine::GameObject::create("Later")->addComponent<PlayerBot>();
    later->brain()->setAiLevel(2);
    EXPECT_FLOAT_EQ(later->aiInfo().startBonusRate, 0.5f);
}

TEST_F(BotTest, ASurvivalBotDrawsItsLevelBelowTheStagesMaximum) {
    // The optional is dereferenced on the next line, so the test has to stop here when the night
    // has no survival stage.
    ASSERT_TRUE(night->survivalAsset().has_value());
    const int32_t maxAi = night->survivalAsset()->maxAiLevel;
    // The draw is random, so the range is checked over 40 draws. The stage's maximum is exclusive:
    // a maximum of 3 allows levels 0, 1 and 2. With a maximum of 0, std::max turns the bound into
    // 1, which leaves level 0 as the one valid result.
    for (int i = 0; i < 40; ++i) {
        const int32_t level = SurvivorBrain::drawAiLevel();
        EXPECT_GE(level, 0);
        EXPECT_LT(level, std::max(maxAi, 1));
        EXPECT_LE(level, 4);
    }
}

TEST_F(BotTest, TheStartBonusIsGoldOrEnergyByTheLevelsFactor) {
    // Each row holds the level, then the gold and the energy it may bring. Level 2 has a rate of
    // 0.5 and gets 100 gold or 50 energy, which fits 200 gold or 100 energy at the full rate of
    // level 4.
    const std::vector<std::pair<int32_t, std::pair<int64_t, int64_t>>> rows{
        {0, {40, 20}}, {1, {80, 40}}, {2, {100, 50}}, {3, {160, 80}}, {4, {200, 100}}};
    // One bed per level and no free tiles. Each bot is checked in the same round that creates it,
    // before the frame run for the next bot gives it time to spend anything.
    Room* r = makeRoom(static_cast<int>(rows.size()), 0);
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& [level, bonus] = rows[i];
        PlayerBot* b = bot(r, level, i);
        // Either currency may come out, so the wallet itself tells which one was paid: positive
        // gold selects the gold column, otherwise the energy column applies. The other currency
        // must stay at 0, which rules out a bonus paid in both.
        const bool gold = b->gold > 0;
        EXPECT_EQ(gold ? b->gold : b->energy, gold ? bonus.first : bonus.second) << "level " << level;
        EXPECT_EQ(gold ? b->energy : b->gold, 0);
    }
}

// ---- buying ------------------------------------------------------------------------------------

TEST_F(BotTest, ATopLevelBotBuysWithinItsCapsAndPaysOnlyForWhatStands) {
    Room* r = makeRoom(1, 14);
    PlayerBot* b = quietBot(r, 4);
    b->gold = 100000;
    b->energy = 1000;
    const int64_t start = b->gold;
    // No frame runs between these calls, so game time stands still. The build cooldown that starts
    // with the first turret therefore cannot end within the 40 steps.
    for (int step = 0; step < 40; ++step) b->brain()->tryBuyItems();

    EXPECT_LE(b->energyTowerCount, 5);
    // Two limits apply together, the survivor's own repairStationLimit and the cap of 5, and the
    // smaller one counts.
    EXPECT_LE(b->repairStationCount, std::min(b->repairStationLimit, 5));
    EXPECT_LE(b->oreCount, 2);
    EXPECT_LE(b->mirrorCount, 1);
    for (RoomItemType single : {RoomItemType::Compass, RoomItemType::Atm, RoomItemType::Siren, RoomItemType::Torch})
        EXPECT_LE(count(*b, single), 1) << enumName(single);
    EXPECT_LE(b->turretCount, 1) << "a second turret waits for the build cooldown";
    // The upper bounds above would also hold for a bot that bought nothing, so a minimum of six
    // items is required as well.
    EXPECT_GT(b->listTile.size(), 5u);
    // An equality catches both errors: gold taken for an item that was not placed, and an item
    // placed without payment.
    EXPECT_EQ(start - b->gold, goldOfItems(*b)) << "paid exactly for the items that stand";
}

TEST_F(BotTest, ABotStopsBuyingWhenTheRoomIsFullAndPaysNothingInABrokenRoom) {
    // Two free tiles against 20 tries: the later tries meet a full room, and none of them may take
    // gold.
    Room* r = makeRoom(1, 2);
    PlayerBot* b = quietBot(r, 4);
    b->gold = 100000;
    for (int step = 0; step < 20; ++step) b->brain()->tryBuyItems();
    EXPECT_EQ(r->emptyTileCount, 0);
    EXPECT_EQ(100000 - b->gold, goldOfItems(*b));

    Room* broken = makeRoom(1, 4);
    PlayerBot* c = quietBot(broken, 4);
    c->gold = 100000;
    c->energy = 1000;
    // The room breaks after the wallet is filled and while its four tiles are still free. Neither
    // a lack of money nor a lack of space can then explain why nothing is built.
    broken->setBroken();
    for (int step = 0; step < 20; ++step) c->brain()->tryBuyItems();
    EXPECT_EQ(c->gold, 100000) << "a broken room builds nothing, so nothing is paid";
    EXPECT_TRUE(c->listTile.empty());
    EXPECT_FALSE(c->brain()->tryUpgrade(c->tileBed.get()));
    EXPECT_FALSE(c->brain()->tryUpgrade(broken->tileDoor.get()));
    EXPECT_EQ(c->gold, 100000) << "nor is an upgrade paid";
    EXPECT_EQ(c->tileBed->level, 0);
}

TEST_F(BotTest, TurretsGoNearestTheDoorAndWaitForTheirCooldowns) {
    Room* r = makeRoom(1, 4);  // free tiles along y = -1, the door at (0, 2)
    PlayerBot* b = quietBot(r, 4);
    RoomTile* nearest = nullptr;
    // Squared distances order the tiles just as real distances do, so no root is needed. The free
    // tiles share y = -1 and the door is at y = 2, so each has 9 from the y part and x decides: a
    // tile at x = 0 gives 9, one at x = 1 gives 10. On a tie the strict comparison keeps the first
    // tile found.
    float best = 1e9f;
    const engine::Vector3 doorAt = r->tileDoor->transform()->position();
    for (RoomTile* t : freeTiles(r)) {
        const engine::Vector3 p = t->transform()->position();
        const float d = (p.x - doorAt.x) * (p.x - doorAt.x) + (p.y - doorAt.y) * (p.y - doorAt.y);
        if (d < best) best = d, nearest = t;
    }
    EXPECT_EQ(b->brain()->pickTileFor(RoomItemType::Turret), nearest);

    SurvivorBrain* brain = b->brain();
    EXPECT_TRUE(brain->isBuildCooldownOver(RoomItemType::Turret)) << "the first turret needs no wait";
    // The tile has to be picked before the spawn, since a placed turret takes it out of the free
    // ones. The wallet is still empty here, so this step tests placement and the cooldown it
    // starts, not payment.
    ASSERT_TRUE(brain->spawnItem(RoomItemType::Turret, brain->pickTileFor(RoomItemType::Turret)));
    EXPECT_EQ(nearest->itemType, RoomItemType::Turret);
    EXPECT_FALSE(brain->isBuildCooldownOver(RoomItemType::Turret));
    // The cooldown belongs to turrets: placing one does not hold up a Compass.
    EXPECT_TRUE(brain->isBuildCooldownOver(RoomItemType::Compass));
    // The extra 0.1 s puts the clock clearly past the end of the cooldown, so the check does not
    // depend on rounding at the exact limit.
    seconds(brain->aiInfo.turretBuildCooldown + 0.1f);
    EXPECT_TRUE(brain->isBuildCooldownOver(RoomItemType::Turret));

    b->gold = 100000;
    // Starts the upgrade cooldown by hand at the present time. The gold was filled first, so the
    // refusal below comes from the cooldown and not from the price.
    brain->lastTurretUpgradeTime = engine::Time::time();
    EXPECT_FALSE(brain->tryUpgrade(nearest)) << "inside the upgrade cooldown";
    seconds(brain->aiInfo.turretUpgradeCooldown + 0.1f);
    const int64_t before = b->gold;
    EXPECT_TRUE(brain->tryUpgrade(nearest));
    EXPECT_EQ(nearest->level, 1);
    // The price is the one of the level reached: going from 0 to 1 costs what entry 1 of the
    // turret table says.
    EXPECT_EQ(before - b->gold, assets->listAssetTurret[1]->priceGold);
}

TEST_F(BotTest, EnergyTowerUpgradesStopAtTheLevelsCap) {
    Room* r = makeRoom(2, 2);
    PlayerBot* low = quietBot(r, 0, 0);
    PlayerBot* high = quietBot(r, 4, 1);
    for (PlayerBot* b : {low, high}) {
        b->gold = 100000;
        b->energy = 1000;
        // The free tiles are read afresh for each bot, because both share one room and the first
        // tower has already used up a tile.
        RoomTile* tile = freeTiles(r).front();
        ASSERT_TRUE(b->brain()->spawnItem(RoomItemType::EnergyTower, tile));
    }
    // The tower is the one thing each bot has placed, so the front of listTile is that tower. Gold
    // and energy are the same for both bots, which leaves the level to explain the different
    // results.
    EXPECT_FALSE(low->brain()->tryUpgrade(low->listTile.front().get())) << "level 0 never upgrades a tower";
    EXPECT_TRUE(high->brain()->tryUpgrade(high->listTile.front().get()));
    EXPECT_EQ(high->maxEnergyTowerLevel, 1);
}

// ---- props -------------------------------------------------------------------------------------

TEST_F(BotTest, ABotRepairsAWeakDoorButNeverInTheUsersRoom) {
    Room* own = makeRoom(1, 0);
    PlayerBot* b = quietBot(own, 4);
    own->door->changeHp(-600);  // 40 % left: repair, not shield
    // A single try may pass without any prop being used, so up to 30 are made. A positive repair
    // cooldown is the sign that the repair was used, and it ends the loop.
    for (int i = 0; i < 30 && b->propRepairCooldownTime <= 0.f; ++i) b->brain()->tryUseProps();
    EXPECT_GT(b->propRepairCooldownTime, 0.f);
    EXPECT_LE(b->propShieldCooldownTime, 0.f);

    Room* shared = makeRoom(2, 0);
    lieDownUser(shared, 0);
    PlayerBot* guest = quietBot(shared, 4, 1);
    // This door is hit harder than the one above, with 10 % left instead of 40 %, so a missing
    // need cannot be why the guest holds back. All 30 tries run here, as a single one would prove
    // little.
    shared->door->changeHp(-900);
    for (int i = 0; i < 30; ++i) guest->brain()->tryUseProps();
    EXPECT_LE(guest->propRepairCooldownTime, 0.f);
    EXPECT_LE(guest->propShieldCooldownTime, 0.f);
}

// ---- a minute of thinking per level ------------------------------------------------------------

// What a bot has after a minute in its own room: item counts, then bed and door levels.
std::string holdings(const Player& p) {
    // The count of singles relies on the order of RoomItemType: it takes the types from Compass up
    // to, but not including, OreCopper. Mirror is left out because it has its own figure, and
    // Torch is named separately so that it counts wherever it stands. Reordering the enum would
    // change these texts without any bot acting differently.
    int singles = 0;
    for (const auto& t : p.listTile)
        if (t && t->itemType >= RoomItemType::Compass && t->itemType != RoomItemType::Mirror &&
            (t->itemType < RoomItemType::OreCopper || t->itemType == RoomItemType::Torch))
            ++singles;
    return "towers " + std::to_string(p.energyTowerCount) + ", repair " + std::to_string(p.repairStationCount) +
           ", ores " + std::to_string(p.oreCount) + ", turrets " + std::to_string(p.turretCount) + ", singles " +
           std::to_string(singles) + ", mirrors " + std::to_string(p.mirrorCount) + ", bed " +
           std::to_string(p.tileBed->level) + ", door " + std::to_string(p.room->tileDoor->level);
}

TEST_F(BotTest, WhatEachLevelBuysInAMinuteOnAFixedSeed) {
    // Seeded before the first room and bot exist, since the five bots draw from one shared
    // sequence. One more or one fewer draw anywhere, or another order of creation, can change the
    // expected rows of several levels at once.
    engine::Random::seed(7);
    std::vector<PlayerBot*> bots;
    for (int32_t level = 0; level < 5; ++level) {
        Room* own = onTheMap(makeRoom(1, 12));  // five rooms of one night: none is alone
        PlayerBot* b = bot(own, level);
        // Added on top of the start bonus, not in place of it, so the bots still start with
        // different wallets.
        b->gold += 1500;
        b->energy += 200;
        bots.push_back(b);
    }
    nightSeconds(60.f);
    // Level 0 thinks 5 times in the minute, level 4 twenty times: the higher levels raise bed and
    // door much further; the caps hold at every level (level 0 buys no ore, only level 4 two).
    const std::vector<std::string> expected{
        "towers 1, repair 1, ores 0, turrets 1, singles 8, mirrors 1, bed 2, door 3",
        "towers 2, repair 0, ores 0, turrets 1, singles 7, mirrors 1, bed 4, door 3",
        "towers 2, repair 1, ores 1, turrets 1, singles 7, mirrors 0, bed 6, door 5",
        "towers 1, repair 0, ores 1, turrets 1, singles 8, mirrors 1, bed 6, door 5",
        "towers 2, repair 1, ores 2, turrets 1, singles 5, mirrors 1, bed 12, door 8",
    };
    // The bounds come from the level table and hold for any seed, while the text compared last
    // fits this seed alone. If just the text differs, the bots chose differently but kept within
    // their limits.
    for (int32_t level = 0; level < 5; ++level) {
        const PlayerBot& b = *bots[static_cast<size_t>(level)];
        const AiPlayInfo& row = AiPlayHelper::get(level);
        SCOPED_TRACE("level " + std::to_string(level));
        EXPECT_LE(b.energyTowerCount, row.energyTowerCap);
        EXPECT_LE(b.oreCount, row.oreCap);
        EXPECT_LE(b.repairStationCount, std::min(row.repairStationCap, b.repairStationLimit));
        // The first turret needs no wait and each further one needs a full cooldown. A cooldown of
        // 25 s, for instance, would allow 1 + int(2.4) = 3 turrets in the minute.
        EXPECT_LE(b.turretCount, 1 + static_cast<int>(60.f / row.turretBuildCooldown));
        EXPECT_GE(b.gold, 0);
        EXPECT_EQ(holdings(b), expected[static_cast<size_t>(level)]);
    }
}

// Every monster comes for a room that is alone: its survivor pays for the door before anything
// else while the door's next level is open, and plans as usual once another room holds a survivor.
TEST_F(BotTest, ALoneRoomSavesForItsDoorFirstAndASharedNightPlansAsBefore) {
    // onTheMap() skips the registration silently when there is no map, and the lone room checks
    // below would then mean nothing.
    ASSERT_NE(VessimCitadelController::gameplayMap(), nullptr);
    // The third door needs a bed of level 1, as the real doors come to need beds.
    auto third = record(roomtest::DOOR_HP[2], 100, 0);
    // Entry 2 is the door's level 2. The step from 0 to 1 stays open, while the step from 1 to 2
    // waits for a bed of level 1, so this one table row lets the test see both the saving and its
    // end.
    third->preconditionType = RoomItemType::Bed;
    third->preconditionLevel = 1;
    assets->listAssetDoor[2] = third;
    Room* own = onTheMap(makeRoom(1, 6));
    PlayerBot* b = bot(own, 4);
    // Overwrites the start bonus, so that the wallet is the same whichever currency was paid out.
    b->gold = 1000;
    b->energy = 0;
    SurvivorBrain* brain = b->brain();
    ASSERT_TRUE(brain->isLoneRoom());
    ASSERT_TRUE(brain->isDoorFirst());
    // One think interval and a small margin: enough for the bot to act once, and short enough to
    // see that act before the usual plan has changed the room.
    nightSeconds(brain->aiInfo.thinkInterval + 0.05f);
    EXPECT_EQ(own->tileDoor->level, 1) << "the door first";
    EXPECT_EQ(b->tileBed->level, 0) << "the bed was affordable but waits";
    EXPECT_EQ(freeTiles(own).size(), 6u) << "nothing built while the door went first";
    // The door now stands at 1 and its next level asks for a bed of level 1, but the bed is still
    // at 0. Saving on for the door would block the bot, so the priority has to end here.
    EXPECT_FALSE(brain->isDoorFirst()) << "the next door needs the bed: the usual plan goes on";

    // Another room with a survivor in it: the monsters may go either way.
    Room* next = onTheMap(makeRoom(1, 6));
    // A registered room counts as a second target once a survivor sleeps in it, which is why the
    // room is put on the map and then given a bot.
    quietBot(next, 0);
    EXPECT_FALSE(brain->isLoneRoom());
    next->setBroken();
    EXPECT_TRUE(brain->isLoneRoom()) << "a broken room draws no monster";
    own->setBroken();
    EXPECT_FALSE(brain->isLoneRoom()) << "nor does its own, once broken";
}

// ---- the preparation of a real night ----------------------------------------------------------

class NightPreparationTest : public vessim::test::HeadlessTest {};

// Adds up the legs from the start through the points in order; `from` is a copy that moves along.
// From (0, 0) through (3, 0) and (3, 4) the result is 3 + 4 = 7, and an empty path gives 0.
float pathLength(const std::vector<engine::Vector2>& points, engine::Vector2 from) {
    float sum = 0.f;
    for (const engine::Vector2 p : points) {
        sum += engine::Vector2::distance(from, p);
        from = p;
    }
    return sum;
}

TEST_F(NightPreparationTest, FiveBotsEachLieInTheirOwnFreeBedInTime) {
    // Content and templates are registered and the RunEntry values set before the scene loads,
    // because the night is built from them during and right after loading.
    vessim::registerGameContent();
    SurvivorTemplates::registerAll();
    RunEntry::nightPlayMode = PlayMode::Suvival;
    RunEntry::nightMapId = 1;
    RunEntry::nightMainPlayerId = 1;
    RunEntry::nightBotPlayerIds = {1, 2, 3, 4, 5};
    engine::Prefs::setInt(TutorialVessimMeta::RESOURCE_NAME, 1);  // a returning player: the first night's overlay was seen
    ASSERT_TRUE(engine::SceneManager::loadSceneNow(SceneHelper::SCENE_GAME_NIGHT));
    VessimCitadelController* night = VessimCitadelController::instance();
    ASSERT_NE(night, nullptr);
    ASSERT_FALSE(night->isRefused());
    // Waits up to 600 frames for the user's survivor and stops as soon as it exists. If it never
    // appears, the assertion below reports it.
    for (int i = 0; i < 10 * 60 && !Player::main(); ++i) frames(1);

    auto user = engine::Ref<Player>(Player::main());
    ASSERT_TRUE(user) << "the user's survivor is placed";
    auto* userMain = dynamic_cast<PlayerMain*>(user.get());
    ASSERT_NE(userMain, nullptr);
    userMain->joystickSource = std::make_shared<ScriptedJoystick>();  // the user stands still

    // What is recorded of one bot on its way to bed. A negative asleepAt means it is not asleep
    // yet; the first frame in which it sleeps fills the field, and later frames leave it alone.
    struct Watch {
        engine::Ref<PlayerBot> bot;
        float spawnedAt = 0.f;
        float walked = 0.f;  // summed lengths of the paths it was given
        std::vector<engine::Vector2> lastPath;
        float asleepAt = -1.f;
    };
    // Survivors lie down by touching a bed: without a trigger area on the bed item nobody can.
    VessimMap* map = VessimCitadelController::gameplayMap();
    ASSERT_NE(map, nullptr);
    for (const auto& room : map->listRoom)
        for (const auto& tile : room->listTileBed)
            if (!tile->item || !tile->item->getComponent<engine::Collider2D>())
                FAIL() << "the bed item of " << room->gameObject()->name() << " has no trigger area";

    std::vector<Watch> bots;
    for (const auto& p : night->listPlayer())
        if (auto* b = dynamic_cast<PlayerBot*>(p.get())) {
            Watch w;
            w.bot = engine::Ref<PlayerBot>(b);
            // The clock of a bot starts here, after the wait for the user, and the time limit
            // below is measured from this moment.
            w.spawnedAt = engine::Time::time();
            bots.push_back(std::move(w));
        }
    ASSERT_EQ(bots.size(), 5u);

    for (int frame = 0; frame < 40 * 60; ++frame) {
        frames(1);
        bool all = true;
        for (Watch& w : bots) {
            PlayerBot* b = w.bot.get();
            ASSERT_NE(b, nullptr);
            if (w.asleepAt < 0.f && b->isSleeping) w.asleepAt = engine::Time::time();
            // A path is added once, when it differs from the last one seen, and is measured from
            // where the bot stands at that moment. A path given up halfway still counts in full: a
            // route of 10 replaced after 4 by one of 8 adds up to 18, although 12 were walked. The
            // time limit thus becomes more generous with each change of route.
            if (const engine::Walker* walker = b->getComponent<engine::Walker>(); walker && w.asleepAt < 0.f) {
                if (walker->path() != w.lastPath && !walker->path().empty()) {
                    const engine::Vector3 at = b->transform()->position();
                    w.walked += pathLength(walker->path(), {at.x, at.y});
                    w.lastPath = walker->path();
                }
            }
            all = all && w.asleepAt >= 0.f;
        }
        if (all) break;
    }
    std::vector<RoomTile*> beds;
    for (const Watch& w : bots) {
        const PlayerBot* b = w.bot.get();
        const engine::Walker* walker = b->getComponent<engine::Walker>();
        ASSERT_TRUE(b->isSleeping) << b->gameObject()->name() << " found no bed; at " << b->transform()->position().x << ","
                                   << b->transform()->position().y << " path " << (walker ? walker->path().size() : 0)
                                   << " dest " << (walker ? walker->destination().x : 0) << ","
                                   << (walker ? walker->destination().y : 0) << " t " << engine::Time::time();
        // Allows 4 s before setting off, the walking time for the summed paths and 1 s to spare.
        // With 12 units of path and a speed of 3, for example, the limit would be 4 + 4 + 1 = 9 s.
        EXPECT_LE(w.asleepAt - w.spawnedAt, 4.f + w.walked / SurvivorBrain::WALK_SPEED + 1.f) << b->gameObject()->name();
        // The link has to hold in both directions: the bot knows its bed, and the bed names this
        // bot as its sleeper.
        EXPECT_EQ(b->tileBed->player.get(), b);
        beds.push_back(b->tileBed.get());
    }
    // std::unique finds equal neighbours only, so the pointers are sorted first. If it returns the
    // end, no bed occurs twice.
    std::sort(beds.begin(), beds.end());
    EXPECT_EQ(std::unique(beds.begin(), beds.end()), beds.end()) << "every bot in a bed of its own";
    EXPECT_EQ(h.exceptions(), 0);
}

}  // namespace
