// Item flights: one ready item with the default option, volleys from a pool, keeping an item where
// it landed, the start delay in unscaled time, and items destroyed on the way.
#include "Kestrum/UI/TransitionHelper.h"
#include "UifwCanvasFixture.h"

namespace {

class TransitionTest : public uifwtest::CanvasTest {
protected:
    ItemCurveTransition* item() {
        return place(ResourceTemplates::PATH_ICON_GOLD)->getComponent<ItemCurveTransition>();
    }
    // The item's own template serves as the pool's prefab, so volleys and single flights are
    // tested with the same kind of item.
    ObjectPooler* pool() {
        engine::GameObject* go = engine::createUiObject("Pool", local->canvas->gameObject());
        engine::Engine::BuildScope build;
        auto* p = go->addComponent<ObjectPooler>();
        p->prefab = std::string(ResourceTemplates::PATH_ICON_GOLD);
        p->initSize = 2;
        return p;
    }
    const engine::Vector3 from{-2, -2, 0}, to{2, 3, 0};
};

TEST_F(TransitionTest, OneItemWithTheDefaultsWaitsFliesStraightAndGoes) {
    ItemCurveTransition* flying = item();
    // The reference turns empty once the object is destroyed, so it can be tested after the
    // flight, when the plain flying pointer may no longer be used.
    engine::Ref<engine::GameObject> go(flying->gameObject());
    int landed = 0;
    TransitionHelper::doTransition(flying, from, to, nullptr, [&] { ++landed; });
    // The checks bracket the wait: at 0.03 s the item is not yet placed, and at 0.07 s it is at
    // most 0.1 away from the start.
    seconds(0.03f);
    EXPECT_NE(flying->transform()->position(), from) << "not placed before the 0.05 s wait";
    seconds(0.04f);
    EXPECT_NEAR(engine::Vector3::distance(flying->transform()->position(), from), 0.f, 0.1f);
    EXPECT_FLOAT_EQ(flying->jumpLayer->localPosition().y, 0.f) << "no jump by default";
    // This is 1.07 s after the call. The 0.05 s wait and the 1 s flight are over, but the 0.1 s
    // before destruction is not, so the landed item can still be measured.
    seconds(1.f);
    EXPECT_EQ(landed, 1);
    ASSERT_TRUE(go);
    EXPECT_NEAR(engine::Vector3::distance(go->transform()->position(), to), 0.f, 1e-4f);
    seconds(0.15f);
    EXPECT_FALSE(go) << "destroyed 0.1 s after landing";
}

TEST_F(TransitionTest, TheStartDelayIgnoresTheTimeScale) {
    ItemCurveTransition* flying = item();
    TransitionOption option;
    option.interval = 0.5f;
    option.duration = 0.2f;
    // With a negative delay the item stays after landing, so its position can be read at the end.
    option.destroyDelay = -1;
    engine::Time::setTimeScale(0);
    TransitionHelper::doTransition(flying, from, to, &option, nullptr);
    // The 0.5 s wait passes although the time scale is 0, but the flight does not advance. The
    // item is therefore still exactly at its start after 0.6 s.
    seconds(0.6f);
    EXPECT_NEAR(engine::Vector3::distance(flying->transform()->position(), from), 0.f, 1e-4f)
        << "placed by real time, then held by the time scale";
    engine::Time::setTimeScale(1);
    // Scaled time runs again, and 0.3 s is enough for the whole 0.2 s flight.
    seconds(0.3f);
    EXPECT_NEAR(engine::Vector3::distance(flying->transform()->position(), to), 0.f, 1e-4f);
}

TEST_F(TransitionTest, ANegativeDestroyDelayKeepsTheItemAndStillCompletes) {
    ItemCurveTransition* flying = item();
    engine::Ref<engine::GameObject> go(flying->gameObject());
    TransitionOption option;
    option.destroyDelay = -1;
    option.jumpHeight = 2;
    option.maxTiltAngle = 0;
    int landed = 0;
    TransitionHelper::doTransition(flying, from, to, &option, [&] { ++landed; });
    // About 0.55 s of the 1 s flight has passed, close to the top of the hop. The height is on the
    // jump layer, a local offset that is separate from the item's path.
    seconds(0.6f);
    EXPECT_GT(flying->jumpLayer->localPosition().y, 0.9f) << "the hop is up at mid-flight";
    EXPECT_FLOAT_EQ(flying->transform()->localRotationZ(), 0.f);
    seconds(2.f);
    EXPECT_EQ(landed, 1);
    ASSERT_TRUE(go);
    EXPECT_NEAR(flying->jumpLayer->localPosition().y, 0.f, 1e-4f);
}

TEST_F(TransitionTest, AVolleyCompletesOnceWhenItsLastItemLands) {
    ObjectPooler* p = pool();
    TransitionOption option;
    option.count = 3;
    option.interval = 0.2f;
    int begun = 0, landed = 0;
    option.onBegin = [&] { ++begun; };
    int spawned = 0;
    option.onItemSpawned = [&](ItemCurveTransition*) { ++spawned; };
    TransitionHelper::doTransition(p, from, to, &option, [&] { ++landed; });
    // onBegin runs inside the call itself, before any frame.
    EXPECT_EQ(begun, 1);
    seconds(0.1f);
    // The first item of a volley starts without waiting, and the others follow at 0.2 s and 0.4 s.
    // With flights of 1 s they land at 1.0, 1.2 and 1.4 s.
    EXPECT_EQ(spawned, 1);
    seconds(0.35f);
    EXPECT_EQ(spawned, 3);
    seconds(0.9f);  // 1.35 s: the first two have landed, the last lands at 1.4 s
    EXPECT_EQ(landed, 0);
    seconds(0.1f);
    EXPECT_EQ(landed, 1);
    // The extra second shows that completion is not reported again after the last landing.
    seconds(1.f);
    EXPECT_EQ(landed, 1);
}

TEST_F(TransitionTest, AVolleyOfNoneBeginsButNeverCompletes) {
    ObjectPooler* p = pool();
    TransitionOption option;
    // Completion hangs on the landing of the last item, so a count of 0 has nothing to trigger it,
    // while onBegin does not depend on the count.
    option.count = 0;
    int begun = 0, landed = 0;
    option.onBegin = [&] { ++begun; };
    TransitionHelper::doTransition(p, from, to, &option, [&] { ++landed; });
    seconds(2.f);
    EXPECT_EQ(begun, 1);
    EXPECT_EQ(landed, 0);
}

TEST_F(TransitionTest, AnItemDestroyedOnTheWayDropsItsFlight) {
    ItemCurveTransition* flying = item();
    int landed = 0;
    // The callback captures a local by reference. The same counter serves both halves of the test,
    // so it must remain 0 through the volley as well.
    TransitionHelper::doTransition(flying, from, to, nullptr, [&] { ++landed; });
    seconds(0.5f);
    engine::destroy(flying->gameObject());
    seconds(1.f);
    EXPECT_EQ(landed, 0);
    EXPECT_EQ(h.exceptions(), 0);

    // A pool destroyed before its items start: none of them flies.
    ObjectPooler* p = pool();
    TransitionOption option;
    option.count = 3;
    option.interval = 0.3f;
    int spawned = 0;
    option.onItemSpawned = [&](ItemCurveTransition*) { ++spawned; };
    TransitionHelper::doTransition(p, from, to, &option, [&] { ++landed; });
    // The first item has started by now and the others are due at 0.3 s and 0.6 s. Destroying the
    // pool cancels those two, which leaves one spawn and no completion.
    seconds(0.1f);
    engine::destroy(p->gameObject());
    seconds(2.f);
    EXPECT_EQ(spawned, 1);
    EXPECT_EQ(landed, 0);
}

}  // namespace
