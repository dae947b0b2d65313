// The reaper night as the night scene builds it: the user's monster on a recovery spot at level 1,
// the free camera through the preparation, the first (ad) card offer, then the stick; experience
// and level-ups with their card picks (queued, and closed at once when nothing may be offered);
// the two ends, each opened once; the card chains; and the reaper HUD (level, bar, monster list).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "../ui/WindowRequests.h"
#include "App/GameContent.h"
#include "App/ModeScenes.h"
#include "Game/Night/BossInteractionCover.h"
#include "Game/Night/BossMain.h"
#include "Game/Night/Hud/ILvBossShortcut.h"
#include "Game/Night/Hud/UiButtonMainBossSkill.h"
#include "Game/Night/Hud/UiDirectorReaperLevel.h"
#include "Game/Night/JoystickSources.h"
#include "Game/Night/Player.h"
#include "Game/Night/PlayerMain.h"
#include "Game/Night/Room.h"
#include "Game/Night/RoomBed.h"
#include "Game/Night/RoomDoor.h"
#include "Game/Night/RoomTile.h"
#include "Game/Night/TutorialVessimMeta.h"
#include "Game/Night/VessimCitadelController.h"
#include "Game/Night/VessimMap.h"
#include "Helper/AnalyticsLog.h"
#include "Helper/LocalizationHelper.h"
#include "Helper/BossHelper.h"
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/EventListener.h"
#include "Kestrum/Utility/GameEvent.h"
#include "Kestrum/Utility/SceneHelper.h"
#include "Kestrum/Utility/SessionRecorder.h"
#include "Kestrum/Utility/SoundManager.h"
#include "Game/Night/Windows/PopupReaperBuff.h"
#include "Game/Night/Windows/PopupReaperLose.h"
#include "Game/Night/Windows/PopupReaperWin.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/Prefs.h"
#include "engine/path/Walker.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/RenderBackend.h"
#include "engine/ui/Joystick.h"
#include "support/Headless.h"

namespace {

// Plays whole nights headless and reads the outcome from the windows, the HUD and the session
// record. SetUp places what must outlive a scene load, loadReaper sets the run's mode and monster
// and loads the night, and pastPreparation answers the first offer and waits for the stick. Tests
// then act on the monster directly with experience, damage and kills, and run frames so that
// windows and HUD can follow. The helpers here look up open windows anew at each call. RunEntry
// has to be filled before the load, and a scripted stick is put in place before the preparation
// ends.
template <class W>
std::vector<W*> live() {
    std::vector<W*> open;
    // Without a canvas there can be no window, so the answer is an empty list and not a failure.
    engine::Transform* canvas = CanvasGlobal::instanceTransform();
    if (!canvas) return open;
    // A closed window can still hang under the canvas while it is being destroyed; it counts as
    // gone, and so does a hidden one.
    for (W* w : canvas->gameObject()->getComponentsInChildren<W>())
        if (!w->gameObject()->isDestroying() && w->gameObject()->activeInHierarchy()) open.push_back(w);
    return open;
}
// Gives null when none is open and the first one found when there are several, so tests that care
// about the number use live().
template <class W>
W* liveOne() {
    const auto open = live<W>();
    return open.empty() ? nullptr : open.front();
}

// Hears experience events from its construction to the end of its scope; a test creates it late to
// leave out earlier gains. It is registered by address, so the destructor must take it off the
// list again.
class XpHeard : public EventListener<OnReaperXpUpdatedEvent> {
public:
    XpHeard() { EventManager::AddListener<OnReaperXpUpdatedEvent>(this); }
    ~XpHeard() override { EventManager::RemoveListener<OnReaperXpUpdatedEvent>(this); }
    void OnEvent(OnReaperXpUpdatedEvent e) override { amounts.push_back(e.amount); }
    std::vector<int32_t> amounts;
};

// Fills in the type and leaves the other fields at their defaults, which is enough for giving a
// card by its kind.
ReaperBuffAsset card(ReaperBuffType type) {
    ReaperBuffAsset a;
    a.buffType = type;
    return a;
}

// Holds one night at a time. The tests reach the scene through the controller and the steered
// monster, and the result of the run through the session.
class ReaperNightTest : public vessim::test::HeadlessTest {
protected:
    void SetUp() override {
        vessim::registerGameContent();
        vessim::registerNightScene();  // the real night, whatever a stand-in of another suite put there
        engine::Prefs::setInt(TutorialVessimMeta::RESOURCE_NAME, 1);  // a returning player: the first night's overlay was seen
        // live() searches under this canvas, so it has to be there before a window opens.
        windowtest::placeGlobalCanvas();
        engine::GameObject* s = engine::GameObject::create("Session");
        session = s->addComponent<SessionRecorder>();
        // The scene load would otherwise destroy the session, and the tests read its result
        // through a plain pointer afterwards.
        engine::dontDestroyOnLoad(s);
        engine::dontDestroyOnLoad(SoundManager::build(nullptr));
        engine::Audio::useRecordingBackend();
        RunEntry::nightMapId = 1;
        // Three hunted survivors: the win needs three kills, and the test without bots clears this
        // list before it loads.
        RunEntry::nightBotPlayerIds = {1, 2, 3};
        // Records of an earlier test could otherwise be taken for this night's run-start record.
        AnalyticsLog::clearRecent();
    }

    // The mode and the monster's id are set first because the scene is built during the load. The
    // checks are EXPECTs, since an ASSERT cannot be used in a function that returns a value.
    VessimCitadelController* loadReaper() {
        RunEntry::nightPlayMode = PlayMode::Reaper;
        RunEntry::nightMainPlayerId = BossHelper::currentBossId();
        EXPECT_TRUE(engine::SceneManager::loadSceneNow(SceneHelper::SCENE_GAME_NIGHT));
        night = VessimCitadelController::instance();
        EXPECT_NE(night, nullptr);
        frames(2);
        return night;
    }
    // Null when there is no main monster or it is of another class, so callers check it before
    // use.
    static BossMain* steered() { return dynamic_cast<BossMain*>(Boss::main()); }

    // The limit is in seconds at 60 frames each, so 3 allows 180 frames. The condition is tested
    // before each frame and once after the last; one that already holds costs no frame.
    bool runUntil(const std::function<bool()>& done, float limit) {
        for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
            if (done()) return true;
            frames(1);
        }
        return done();
    }
    // The monster moved to the recovery spot farthest from every door: a test that counts its
    // experience keeps it from hitting a door beside the spot it happened to start on.
    static void standClearOfDoors(BossMain* boss) {
        const VessimMap* map = VessimCitadelController::gameplayMap();
        engine::Vector3 best{};
        // Below any real distance, so the first spot that exists is accepted.
        float bestGap = -1.f;
        for (const engine::Ref<engine::Transform>& spot : map->listHpRecoverySpot) {
            if (!spot) continue;
            // Starts huge and shrinks to the distance of the nearest door; on a map without doors
            // it stays huge and the first spot wins.
            float gap = 1e9f;
            for (const engine::Ref<Room>& room : map->listRoom)
                if (room && room->tileDoor) {
                    const engine::Vector3 d = room->tileDoor->transform()->position(), p = spot->position();
                    gap = std::min(gap, std::hypot(d.x - p.x, d.y - p.y));
                }
            // Keeps the largest of these nearest-door distances: of spots with 2 and 5 the one
            // with 5 is taken, and on a tie the earlier one.
            if (gap > bestGap) {
                bestGap = gap;
                best = spot->position();
            }
        }
        boss->rb->setPosition({best.x, best.y});
    }
    // The initial offer answered by its decline button, then the preparation run out.
    void pastPreparation() {
        // Moved before the wait, so that it does not stand at a door when the stick is handed
        // over.
        standClearOfDoors(steered());
        ASSERT_TRUE(runUntil([] { return liveOne<PopupReaperBuff>() != nullptr; }, 3.f));
        liveOne<PopupReaperBuff>()->onClickButtonNo();
        // The limit of 30 s leaves room beyond the 24 s of the preparation.
        ASSERT_TRUE(runUntil([] { return steered() && steered()->isSteering(); }, 30.f));
        seconds(0.5f);
        // A failed ASSERT in here ends this helper but not the test that called it; the test runs
        // on with the failure recorded.
        ASSERT_EQ(liveOne<PopupReaperBuff>(), nullptr);
    }
    // Every card of the monster taken: none is left to offer.
    static void claimEveryCard(BossMain* boss) {
        // The loop runs over a copy, because giving a card takes it off the monster's unclaimed
        // list.
        const std::vector<ReaperBuffAsset> all = boss->listUnclaimedBuff();
        for (const ReaperBuffAsset& c : all) boss->giveReaperBuff(c);
    }

    SessionRecorder* session = nullptr;
    // Set by loadReaper, or by a test that loads the scene itself; null until then.
    VessimCitadelController* night = nullptr;
};

// ---- the start ---------------------------------------------------------------------------------

TEST_F(ReaperNightTest, TheMonsterStartsOnASpotAtLevelOneWithTheCameraFreeAndTakesTheStickAfter24Seconds) {
    // Follows one start in order of time: the state after two frames, the offer after about one
    // second, the decline, and the stick at the end of the preparation.
    loadReaper();
    BossMain* boss = steered();
    ASSERT_NE(boss, nullptr);
    const int32_t id = RunEntry::nightMainPlayerId;
    EXPECT_EQ(boss->bossAsset().id, id);
    EXPECT_EQ(boss->level(), 1);
    EXPECT_EQ(boss->xpProgress(), 0);
    EXPECT_EQ(boss->xpLevelUp(), BossHelper::getXpOfLevel(1));
    EXPECT_FALSE(boss->listUnclaimedBuff().empty()) << "the night's cards are on offer";
    const engine::Vector3 at = boss->transform()->position();
    const auto& spots = VessimCitadelController::gameplayMap()->listHpRecoverySpot;
    // The position is compared with each spot to within 0.001 in x and y; the depth is left out.
    EXPECT_TRUE(std::any_of(spots.begin(), spots.end(), [at](const engine::Ref<engine::Transform>& s) {
        return s && std::abs(s->position().x - at.x) < 1e-3f && std::abs(s->position().y - at.y) < 1e-3f;
    })) << "on a recovery spot";
    ASSERT_EQ(night->mapBossCounter().count(id), 1u);
    EXPECT_EQ(night->mapBossCounter().at(id).count, 1);
    EXPECT_EQ(Player::main(), nullptr) << "no survivor of the user's";
    EXPECT_EQ(night->listPlayer().size(), 3u) << "the hunted bots only";
    // The two frames that loadReaper ran have not taken anything off the countdown yet.
    EXPECT_FLOAT_EQ(night->prepairationTime(), 24.f);
    ASSERT_TRUE(night->joystick);
    EXPECT_FALSE(night->joystick->gameObject()->activeSelf()) << "the camera is dragged during the preparation";

    // The run-start record names the monster in the player's words, not a hero of the same id
    // and not the name's term key.
    const SoulReaperAsset* asset = BossHelper::getBossAsset(id);
    ASSERT_NE(asset, nullptr);
    const std::string shown = LocalizationHelper::getLocalizedText(asset->displayName);
    EXPECT_NE(shown, asset->displayName) << "the term has a text";
    bool named = false;
    // Looks for records with three values whose first mentions the reaper; the flag catches the
    // case where none matches, in which the loop would check nothing and pass.
    for (const AnalyticsLog::Record& r : AnalyticsLog::recent())
        if (r.values.size() == 3 && r.values[0].find("Reaper") != std::string::npos) {
            EXPECT_EQ(r.values[2], shown);
            named = true;
        }
    EXPECT_TRUE(named);

    // One second in, the first card offer: every card for an ad, the decline button shown.
    seconds(0.8f);
    // Two frames and 0.8 s make about 0.83 s, still short of the second; the wait below then
    // allows another half second.
    EXPECT_EQ(liveOne<PopupReaperBuff>(), nullptr);
    ASSERT_TRUE(runUntil([] { return liveOne<PopupReaperBuff>() != nullptr; }, 0.5f));
    PopupReaperBuff* offer = liveOne<PopupReaperBuff>();
    EXPECT_TRUE(offer->isInitial());
    EXPECT_FALSE(offer->nodeRibbon_ButtonNo->isPositive());
    for (const auto& c : offer->listItem) {
        ASSERT_TRUE(c && c->buffAsset);
        EXPECT_TRUE(c->isAdItem);
        EXPECT_TRUE(c->iconAd->activeSelf());
    }
    // The back key must not close the offer, which is still there for the decline button on the
    // next line.
    EXPECT_FALSE(offer->onBackPress());
    offer->onClickButtonNo();
    seconds(1.f);
    EXPECT_EQ(liveOne<PopupReaperBuff>(), nullptr);
    EXPECT_TRUE(boss->listClaimedBuff().empty()) << "declined: no card";

    EXPECT_FALSE(boss->isSteering());
    // Some 2 s of the preparation have passed by now, so a limit of 24 s is enough.
    ASSERT_TRUE(runUntil([boss] { return boss->isSteering(); }, 24.f));
    EXPECT_LE(night->prepairationTime(), 0.f);
    EXPECT_TRUE(night->joystick->gameObject()->activeSelf());
}

TEST_F(ReaperNightTest, TheStickRunsTheMonsterDiagonallyAndAlongOneAxisItMovesAndTurnsButStaysIdle) {
    loadReaper();
    BossMain* boss = steered();
    auto stick = std::make_shared<ScriptedJoystick>();
    // Replaced before the preparation ends, so that the monster follows the script from its first
    // steered frame; the shared pointer lets the test move the stick afterwards.
    boss->joystickSource = stick;
    pastPreparation();
    ASSERT_EQ(boss->animationState(), Boss::AnimationState::Idle);

    stick->hold({0.7f, 0.7f});
    frames(2);
    EXPECT_EQ(boss->animationState(), Boss::AnimationState::Run);
    const engine::Vector2 v = boss->rb->velocity();
    // The pull of (0.7, 0.7) has a length of about 0.99, yet the speed is the full movement speed:
    // the stick gives the direction and not a share of the speed.
    EXPECT_NEAR(std::sqrt(v.x * v.x + v.y * v.y), boss->stat().movementSpeed, 1e-3) << "a full pull, whatever its length";

    stick->release();
    frames(2);
    EXPECT_EQ(boss->animationState(), Boss::AnimationState::Idle);

    stick->hold({-1.f, 0.f});
    frames(2);
    EXPECT_EQ(boss->faceDirection(), 0) << "left";
    stick->hold({1.f, 0.f});
    // Taken before any frame has run with the stick to the right, so the growth measured below
    // comes from that push alone.
    const float x = boss->transform()->position().x;
    frames(20);
    EXPECT_EQ(boss->animationState(), Boss::AnimationState::Idle) << "along one axis the animation is left as it was";
    EXPECT_EQ(boss->faceDirection(), 1);
    EXPECT_GT(boss->transform()->position().x, x);
}

// The real start can leave the monster within reach of a door before anyone has taken that room:
// the touch began while the room was empty, so no new one comes when a survivor lies down inside.
TEST_F(ReaperNightTest, AMonsterAgainstTheDoorOfARoomThatFillsAfterwardsHitsItOnceItHasTheStick) {
    loadReaper();
    BossMain* boss = steered();
    boss->joystickSource = std::make_shared<ScriptedJoystick>();  // never pushed: it stays where it is
    // A bot on its way to a bed, and that bed's room.
    Player* bot = nullptr;
    Room* room = nullptr;
    // The condition also does the finding: on success it leaves the bot and its room in the
    // variables outside. A bot without a path is passed over, and one whose destination lies
    // within 0.5 of a bed is taken as heading for that bed.
    ASSERT_TRUE(runUntil([&] {
        for (const engine::Ref<Player>& p : night->listPlayer()) {
            const auto* walker = p ? p->getComponent<engine::Walker>() : nullptr;
            if (!walker || walker->path().empty()) continue;
            const engine::Vector2 to = walker->destination();
            // A room that is null gives an empty bed list, so the inner loop needs no check of its
            // own.
            for (const engine::Ref<Room>& r : VessimCitadelController::gameplayMap()->listRoom)
                for (const engine::Ref<RoomTile>& bed : r ? r->listTileBed : std::vector<engine::Ref<RoomTile>>{})
                    if (bed && std::hypot(bed->transform()->position().x - to.x, bed->transform()->position().y - to.y) < 0.5f) {
                        bot = p.get();
                        room = r.get();
                        return true;
                    }
        }
        return false;
    }, 5.f));
    ASSERT_TRUE(room->tileDoor && room->door);
    const engine::Vector3 d = room->tileDoor->transform()->position(), c = room->transform()->position();
    // Dividing by the distance gives a unit vector from the room's middle to its door, which
    // points out of the room.
    const float len = std::hypot(d.x - c.x, d.y - c.y);
    const float ox = (d.x - c.x) / len, oy = (d.y - c.y) / len;
    // Once the bot is through the doorway (a survivor that touches the monster dies), the monster
    // stands against the door from outside, as a player stops there with the stick.
    const engine::Ref<Player> walking(bot);
    // The reference turns null if the bot is destroyed, which a plain pointer would not show; the
    // wait then runs out and the test fails cleanly.
    ASSERT_TRUE(runUntil([&] {
        if (!walking) return false;
        const engine::Vector3 p = walking->transform()->position();
        // The bot's offset from the door, measured along the outward direction: with outward (1,
        // 0) and the door at x 10, a bot at x 9.3 gives -0.7 and is through.
        return (p.x - d.x) * ox + (p.y - d.y) * oy < -0.6f;
    }, 20.f));
    // The case depends on this order: the monster has to touch the door while the room still
    // counts as empty.
    ASSERT_FALSE(room->hasPlayer) << "the bot is still on its way to the bed";
    // One unit outside the door along the same direction.
    boss->rb->setPosition({d.x + ox, d.y + oy});
    frames(2);
    EXPECT_EQ(boss->targetRoom(), nullptr) << "an empty room's door is not worth a hit";

    // The room's turrets shoot at it meanwhile: kept whole, so that they cannot end the night first.
    const auto whole = [boss] { boss->updateHp(boss->stat().maxHp); };
    // The condition heals the monster before it looks, so its health is restored before each frame
    // of the wait.
    ASSERT_TRUE(runUntil([&] { whole(); return room->hasPlayer; }, 10.f));
    ASSERT_TRUE(runUntil([] { return liveOne<PopupReaperBuff>() != nullptr; }, 3.f));
    // The offer is answered by hand here, because pastPreparation would move the monster away from
    // the door.
    liveOne<PopupReaperBuff>()->onClickButtonNo();
    ASSERT_TRUE(runUntil([&] { whole(); return boss->isSteering(); }, 30.f));
    EXPECT_EQ(room->door->hp(), static_cast<double>(room->door->maxHp())) << "nothing before the stick";
    // Created once the monster has the stick, so the amounts it hears can only come from hits
    // after that.
    XpHeard heard;

    // The condition is never true, so this simply runs 3 s while keeping the monster healthy; the
    // result is not needed.
    runUntil([&] { whole(); return false; }, 3.f);
    EXPECT_EQ(boss->targetRoom(), room);
    EXPECT_LT(room->door->hp(), static_cast<double>(room->door->maxHp()));
    EXPECT_FALSE(heard.amounts.empty()) << "each hit is worth experience";
}

// It starts on a recovery spot, healed at once; hurt while it still stands there (the map's spot
// beside a door is under that room's turrets), it heals again without stepping off and on.
TEST_F(ReaperNightTest, AMonsterHurtWhileStandingOnItsSpotHealsThereAgain) {
    loadReaper();
    BossMain* boss = steered();
    boss->joystickSource = std::make_shared<ScriptedJoystick>();
    standClearOfDoors(boss);
    // Lets the healing of the start finish, so that the first hit meets a monster at rest on its
    // spot.
    seconds(2.f);
    ASSERT_EQ(boss->hpRate(), 1.f);
    // Each hit falls on a monster healed to full, so they leave 50% and 70% and neither kills.
    for (const float share : {0.5f, 0.3f}) {
        boss->takeDamage(share * boss->stat().maxHp);
        const float hurt = boss->hpRate();
        ASSERT_LT(hurt, 1.f);
        ASSERT_TRUE(boss->isAlive());
        seconds(1.5f);
        EXPECT_GT(boss->hpRate(), hurt) << "healing on the spot after a hit of " << share;
        // Full health is needed before the next round, both for its share and to prove that
        // healing can start a second time.
        ASSERT_TRUE(runUntil([boss] { return boss->hpRate() >= 1.f; }, 6.f));
        seconds(2.f);  // done healing: the next hit starts it again
    }
}

// ---- experience and the card picks ---------------------------------------------------------------

TEST_F(ReaperNightTest, ExperienceLevelsOnceACallKeepsTheSurplusAndQueuesThePicksBehindTheOpenOne) {
    // Traces three gains. 8 of 10 is no level; 17 more make 25, which pays 10 for level 2 and
    // leaves 15; 100 more make 115, which pays 22 for level 3 and leaves 93.
    loadReaper();
    BossMain* boss = steered();
    pastPreparation();
    XpHeard heard;
    ASSERT_EQ(boss->xpLevelUp(), 10);

    boss->gainXp(8);
    // The gain is followed by a frame before the windows are counted, so that a pick had the
    // chance to open.
    frames(1);
    EXPECT_EQ(boss->level(), 1);
    EXPECT_EQ(boss->xpProgress(), 8);
    EXPECT_EQ(liveOne<PopupReaperBuff>(), nullptr);

    boss->gainXp(17);
    frames(1);
    EXPECT_EQ(boss->level(), 2);
    EXPECT_EQ(boss->xpProgress(), 15);
    EXPECT_EQ(boss->xpLevelUp(), BossHelper::getXpOfLevel(2));
    ASSERT_EQ(live<PopupReaperBuff>().size(), 1u);
    PopupReaperBuff* pick = liveOne<PopupReaperBuff>();
    EXPECT_FALSE(pick->isInitial());
    EXPECT_TRUE(pick->nodeRibbon_ButtonNo->isPositive()) << "a level-up pick has the ribbon, no decline";
    pick->onClickButtonNo();
    frames(1);
    EXPECT_EQ(liveOne<PopupReaperBuff>(), pick) << "nor does its decline action work";

    // A second level while the pick is open: one level only, the surplus kept, its pick queued.
    boss->gainXp(100);
    frames(1);
    EXPECT_EQ(boss->level(), 3);
    EXPECT_EQ(boss->xpProgress(), 15 + 100 - 22);
    // The pick on screen is not part of this count; it holds those that still wait behind it.
    EXPECT_EQ(boss->pendingPicks(), 1);
    EXPECT_EQ(live<PopupReaperBuff>().size(), 1u);

    ILvReaperBuff* first = pick->listItem.front().get();
    ASSERT_TRUE(first && first->buffAsset);
    EXPECT_FALSE(first->isAdItem);
    // Copied before the taps, because the window and its entries go away once a card is taken.
    const ReaperBuffType taken = first->buffAsset->buffType;
    first->onClick();
    first->onClick();  // a second tap while it closes
    // Waits for a window other than the first, which shows that the queued pick opened after the
    // close without further experience.
    ASSERT_TRUE(runUntil([pick] { return liveOne<PopupReaperBuff>() && liveOne<PopupReaperBuff>() != pick; }, 2.f));
    // Two taps, one card: the second must not grant the card again.
    ASSERT_EQ(boss->listClaimedBuff().size(), 1u);
    EXPECT_EQ(boss->listClaimedBuff().front().buffType, taken);
    EXPECT_EQ(boss->pendingPicks(), 0);
    EXPECT_FALSE(liveOne<PopupReaperBuff>()->isInitial());
    // The events carry what each call gained and not what was left over after the level.
    EXPECT_EQ(heard.amounts, (std::vector<int32_t>{8, 17, 100}));
}

TEST_F(ReaperNightTest, WithNoCardToOfferEachLevelUpPickClosesAtOnceAndTheQueueGoesOn) {
    loadReaper();
    BossMain* boss = steered();
    pastPreparation();
    // Level-up picks draw from the unclaimed cards, so with all of them claimed the candidate list
    // is empty.
    claimEveryCard(boss);
    ASSERT_TRUE(PopupReaperBuff::listCandidates().empty());

    // Each call reads the threshold of the level just reached and pays it exactly, so three calls
    // give three levels, from 1 to 4, with nothing left over and three picks due.
    boss->gainXp(boss->xpLevelUp());
    boss->gainXp(boss->xpLevelUp());
    boss->gainXp(boss->xpLevelUp());
    EXPECT_EQ(boss->level(), 4);
    // Time for the picks to open and close one after another.
    seconds(2.f);
    EXPECT_EQ(liveOne<PopupReaperBuff>(), nullptr) << "nothing stays open";
    EXPECT_EQ(boss->pendingPicks(), 0);
}

TEST_F(ReaperNightTest, FewerAllowedCardsThanEntriesLeaveTheRestEmptyAndATapOnThemGivesNothing) {
    loadReaper();
    BossMain* boss = steered();
    pastPreparation();
    const std::vector<ReaperBuffAsset> all = boss->listUnclaimedBuff();
    // Looks for a plain bonus card to leave as the last one, so that no skill card has to be
    // claimed before it may be offered.
    const auto kept = std::find_if(all.begin(), all.end(), [](const ReaperBuffAsset& c) {
        return c.buffType == ReaperBuffType::AtkDmg5 || c.buffType == ReaperBuffType::Hp5;
    });
    ASSERT_NE(kept, all.end());
    for (const ReaperBuffAsset& c : all)
        if (c.buffType != kept->buffType) boss->giveReaperBuff(c);
    // Guards the setup: with more than one candidate the empty entries expected below would be
    // filled.
    ASSERT_EQ(PopupReaperBuff::listCandidates().size(), 1u);
    const size_t claimed = boss->listClaimedBuff().size();

    boss->gainXp(boss->xpLevelUp());
    frames(2);
    PopupReaperBuff* pick = liveOne<PopupReaperBuff>();
    ASSERT_NE(pick, nullptr);
    ASSERT_EQ(pick->listItem.size(), 3u);
    ASSERT_TRUE(pick->listItem[0]->buffAsset);
    EXPECT_EQ(pick->listItem[0]->buffAsset->buffType, kept->buffType);
    EXPECT_FALSE(pick->listItem[1]->buffAsset);
    EXPECT_FALSE(pick->listItem[2]->buffAsset);
    // A tap on an entry without a card must neither close the pick nor give anything; the window
    // then still accepts the real card.
    pick->listItem[2]->onClick();
    seconds(0.5f);
    EXPECT_EQ(liveOne<PopupReaperBuff>(), pick);
    EXPECT_EQ(boss->listClaimedBuff().size(), claimed);
    pick->listItem[0]->onClick();
    seconds(0.5f);
    EXPECT_EQ(liveOne<PopupReaperBuff>(), nullptr);
    EXPECT_EQ(boss->listClaimedBuff().size(), claimed + 1);
}

// The first half checks what a kill pays, the second walks both skill chains from nothing to their
// last card.
TEST_F(ReaperNightTest, AKillIsWorth15To19AndTheCardsOfASkillComeOneStepAtATime) {
    loadReaper();
    BossMain* boss = steered();
    pastPreparation();
    ASSERT_FALSE(night->listPlayer().empty());
    // The plain pointer serves for both calls because no frame runs between them.
    Player* victim = night->listPlayer().front().get();
    boss->killPlayer(victim);
    boss->killPlayer(victim);  // already on its way out: no second kill, no experience
    EXPECT_EQ(night->killedHumanCount(), 1);
    EXPECT_EQ(boss->level(), 2) << "10 needed";
    // A kill pays 15 to 19 and level 2 costs 10 of it, which leaves 5 to 9. A second payment would
    // push the progress past 9.
    EXPECT_GE(boss->xpProgress(), 5);
    EXPECT_LE(boss->xpProgress(), 9);
    frames(1);

    using T = ReaperBuffType;
    for (const auto& [skill, up1, up2] :
         {std::tuple{T::Shock, T::ShockUp1, T::ShockUp2}, std::tuple{T::Frenzy, T::FrenzyUp1, T::FrenzyUp2}}) {
        const T chain[] = {skill, up1, up2};
        // At level 0 only the skill itself may be offered, at 1 only its first upgrade, at 2 only
        // the second, and at 3 none of the chain. The card is given after the checks, and none at
        // 3, where the chain is used up.
        for (int32_t level = 0; level <= 3; ++level) {
            EXPECT_EQ(VessimCitadelController::isReaperBuffPassPrecondition(skill), level == 0) << enumName(skill) << level;
            EXPECT_EQ(VessimCitadelController::isReaperBuffPassPrecondition(up1), level == 1) << enumName(skill) << level;
            EXPECT_EQ(VessimCitadelController::isReaperBuffPassPrecondition(up2), level == 2) << enumName(skill) << level;
            if (level < 3) boss->giveReaperBuff(card(chain[level]));
        }
    }
    EXPECT_EQ(boss->shockLevel(), 3);
    EXPECT_EQ(boss->frenzyLevel(), 3);
    // Cards outside the two chains pass the check with both chains complete.
    for (const T other : {T::Corrosion, T::AtkDmg5, T::Rebirth, T::Syringe})
        EXPECT_TRUE(VessimCitadelController::isReaperBuffPassPrecondition(other)) << enumName(other);
}

// ---- the two ends -------------------------------------------------------------------------------

TEST_F(ReaperNightTest, TheMonstersDeathLosesOnceClosesTheOpenPickAndLaterDeathsWinNothing) {
    loadReaper();
    BossMain* boss = steered();
    pastPreparation();
    // Exactly one level, so that a pick is open when the monster dies.
    boss->gainXp(boss->xpLevelUp());
    frames(1);
    ASSERT_NE(liveOne<PopupReaperBuff>(), nullptr);

    // A hundred times the full health kills for certain; the second blow in the same frame must
    // not open another window or end the game again.
    boss->takeDamage(boss->stat().maxHp * 100.0);
    boss->takeDamage(boss->stat().maxHp * 100.0);
    seconds(1.f);
    EXPECT_EQ(live<PopupReaperLose>().size(), 1u);
    EXPECT_EQ(liveOne<PopupReaperBuff>(), nullptr) << "the death closed the pick";
    EXPECT_TRUE(boss->listClaimedBuff().empty()) << "without a card";
    EXPECT_EQ(night->gameState(), GameStateVessim::Ended);
    EXPECT_EQ(session->lastGameResult(), GameResult::Lose);

    // The hunted dying afterwards (a trap, a late blow) change nothing.
    const std::vector<engine::Ref<Player>> bots = night->listPlayer();
    for (const engine::Ref<Player>& p : bots)
        if (p) night->onPlayerDie(p.get());
    seconds(1.f);
    // The kill count still rises after the end; the result, the windows and the number of finished
    // games stay as they were.
    EXPECT_EQ(night->killedHumanCount(), 3);
    EXPECT_TRUE(live<PopupReaperWin>().empty());
    EXPECT_EQ(live<PopupReaperLose>().size(), 1u);
    EXPECT_EQ(session->completedGameCount(), 1);
}

TEST_F(ReaperNightTest, TheLastHuntedSurvivorWinsOnceAndTheMonstersDeathAfterwardsLosesNothing) {
    loadReaper();
    BossMain* boss = steered();
    pastPreparation();
    const std::vector<engine::Ref<Player>> bots = night->listPlayer();
    ASSERT_EQ(bots.size(), 3u);
    // All three die within one frame, and the win must still open once.
    for (const engine::Ref<Player>& p : bots) boss->killPlayer(p.get());
    frames(1);
    EXPECT_EQ(live<PopupReaperWin>().size(), 1u);
    EXPECT_FLOAT_EQ(night->getCompletePercent(), 1.f);
    EXPECT_EQ(session->lastGameResult(), GameResult::Win);

    // The reverse order of the test before: the win came first, so this death must leave the
    // result and the count of games alone.
    boss->takeDamage(boss->stat().maxHp * 100.0);
    seconds(1.f);
    EXPECT_TRUE(live<PopupReaperLose>().empty());
    EXPECT_EQ(live<PopupReaperWin>().size(), 1u);
    EXPECT_EQ(session->lastGameResult(), GameResult::Win);
    EXPECT_EQ(session->completedGameCount(), 1);
}

TEST_F(ReaperNightTest, WithNoBotsTheShareIsItsFloorNotADivisionByZero) {
    // Cleared before the load, because the night takes its bots from this list while it is built.
    RunEntry::nightBotPlayerIds.clear();
    loadReaper();
    // No hunted survivors would make the share 0 out of 0; the floor of 0.05 is returned instead.
    EXPECT_FLOAT_EQ(night->getCompletePercent(), 0.05f);
    EXPECT_TRUE(night->listPlayer().empty());
}

// ---- the HUD ----------------------------------------------------------------------------------

TEST_F(ReaperNightTest, TheLevelBarChangesTwoSecondsAfterTheSeedsAndTheMonsterListCountsTheSteeredMonster) {
    loadReaper();
    BossMain* boss = steered();
    engine::GameObject* levelGo = engine::GameObject::find("ReaperLevel");
    ASSERT_NE(levelGo, nullptr);
    auto* level = levelGo->getComponent<UiDirectorReaperLevel>();
    ASSERT_NE(level, nullptr);
    pastPreparation();
    EXPECT_EQ(level->textLevel->text(), "Lv.1");
    EXPECT_EQ(level->textProgress->text(), "0/10");

    // The list item was made by the spawn that came before the monster's record; it fills in once
    // the record is there.
    ILvBossShortcut* item = nullptr;
    // Keeps the last item found; the null check below covers a list without any.
    for (ILvBossShortcut* i : engine::GameObject::find("BossShortcut")->getComponentsInChildren<ILvBossShortcut>()) item = i;
    ASSERT_NE(item, nullptr);
    // Living over total: the steered monster counts as one of one, and its death turns the text
    // into 0/1.
    EXPECT_EQ(item->textCount->text(), "1/1");
    EXPECT_EQ(item->textCount->color(), item->aliveColor);

    // 12 points against a threshold of 10 give level 2 with 2 left, which the bar shows as 2/22
    // once the seeds have landed.
    boss->gainXp(12);
    frames(2);
    int seeds = 0;
    // Adds 1 for each visible seed. The pool object shares the name's beginning, and seeds lying
    // unused in it are inactive, so both are left out.
    for (engine::Transform* t : levelGo->getComponentsInChildren<engine::Transform>())
        seeds += t->gameObject()->name().rfind("BloodSeed", 0) == 0 && t->gameObject()->name() != "BloodSeedPool" && t->gameObject()->activeInHierarchy();
    EXPECT_EQ(seeds, 12) << "one seed a point";
    // With the two frames above this is about 1.83 s, just short of the two seconds; the 0.4 s
    // that follow go past them.
    seconds(1.8f);
    EXPECT_EQ(level->textLevel->text(), "Lv.1") << "the numbers wait for the seeds";
    seconds(0.4f);
    EXPECT_EQ(level->textLevel->text(), "Lv.2");
    EXPECT_EQ(level->textProgress->text(), "2/22");
    seconds(0.5f);
    // The bar needs this extra half second to settle at 2/22, about 0.09.
    EXPECT_NEAR(level->sliderProgress->value(), 2.f / 22.f, 1e-3) << "down to the new share, not through full";

    boss->takeDamage(boss->stat().maxHp * 100.0);
    frames(2);
    EXPECT_EQ(item->textCount->text(), "0/1");
    EXPECT_EQ(item->textCount->color(), item->deathColor);
}

TEST_F(ReaperNightTest, ASkillButtonWakesWithItsCardAndATapWhileCoolingDoesNothing) {
    loadReaper();
    BossMain* boss = steered();
    pastPreparation();
    UiButtonMainBossSkill* frenzy = nullptr;
    // The buttons share one class, so the right one is told by its skill effect.
    for (UiButtonMainBossSkill* b : engine::GameObject::find("NightHud")->getComponentsInChildren<UiButtonMainBossSkill>())
        if (b->skillEffect == BossSkillEffect::Frenzy) frenzy = b;
    ASSERT_NE(frenzy, nullptr);
    EXPECT_FALSE(frenzy->buttonActivation->activeSelf());
    // A tap before the card is taken must not start a cooldown, or the skill would arrive already
    // cooling.
    frenzy->onClick();
    EXPECT_FLOAT_EQ(frenzy->cooldownFill->fillAmount(), 0.f) << "no skill yet";

    boss->giveReaperBuff(card(ReaperBuffType::Frenzy));
    frames(1);
    EXPECT_TRUE(frenzy->buttonActivation->activeSelf());
    ASSERT_TRUE(boss->canUseSkillEffect(BossSkillEffect::Frenzy));
    frenzy->onClick();
    frames(1);
    // The fill starts full and drains, so a single frame after the use it is still close to 1.
    EXPECT_GT(frenzy->cooldownFill->fillAmount(), 0.95f);
    seconds(2.f);
    const float cooling = frenzy->cooldownFill->fillAmount();
    EXPECT_LT(cooling, 1.f);
    frenzy->onClick();
    frames(1);
    // A tap that restarted the cooldown would bring the fill back to nearly 1, above the value
    // read before it.
    EXPECT_LE(frenzy->cooldownFill->fillAmount(), cooling) << "the fill is not restarted";
}

// ---- the covers of the user's room (the other nights) ---------------------------------------------

TEST_F(ReaperNightTest, TheHitCoverStaysUpUntilTheLastMonsterLeavesTheUsersRoomAndOtherRoomsChangeNothing) {
    // Sets the run by hand, since loadReaper would make it a reaper night, in which the user has
    // no room.
    RunEntry::nightPlayMode = PlayMode::Suvival;
    RunEntry::nightMainPlayerId = 5;
    ASSERT_TRUE(engine::SceneManager::loadSceneNow(SceneHelper::SCENE_GAME_NIGHT));
    night = VessimCitadelController::instance();
    frames(2);
    // Replaced by a function that does nothing, so that the events below come from the test alone.
    night->spawnCheck = [] {};
    engine::GameObject* go = engine::GameObject::find("BossInteractionCover");
    ASSERT_NE(go, nullptr);
    auto* cover = go->getComponent<BossInteractionCover>();
    // The state at rest: the dark cover is opaque and the hit cover is transparent, though its
    // object stays active.
    EXPECT_FLOAT_EQ(cover->coverDark->color().a, 1.f);
    EXPECT_FLOAT_EQ(cover->coverHit->color().a, 0.f);
    EXPECT_TRUE(cover->coverHit->gameObject()->activeSelf());

    auto* user = dynamic_cast<PlayerMain*>(Player::main());
    ASSERT_NE(user, nullptr);
    Room* other = nullptr;
    // Puts the user into the first free bed. The loops have no break; the test for the user's room
    // stops further beds from being taken once one is reached.
    for (const engine::Ref<Room>& room : VessimCitadelController::gameplayMap()->listRoom)
        for (const auto& tile : room ? room->listTileBed : std::vector<engine::Ref<RoomTile>>{})
            if (auto* bed = tile ? dynamic_cast<RoomBed*>(tile->item.get()) : nullptr; bed && !bed->player && !user->room)
                user->onReachBed(bed);
    ASSERT_TRUE(user->room);
    for (const engine::Ref<Room>& room : VessimCitadelController::gameplayMap()->listRoom)
        if (room && room.get() != user->room.get()) other = room.get();
    ASSERT_NE(other, nullptr);
    const engine::Ref<Room> mine = user->room;

    // The number is how many monsters are at the room after the event: 1 and 2 as they arrive,
    // then 1 and 0 as they leave.
    OnBossInteractRoomEvent::trigger(BossInteraction::Attack, 2, engine::Ref<Room>(other));
    seconds(1.f);
    EXPECT_FLOAT_EQ(cover->coverHit->color().a, 0.f) << "another room";
    OnBossInteractRoomEvent::trigger(BossInteraction::Attack, 1, mine);
    seconds(0.15f);
    // At 0.15 s the delay of 0.2 s has not passed; half a second more covers the rest of it and
    // the fade.
    EXPECT_LT(cover->coverHit->color().a, 0.1f) << "the hit cover waits 0.2 s";
    seconds(0.5f);
    EXPECT_FLOAT_EQ(cover->coverHit->color().a, 1.f);
    EXPECT_FLOAT_EQ(cover->coverDark->color().a, 0.f);
    OnBossInteractRoomEvent::trigger(BossInteraction::Attack, 2, mine);
    // A departure that leaves one monster behind must not lower the cover; only the later event
    // with 0 does.
    OnBossInteractRoomEvent::trigger(BossInteraction::Leave, 1, mine);
    seconds(1.f);
    EXPECT_FLOAT_EQ(cover->coverHit->color().a, 1.f) << "one monster still at the door";
    OnBossInteractRoomEvent::trigger(BossInteraction::Leave, 0, mine);
    seconds(1.f);
    EXPECT_FLOAT_EQ(cover->coverHit->color().a, 0.f);
    EXPECT_FLOAT_EQ(cover->coverDark->color().a, 1.f);
}

// ---- pictures ----------------------------------------------------------------------------------

// Drawn offscreen: the initial offer over the night, then the HUD with a level-up pick open. Set
// VESSIM_SHOT_DIR to keep them for a look.
TEST_F(ReaperNightTest, TheHudAndTheCardPicksAreDrawn) {
    const char* dir = std::getenv("VESSIM_SHOT_DIR");
    // An unset variable and an empty one both lead to the test's temporary directory.
    const std::filesystem::path shots = dir && *dir ? std::filesystem::path(dir) : std::filesystem::path(::testing::TempDir());
    loadReaper();
    BossMain* boss = steered();
    ASSERT_TRUE(runUntil([] { return liveOne<PopupReaperBuff>() != nullptr; }, 3.f));
    seconds(0.5f);
    ASSERT_EQ(engine::render::runScreenshot(shots / "reaper-initial-pick.png", 2), 0);
    // A size above 1000 bytes catches a file that was created but holds no real picture.
    EXPECT_GT(std::filesystem::file_size(shots / "reaper-initial-pick.png"), 1000u);
    liveOne<PopupReaperBuff>()->onClickButtonNo();
    // Still in the preparation: every frame is drawn from here on, so the picture comes soon.
    boss->giveReaperBuff(card(ReaperBuffType::Frenzy));
    // 10 + 4 points from level 1 give level 2 with 4 left over, so the bar is partly filled in the
    // picture and a pick is open.
    boss->gainXp(boss->xpLevelUp() + 4);
    // Longer than the two seconds for which the numbers wait, so the picture shows the new level.
    seconds(2.5f);
    ASSERT_NE(liveOne<PopupReaperBuff>(), nullptr);
    ASSERT_EQ(engine::render::runScreenshot(shots / "reaper-level-up.png", 2), 0);
    EXPECT_GT(std::filesystem::file_size(shots / "reaper-level-up.png"), 1000u);
}

}  // namespace
