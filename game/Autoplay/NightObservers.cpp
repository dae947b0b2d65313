/*
 * Polls a running night and compares its doors, monsters, survivors and holdings with what was
 * stored on the previous frame. A difference becomes a trace event, a counter in the shared report
 * or a failed invariant. The pause reading is taken first and handed to the door, monster and
 * survivor checks, where a loss during a pause is a failure. The survivor pass must come before
 * the pass over the user's holdings, because it raises the revive flag that the latter reads and
 * clears.
 */
#include "Autoplay/NightObservers.h"

#include <utility>

#include "Game/Night/Boss.h"
#include "Game/Night/Player.h"
#include "Game/Night/Room.h"
#include "Game/Night/RoomDoor.h"
#include "Game/Night/RoomTile.h"
#include "Game/Night/VessimCitadelController.h"
#include "Game/Night/VessimMap.h"
#include "Game/Night/Windows/RoomItemPurchase.h"
#include "Popup/RoomItemPricing.h"

namespace vessim {
namespace {

using Holding = NightObservers::Holding;

// Item and level are copied, so later changes to a tile do not alter the snapshot. The door is
// reached through the room, so survivors sharing a room list the same one.
std::vector<Holding> holdingsOf(const Player& survivor) {
    std::vector<Holding> now;
    auto hold = [&now](RoomTile* tile) {
        if (tile && !tile->isEmpty()) now.push_back({engine::Ref<RoomTile>(tile), tile->itemType, tile->level});
    };
    hold(survivor.tileBed.get());
    if (Room* room = survivor.room.get()) hold(room->tileDoor.get());
    for (const engine::Ref<RoomTile>& tile : survivor.listTile) hold(tile.get());
    return now;
}

// The holding of `now` that stood on the same tile as the same item before, or none.
const Holding* heldBefore(const std::vector<Holding>& then, const Holding& now) {
    // Level is left out of the match, so the caller can tell an upgrade (match at a lower level)
    // from a build (no match). The result points into `then` and must be used before that list is
    // replaced.
    for (const Holding& b : then)
        if (b.tile.get() == now.tile.get() && b.type == now.type) return &b;
    return nullptr;
}

}  // namespace

// The player calls this before it looks for a result window, so the counts are current when the
// result is recorded and keep updating through the grace time.
void NightObservers::observe(VessimCitadelController& night) {
    NightReport& r = *play_.report;
    if (play_.firstFrame < 0) play_.firstFrame = engine::Time::frameCount();
    const bool wasPaused = clock_.watch(night.isPausing(), night.elapsedTime(), r, "the night clock ran while paused");
    r.nightClock = night.elapsedTime();
    r.monstersKilled = night.killedBossCount();
    r.survivorsDead = night.killedHumanCount();

    observeDoors(night, wasPaused);
    observeMonsters(night, wasPaused);
    observeSurvivors(night, wasPaused);
    observeHoldings(night);
    observeBots(night);
}

// The bots, for the balance: the bed each lies down in, what each builds and upgrades at what
// price (the record's, after the bot's own discounts), and the gold each earns per minute of
// night clock.
void NightObservers::observeBots(VessimCitadelController& night) {
    // Entries are not removed once taken, so a bot's index names the same bot throughout the
    // trace.
    if (bots_.empty())
        for (const engine::Ref<Player>& p : night.listPlayer())
            if (p && !p->isMain()) bots_.push_back({p, p->playerInfo.id, false, {}, 0, 0});
    const auto minute = static_cast<int32_t>(night.elapsedTime() / 60.f);
    for (size_t index = 0; index < bots_.size(); ++index) {
        BotSeen& b = bots_[index];
        Player* bot = b.player.get();
        if (!bot || bot->isDestroying()) continue;
        if (bot->isSleeping && !b.inBed) {
            b.inBed = true;
            b.goldAtMinute = bot->gold;
            play_.event(night, "botBed", {{"bot", index}, {"hero", b.heroId}, {"room", NightPlayContext::roomIndex(bot->room.get())}});
        }
        std::vector<Holding> now = holdingsOf(*bot);
        for (const Holding& h : now) {
            const Holding* was = heldBefore(b.holdings, h);
            if (was && h.level <= was->level) continue;
            // A shared door goes to the room's first sleeper, not to every sleeper behind it.
            if (h.type == RoomItemType::Door && bot->room && !bot->room->listPlayer.empty() &&
                bot->room->listPlayer.front().get() != bot)
                continue;
            const bool upgrade = was != nullptr;
            const RoomItemAssetPtr record = VessimCitadelController::getItemAsset(h.type, h.level);
            // The price is worked out from the record of the level just reached, not from the
            // change in the bot's gold, which income could blur.
            const RoomItemPrice price = record ? RoomItemPurchase::computePrices(bot, h.type, *record, upgrade) : RoomItemPrice{};
            // The bed and the door each bot starts with are not bought.
            if (!upgrade && b.holdings.empty() && (h.type == RoomItemType::Bed || h.type == RoomItemType::Door)) continue;
            b.spentGold += price.gold;
            play_.event(night, upgrade ? "botUpgrade" : "botBuild",
                  {{"bot", index}, {"hero", b.heroId}, {"item", enumName(h.type)}, {"level", h.level}, {"gold", price.gold}, {"energy", price.energy}});
        }
        // Replaced after the loop, because `was` points into the old list and its emptiness marks
        // the starting bed and door.
        b.holdings = std::move(now);
    }
    if (minute <= botMinute_) return;
    botMinute_ = minute;
    for (size_t index = 0; index < bots_.size(); ++index) {
        BotSeen& b = bots_[index];
        const Player* bot = b.player.get();
        if (!bot || bot->isDestroying() || !b.inBed) continue;
        // Spending is added back to give what came in: with 100 gold at the last mark, 250 now and
        // 80 spent between, the income is 250 - 100 + 80 = 230. For a bot's first figure the mark
        // is the moment it lay down.
        play_.event(night, "botIncome", {{"bot", index}, {"hero", b.heroId}, {"minute", minute}, {"gold", bot->gold - b.goldAtMinute + b.spentGold}});
        b.goldAtMinute = bot->gold;
        b.spentGold = 0;
    }
}

void NightObservers::observeDoors(VessimCitadelController& night, bool wasPaused) {
    VessimMap* map = VessimCitadelController::gameplayMap();
    if (!map) return;
    if (doors_.size() != map->listRoom.size()) doors_.assign(map->listRoom.size(), DoorSeen{});
    for (size_t i = 0; i < map->listRoom.size(); ++i) {
        const Room* room = map->listRoom[i].get();
        const RoomDoor* door = room ? room->door.get() : nullptr;
        DoorSeen& seen = doors_[i];
        if (door) {
            const double hp = door->hp();
            if (hp < 0.0 || hp > static_cast<double>(door->maxHp())) play_.report->fail("a door's HP left [0, max]");
            // A negative stored HP means no reading yet, so the first look is not a hit. After
            // that a fall from 80 to 65 is reported, a repair from 65 to 90 is not.
            if (seen.hp >= 0.0 && hp < seen.hp) {
                if (wasPaused) play_.report->fail("a door took damage while paused");
                play_.event(night, "doorHit", {{"room", i}, {"hp", hp}, {"max", door->maxHp()}});
            }
            seen.hp = hp;
        }
        // Asked of the room and outside the door branch, so a break is noticed even when the room
        // has no door object.
        const bool broken = room && room->isBroken();
        if (broken && !seen.broken) play_.event(night, "doorBreak", {{"room", i}, {"user", room->hasMainPlayer}});
        seen.broken = broken;
    }
}

void NightObservers::observeMonsters(VessimCitadelController& night, bool wasPaused) {
    for (const engine::Ref<Boss>& ref : night.listBossAlive()) {
        Boss* boss = ref.get();
        if (!boss) continue;
        bool known = false;
        for (const MonsterSeen& m : monsters_) known = known || m.boss.get() == boss;
        if (known) continue;
        monsters_.push_back({ref, boss->bossAsset().id, boss->hp(), true, {}});
        ++play_.report->monstersSpawned;
        play_.event(night, "spawn", {{"monster", boss->bossAsset().id}, {"level", boss->level()}, {"hp", boss->hp()}});
    }
    for (MonsterSeen& m : monsters_) {
        Boss* boss = m.boss.get();
        const bool alive = boss && boss->isAlive();
        if (boss) {
            if (wasPaused && boss->hp() < m.hp) play_.report->fail("a monster took damage while paused");
            std::vector<float> cooldowns;
            for (const auto& [effect, stat] : Boss::mapEffectOnEachAttack()) cooldowns.push_back(boss->getCurrentEffectCooldown(effect));
            // The stored list is empty on a monster's first pass; the size test keeps that from
            // counting as a change.
            if (wasPaused && m.cooldowns.size() == cooldowns.size() && m.cooldowns != cooldowns)
                play_.report->fail("a monster's effect aged while paused");
            m.cooldowns = std::move(cooldowns);
            m.hp = boss->hp();
        }
        // Covers both a monster present but dead and one whose object is gone, hence the id stored
        // at spawn.
        if (m.alive && !alive) play_.event(night, "monsterDeath", {{"monster", m.id}});
        m.alive = alive;
    }
}

void NightObservers::observeSurvivors(VessimCitadelController& night, bool wasPaused) {
    // Hero and user flag are stored now so that a death can be named once the object is gone. An
    // empty list is tried again next frame.
    if (!survivorsTaken_ && !night.listPlayer().empty()) {
        survivorsTaken_ = true;
        for (const engine::Ref<Player>& p : night.listPlayer())
            if (p) survivors_.push_back({p, p->playerInfo.id, p->isMain()});
    }
    for (SurvivorSeen& s : survivors_) {
        // A dead survivor's object goes at the end of the frame: its death shows at once.
        if (s.gone || (s.player && !s.player->isDestroying())) continue;
        s.gone = true;
        if (wasPaused) play_.report->fail("a survivor died while paused");
        play_.event(night, "death", {{"hero", s.heroId}, {"user", s.isMain}});
    }
    if (const Player* user = Player::main()) {
        if (user->doorReviveCount > revives_) {
            revives_ = user->doorReviveCount;
            revivedNow_ = true;
            play_.event(night, "revive", {{"count", revives_}});
        }
    }
}

void NightObservers::observeHoldings(VessimCitadelController& night) {
    Player* user = Player::main();
    if (!user) return;
    std::vector<Holding> now = holdingsOf(*user);

    bool placed = false;
    for (const Holding& h : now) {
        const Holding* before = heldBefore(holdings_, h);
        // `holdings_` starts empty, so the user's first bed and door count as builds, unlike the
        // bots'.
        if (!before) {
            placed = true;
            ++play_.report->purchases;
            play_.event(night, "build", {{"item", enumName(h.type)}, {"level", h.level}, {"gold", user->gold}, {"energy", user->energy}});
        } else if (h.level > before->level) {
            // A revive raises the door a level for free.
            if (revivedNow_ && h.type == RoomItemType::Door) continue;
            placed = true;
            ++play_.report->purchases;
            play_.event(night, "upgrade", {{"item", enumName(h.type)}, {"level", h.level}, {"gold", user->gold}, {"energy", user->energy}});
        }
    }
    // An item swapped for another kind on its tile gives both a build and a clear; an upgrade
    // gives no clear.
    for (const Holding& b : holdings_) {
        bool still = false;
        for (const Holding& h : now) still = still || (h.tile.get() == b.tile.get() && h.type == b.type);
        if (!still && b.tile) play_.event(night, "clear", {{"item", enumName(b.type)}});
    }
    // The check runs one way: gold falling from 200 to 150 needs a placement in the same frame,
    // while a placement without a fall, such as a free item, passes.
    const bool spent = walletSeen_ && (user->gold < lastGold_ || user->energy < lastEnergy_);
    if (spent && !placed) play_.report->fail("a purchase without a placed item");
    holdings_ = std::move(now);
    // The exemption ends with this pass, so a door level bought later counts as a purchase.
    revivedNow_ = false;
    lastGold_ = user->gold;
    lastEnergy_ = user->energy;
    walletSeen_ = true;
}

}  // namespace vessim
