// The user's survivor: steering by a direction source (speed, animation, run sound, facing), the
// airdrop rule on purchases, the free airdrop at the bed with the view turning to dragging, and the
// airdrop window paying by bed level.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/Night/JoystickSources.h"
#include "Game/Night/SurvivorTemplates.h"
#include "Kestrum/Utility/DragReceiver.h"
#include "Meta/Airdrop.h"
#include "Popup/PopupAirdrop.h"
#include "Popup/PopupClaimReward.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/night/RoomFixture.h"

namespace {

class PlayerMainTest : public roomtest::RoomFixture {
protected:
    // The templates are registered before any test body runs, because survivors, crates and
    // windows are built from them, spawnUser() by its prefab path for one.
    void SetUp() override {
        RoomFixture::SetUp();
        SurvivorTemplates::registerAll();
        Airdrop::registerTemplate();
        PopupAirdrop::registerTemplate();
        PopupClaimReward::registerTemplate();
    }

    // Returns null after a failed expectation when there is no prefab path. The source is handed
    // over before the first frame runs, so the survivor is steered by it from the start.
    PlayerMain* spawnUser(engine::Vector3 at, std::shared_ptr<IJoystick> source) {
        const auto path = ResourceLoader::getMainPlayerPrefab(1);
        EXPECT_TRUE(path.has_value());
        if (!path) return nullptr;
        auto* p = engine::Resources::instantiate(*path, at)->getComponent<PlayerMain>();
        p->joystickSource = std::move(source);
        frames(1);
        return p;
    }

    // Destroys at once and not at the end of the frame, so that Airdrop::instance() can be tested
    // for a new crate straight afterwards. Does nothing when there is no crate.
    static void dropAirdrop() {
        if (Airdrop* crate = Airdrop::instance()) engine::destroyImmediate(crate->gameObject());
    }
};

TEST_F(PlayerMainTest, SteeringSetsSpeedAnimationRunSoundAndFacing) {
    auto stick = std::make_shared<ScriptedJoystick>();
    PlayerMain* p = spawnUser({0.f, -6.f, 0.f}, stick);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Player::main(), p);

    stick->hold({1.f, 0.f});
    frames(3);
    // A direction of length 1 times the speed of 2.5.
    EXPECT_FLOAT_EQ(p->rb->velocity().x, 2.5f);
    EXPECT_FLOAT_EQ(p->rb->velocity().y, 0.f);
    EXPECT_EQ(p->animationState, Player::AnimationState::Idle) << "one zero component starts no run animation";
    EXPECT_FALSE(p->runSound);
    EXPECT_EQ(p->faceDirection, FaceDirection::Right);

    // This direction has length 0.5. Normalised it is (-0.6, 0.8), and times 2.5 it gives (-1.5,
    // 2.0): a stick pushed halfway moves the survivor at full speed.
    stick->hold({-0.3f, 0.4f});
    frames(30);
    EXPECT_NEAR(p->rb->velocity().x, -1.5f, 1e-4f) << "normalised, then times 2.5";
    EXPECT_NEAR(p->rb->velocity().y, 2.0f, 1e-4f);
    EXPECT_EQ(p->animationState, Player::AnimationState::Run);
    EXPECT_EQ(p->faceDirection, FaceDirection::Left);
    EXPECT_FLOAT_EQ(p->flip->localScale().x, -1.f);

    // Letting go has to bring the velocity to zero, not merely end the animation.
    stick->release();
    frames(2);
    EXPECT_FLOAT_EQ(p->rb->velocity().x, 0.f);
    EXPECT_FLOAT_EQ(p->rb->velocity().y, 0.f);
    EXPECT_EQ(p->animationState, Player::AnimationState::Idle);
    EXPECT_FALSE(p->runSound);
}

TEST_F(PlayerMainTest, WalkingIntoABedGivesTheFreeAirdropAndTurnsTheViewToDragging) {
    auto* drag = engine::GameObject::create("Drag")->addComponent<DragReceiver>();
    // Starts inactive, so that finding it active later proves that lying down switched it on.
    drag->gameObject()->setActive(false);
    night->dragReceiver = drag;
    Room* r = makeRoom(1, 2);
    RoomTile* bedTile = r->listTileBed[0].get();
    // The survivor reaches the bed through a physics contact, so the bed item is given a trigger
    // for it to walk into.
    auto* c = bedTile->item->gameObject()->addComponent<engine::CircleCollider2D>();
    c->setRadius(0.3f);
    c->setIsTrigger(true);

    const engine::Vector3 bed = bedTile->transform()->position();
    const engine::Vector3 start{bed.x, bed.y - 5.f, 0.f};
    // Straight up for 5 units at 2.5 units a second, a little longer to be sure.
    auto stick = std::make_shared<ScriptedJoystick>(std::vector<ScriptedJoystick::Step>{{2.4f, {0.f, 1.f}}});
    // The script holds the stick for 2.4 s, enough for 6 units, while contact comes after 4.4. At
    // 1.5 s only 3.75 units are covered, so the survivor must still be up; at 2.5 s it must be
    // lying down.
    PlayerMain* p = spawnUser(start, stick);
    seconds(1.5f);
    EXPECT_FALSE(p->isSleeping) << "4.4 units to the bed's edge take 1.76 s";
    seconds(1.f);
    ASSERT_TRUE(p->isSleeping) << "the survivor walked into the bed";
    EXPECT_EQ(p->tileBed.get(), bedTile);
    EXPECT_TRUE(r->hasMainPlayer);
    EXPECT_TRUE(drag->gameObject()->activeSelf()) << "the view turned to dragging";
    EXPECT_FALSE(p->runSound);

    Airdrop* crate = Airdrop::instance();
    ASSERT_NE(crate, nullptr) << "the free airdrop";
    EXPECT_TRUE(crate->willGetFree);
    // Fixes the reward to gold, so that the payment checked below is a known amount.
    crate->setData(AirdropKind::IngameGold, true);
    crate->onClick();
    frames(2);
    PopupAirdrop* window = nullptr;
    for (int i = 0; i < global->canvasTransform->childCount() && !window; ++i)
        window = global->canvasTransform->getChild(i)->gameObject()->getComponent<PopupAirdrop>();
    ASSERT_NE(window, nullptr);
    seconds(0.5f);
    // Only the difference is checked, which leaves out gold the survivor already holds, such as
    // income from the bed.
    const int64_t before = p->gold;
    engine::GameObject* receive = part(window, "NodeButtonReceive/ButtonReceive");
    ASSERT_NE(receive, nullptr);
    EXPECT_TRUE(receive->activeInHierarchy()) << "a free airdrop shows the free button";
    EXPECT_FALSE(part(window, "NodeButtonReceive/ButtonReceiveAd")->activeSelf());
    // The tap may close and destroy the window. The reference can be tested afterwards, where the
    // raw pointer might dangle.
    const engine::Ref<PopupAirdrop> open(window);
    tap(receive);
    if (open) open->onClickButtonReceive();  // a second tap while it closes
    seconds(0.5f);
    EXPECT_EQ(p->gold - before, 200) << "bed level 0 pays 200 gold, once";
    EXPECT_EQ(p->claimedAirdropCount, 1);
}

// The balance and the amount go to the energy wallet when energy is set and to the gold wallet
// otherwise.
struct AirdropCase {
    const char* name;
    int64_t balance;
    int64_t amount;  // signed: prices are negative
    bool energy;
    int32_t claimed;
    int32_t bedLevel;
    bool spawns;
};

// The share has to be strictly above nine tenths: 950 of 1000 is 0.95 and spawns, 900 of 1000 is
// exactly 0.9 and does not. The other rows stand on both sides of two limits: four earlier claims
// and bed level 8 still pass, five claims or level 9 do not.
TEST_F(PlayerMainTest, APurchaseOfMoreThanNinetyPercentSpawnsAnAirdrop) {
    const std::vector<AirdropCase> cases{
        {"gold 950 of 1000", 1000, -950, false, 0, 0, true},
        {"gold 900 of 1000", 1000, -900, false, 0, 0, false},
        {"a gain", 1000, 5000, false, 0, 0, false},
        {"energy 950 of 1000", 1000, -950, true, 0, 0, true},
        {"energy 900 of 1000", 1000, -900, true, 0, 0, false},
        {"four claims", 1000, -950, false, 4, 0, true},
        {"five claims", 1000, -950, false, 5, 0, false},
        {"bed level 8", 1000, -950, false, 0, 8, true},
        {"bed level 9", 1000, -950, false, 0, 9, false},
    };
    // One bed for each case, since each case puts a new survivor to bed, and no free tiles.
    Room* r = makeRoom(static_cast<int>(cases.size()), 0);
    for (size_t i = 0; i < cases.size(); ++i) {
        const AirdropCase& c = cases[i];
        SCOPED_TRACE(c.name);
        // A crate left by the case before would make the check below true whatever this purchase
        // did.
        dropAirdrop();
        PlayerMain* p = lieDown<PlayerMain>(r, i, {}, "User");
        p->claimedAirdropCount = c.claimed;
        p->tileBed->level = c.bedLevel;
        if (c.energy) {
            p->energy = c.balance;
            p->updateEnergy(static_cast<int32_t>(c.amount));
        } else {
            p->gold = c.balance;
            p->updateGold(c.amount);
        }
        EXPECT_EQ(Airdrop::instance() != nullptr, c.spawns);
        EXPECT_EQ(c.energy ? p->energy : p->gold, c.balance + c.amount) << "the wallet changes either way";
    }
}

TEST_F(PlayerMainTest, AirdropsComeAtLeastFiveSecondsApartAndTheCombinedUpdateChecksGoldOnly) {
    PlayerMain* p = lieDownUser(room);
    p->gold = 1000;
    p->energy = 10;
    // Takes 10 of 1000 gold, one percent, but 10 of 10 energy.
    p->updateGoldEnergy(-10, -10);
    EXPECT_EQ(Airdrop::instance(), nullptr) << "all the energy, little gold: the combined update looks at gold";
    // The gold stands at 990 now, so 980 is about 99 percent of it and passes the limit.
    p->updateGoldEnergy(-980, 0);
    ASSERT_NE(Airdrop::instance(), nullptr);
    // Removes the crate but not the memory of when it came, so the next purchase still falls
    // inside the five seconds.
    dropAirdrop();
    p->gold = 1000;
    p->updateGold(-999);
    EXPECT_EQ(Airdrop::instance(), nullptr) << "the last one came just now";
    seconds(5.1f);
    // The earlier purchase went through and left almost nothing, so the wallet is filled again to
    // make 999 a large share once more.
    p->gold = 1000;
    p->updateGold(-999);
    EXPECT_NE(Airdrop::instance(), nullptr);
}

TEST_F(PlayerMainTest, AirdropAmountsByBedLevel) {
    // The rows take both edges of each band: levels 0 to 3, 4 and 5, 6 and 7, and 8 upwards. The
    // energy is half the gold throughout.
    const std::vector<std::tuple<int32_t, int32_t, int32_t>> rows{
        {0, 200, 100}, {3, 200, 100}, {4, 320, 160}, {5, 320, 160},
        {6, 640, 320}, {7, 640, 320}, {8, 1280, 640}, {20, 1280, 640},
    };
    for (const auto& [level, gold, energy] : rows) {
        EXPECT_EQ(PopupAirdrop::goldByBedLevel(level), gold) << "level " << level;
        EXPECT_EQ(PopupAirdrop::energyByBedLevel(level), energy) << "level " << level;
    }
}

TEST_F(PlayerMainTest, ATurretAirdropIsBuiltOnAnEmptyTileOfTheRoom) {
    // One bed and a single free tile, so the first build fills the room and the second finds no
    // place.
    Room* r = makeRoom(1, 1);
    PlayerMain* p = lieDownUser(r);
    p->buildTurretOnRandomTile(1);
    EXPECT_EQ(p->turretCount, 1);
    EXPECT_TRUE(freeTiles(r).empty());
    p->buildTurretOnRandomTile(1);
    EXPECT_EQ(p->turretCount, 1) << "no empty tile: nothing";
}

}  // namespace
