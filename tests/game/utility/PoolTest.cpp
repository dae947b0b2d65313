// Object pools: reuse order, growth, template changes and the inactive-flag pool.
#include <gtest/gtest.h>

#include "Kestrum/Utility/ObjectPooler.h"
#include "Kestrum/Utility/ObjectPoolerInactive.h"
#include "support/Headless.h"

namespace {

class Marker : public engine::Behaviour {};

class PoolTest : public vessim::test::HeadlessTest {
protected:
    void SetUp() override {
        for (const char* path : {"Test/Bullet", "Test/Spark"}) {
            // The path is copied into the builder, which runs long after this loop. It also
            // becomes the object's name, so a test can tell which template an object came from.
            engine::Resources::registerTemplate(path, [path](engine::GameObject* parent) {
                auto* go = engine::GameObject::create(path, parent);
                go->addComponent<Marker>();
                return go;
            });
        }
    }
    template <class P = ObjectPooler>
    P* makePool(const std::string& prefab, int size = 5, bool resetOnEnabled = true) {
        engine::Engine::BuildScope build;
        auto* p = engine::GameObject::create("pool")->addComponent<P>();
        p->prefab = prefab;
        p->initSize = size;
        // Only the inactive-flag pool has this field, so the line is compiled for that type alone
        // and the argument has no effect on a plain pool.
        if constexpr (std::is_same_v<P, ObjectPoolerInactive>) p->resetOnEnabled = resetOnEnabled;
        return p;
    }
};

TEST_F(PoolTest, HandsOutTheLastMadeFirstThenMakesNew) {
    ObjectPooler* pool = makePool("Test/Bullet");
    ASSERT_EQ(pool->transform()->childCount(), 5);
    std::vector<engine::GameObject*> made;
    for (engine::Transform* t : pool->transform()->children()) {
        EXPECT_FALSE(t->gameObject()->activeSelf());
        made.push_back(t->gameObject());
    }
    // The pool works from the end of its list, so the fifth object made comes out first and the
    // first one last.
    for (int i = 4; i >= 0; --i) EXPECT_EQ(pool->pullObject(), made[static_cast<size_t>(i)]);
    // The list is empty by now, so this pull has to make an object, and it must not be one of the
    // five already handed out.
    engine::GameObject* sixth = pool->pullObject(true);
    ASSERT_NE(sixth, nullptr);
    EXPECT_EQ(std::find(made.begin(), made.end(), sixth), made.end());
    EXPECT_TRUE(sixth->activeSelf());
    EXPECT_EQ(sixth->transform()->parent(), pool->transform());
    EXPECT_EQ(pool->pooledCount(), 0u);
}

TEST_F(PoolTest, PushThenPullReturnsTheSameObjectAndASecondPushIsIgnored) {
    // A size of 0 starts the pool empty, so the object used below is made by the first pull.
    ObjectPooler* pool = makePool("Test/Bullet", 0);
    engine::GameObject* a = pool->pullObject(true);
    auto* elsewhere = engine::GameObject::create("elsewhere");
    a->transform()->setParent(elsewhere->transform());
    a->transform()->setPosition({3, 4, 0});
    pool->pushObject(a);
    pool->pushObject(a);
    EXPECT_EQ(pool->pooledCount(), 1u);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->transform()->parent(), pool->transform());
    // Moving back under the pool keeps the world position, and the next user has to place the
    // object anew.
    EXPECT_EQ(a->transform()->position(), engine::Vector3(3, 4, 0));
    EXPECT_EQ(pool->pullObject(), a);
    // Had the second push listed the object twice, this pull would hand it to two users at once.
    EXPECT_NE(pool->pullObject(), a);
}

TEST_F(PoolTest, PlacedWhileInactiveThenActivated) {
    class PositionProbe : public engine::Behaviour {
    public:
        engine::Vector3 seenAtEnable;
        // The position is noted at the moment of activation. A pool that activated first and
        // placed afterwards would leave the starting position here and not (5, 6, 0).
        void onEnable() override { seenAtEnable = transform()->position(); }
    };
    engine::Resources::registerTemplate("Test/Probe", [](engine::GameObject* parent) {
        auto* go = engine::GameObject::create("probe", parent);
        go->addComponent<PositionProbe>();
        return go;
    });
    ObjectPooler* pool = makePool("Test/Probe", 1);
    auto* probe = pool->pullCastedObjectNSetPosition<PositionProbe>({5, 6, 0}, true);
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->seenAtEnable, engine::Vector3(5, 6, 0));
    EXPECT_EQ(pool->pullCastedObject<PoolTest>(false), nullptr);  // no such component: none
}

TEST_F(PoolTest, ATemplateChangeRefillsAndKeepsObjectsInUse) {
    ObjectPooler* pool = makePool("Test/Bullet", 3);
    engine::GameObject* inUse = pool->pullObject(true);
    pool->setPrefab("Test/Spark");
    // The refill is checked after a frame has run. The three pooled objects then come from the new
    // template, and the one in use is neither destroyed nor replaced.
    frames(1);
    EXPECT_EQ(pool->pooledCount(), 3u);
    for (const auto& r : pool->pooled()) EXPECT_EQ(r->name(), "Test/Spark");
    ASSERT_TRUE(engine::Ref<engine::GameObject>(inUse));
    pool->pushObject(inUse);
    // An object of the old template is still taken back, which makes 3 + 1, and being last in the
    // list it is the next one out.
    EXPECT_EQ(pool->pooledCount(), 4u);
    EXPECT_EQ(pool->pullObject(), inUse);

    pool->setPrefab("");
    frames(1);
    EXPECT_EQ(pool->pooledCount(), 0u);
    EXPECT_EQ(pool->pullObject(), nullptr);  // nothing to make from: none, and said so
    EXPECT_TRUE(h.logged("no template"));
}

TEST_F(PoolTest, InactivePoolHandsOutTheEarliestInactive) {
    auto* pool = makePool<ObjectPoolerInactive>("Test/Bullet", 2);
    // A pull without activation changes nothing that this pool looks at, so the same object is
    // handed out until somebody activates it.
    engine::GameObject* first = pool->pullObject(false);
    EXPECT_EQ(pool->pullObject(false), first);  // still inactive: the same again
    EXPECT_EQ(pool->pullObject(), first);       // the plain pull activates
    EXPECT_TRUE(first->activeSelf());
    engine::GameObject* second = pool->pullObject(true);
    engine::GameObject* third = pool->pullObject(true);  // all busy: a new one, listed
    EXPECT_NE(third, second);
    // The busy objects stay in the list and are counted, unlike in the plain pool, where a pulled
    // object leaves it.
    EXPECT_EQ(pool->pooledCount(), 3u);
    pool->pushObject(second);
    pool->pushObject(second);  // already inactive: nothing changes
    EXPECT_EQ(second->transform()->parent(), pool->transform());
    // The first and third objects are still active, so the second is the earliest one free.
    EXPECT_EQ(pool->pullObject(true), second);
}

TEST_F(PoolTest, ReEnablingTheInactivePoolFreesEverythingUnlessTold) {
    auto* resetting = makePool<ObjectPoolerInactive>("Test/Bullet", 2, true);
    auto* keeping = makePool<ObjectPoolerInactive>("Test/Bullet", 2, false);
    engine::GameObject* a = resetting->pullObject(true);
    engine::GameObject* b = keeping->pullObject(true);
    for (auto* p : {static_cast<ObjectPooler*>(resetting), static_cast<ObjectPooler*>(keeping)}) {
        // Switching the pool off and on runs its enable step again, which is where the two
        // settings differ.
        p->gameObject()->setActive(false);
        p->gameObject()->setActive(true);
    }
    // This object was never pushed back, yet the pool switches it off and so makes it available
    // again.
    EXPECT_FALSE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf());
}

}  // namespace
