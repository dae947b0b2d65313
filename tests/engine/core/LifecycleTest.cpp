/*
 * Checks when objects and behaviours are woken, enabled, started, updated and torn down, and in
 * what order. The probe behaviours append "id.event" strings to one shared log, and a test
 * compares that log, or counts in it, with the sequence it expects. Some callbacks run inside the
 * call that causes them, such as addComponent or setActive, while others need frames() or
 * seconds() to move the engine on. Because the log is shared, the fixture empties it before each
 * test, and take() empties it again between the steps of a test. The later tests destroy objects
 * from inside their own callbacks, where teardown can re-enter itself.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "support/Headless.h"

using namespace engine;

namespace {
std::vector<std::string> g_log;

// The id leads each entry, so several probes can share one log and still be told apart. Derived
// probes call the Probe version of a callback first, so their own event is logged ahead of
// whatever their side effect causes.
class Probe : public Behaviour {
public:
    std::string id;
    explicit Probe(std::string i = "p") : id(std::move(i)) {}
    void awake() override { g_log.push_back(id + ".awake"); }
    void onEnable() override { g_log.push_back(id + ".enable"); }
    void start() override { g_log.push_back(id + ".start"); }
    void update() override { g_log.push_back(id + ".update"); }
    void onDisable() override { g_log.push_back(id + ".disable"); }
    void onDestroy() override { g_log.push_back(id + ".destroy"); }
};

// Creates another probe during its own start.
class Spawner : public Probe {
public:
    using Probe::Probe;
    void start() override {
        // Logged before the child is made, so "b.start" comes ahead of "spawned.awake", which
        // addComponent logs on the next line.
        Probe::start();
        GameObject::create("child")->addComponent<Probe>("spawned");
    }
};

class SelfDestroyInAwake : public Probe {
public:
    using Probe::Probe;
    void awake() override {
        Probe::awake();
        // Only a request: the object still exists when awake returns, and its "destroy" entry
        // comes later, when the frame carries the request out.
        destroy(gameObject());
    }
};

class Thrower : public Behaviour {
public:
    int updates = 0;
    void update() override {
        // Counted before the throw, so the count includes calls that never return normally.
        ++updates;
        throw std::runtime_error("boom");
    }
};

// The per-frame callbacks, overridden in the ways a game class does it.
struct Ticker : Behaviour {
    std::string id;
    explicit Ticker(std::string i) : id(std::move(i)) {}
};
struct UpdateOnly : Ticker {
    using Ticker::Ticker;
    void update() override { g_log.push_back(id + ".update"); }
};
struct LateOnly : Ticker {
    using Ticker::Ticker;
    void lateUpdate() override { g_log.push_back(id + ".late"); }
};
struct FixedAndLate : Ticker {
    using Ticker::Ticker;
    void fixedUpdate() override { g_log.push_back(id + ".fixed"); }
    void lateUpdate() override { g_log.push_back(id + ".late"); }
};
struct InheritsUpdate : UpdateOnly {  // the override is its base's
    using UpdateOnly::UpdateOnly;
};
class PrivateUpdate : public Ticker {
public:
    using Ticker::Ticker;

private:
    void update() override { g_log.push_back(id + ".update"); }
};

// These are checked at compile time, so a wrong set of callback flags stops the build rather than
// failing a run.
static_assert(Behaviour::handlesOf<Behaviour>() == 0);
static_assert(Behaviour::handlesOf<UpdateOnly>() == Behaviour::HandlesUpdate);
static_assert(Behaviour::handlesOf<InheritsUpdate>() == Behaviour::HandlesUpdate);
// The override is private and cannot be named from outside the class, yet its flag must be set.
// The & asks for that one flag only, where the neighbouring checks compare the whole set.
static_assert(Behaviour::handlesOf<PrivateUpdate>() & Behaviour::HandlesUpdate);
static_assert(Behaviour::handlesOf<FixedAndLate>() == (Behaviour::HandlesFixedUpdate | Behaviour::HandlesLateUpdate));

// An interface behind a behaviour, at a distance from the object's start.
struct Named {
    virtual ~Named() = default;
    virtual std::string label() const = 0;
};
// Behaviour is the first base and Named the second, so a Named pointer to this object differs from
// its Behaviour pointer. A lookup that returned the component's address unadjusted would give a
// wrong Named pointer.
struct NamedProbe : Behaviour, Named {
    std::string label() const override { return "named"; }
};
struct OtherNamed : Transform, Named {  // not a behaviour at all
    std::string label() const override { return "other"; }
};

class LifecycleTest : public vessim::test::HeadlessTest {
protected:
    // The log is a global and outlives a test; entries left by one test would otherwise stand at
    // the front of the next one's comparison.
    void SetUp() override { g_log.clear(); }
    // Hands over the log and empties it, so the next comparison covers only what happened since
    // this call. Tests also call it and drop the result to discard the entries of their
    // preparation.
    std::vector<std::string> take() {
        auto out = g_log;
        g_log.clear();
        return out;
    }
};
}  // namespace

TEST_F(LifecycleTest, AwakeAndEnableAtOnceStartBeforeFirstUpdateInCreationOrder) {
    auto* a = GameObject::create("a");
    a->addComponent<Probe>("a");
    GameObject::create("b")->addComponent<Spawner>("b");
    // No frame has run yet, so these four entries were all made inside the addComponent calls.
    EXPECT_EQ(take(), (std::vector<std::string>{"a.awake", "a.enable", "b.awake", "b.enable"}));
    frames(1);
    // The object created during b's start starts in the same frame, before any update.
    EXPECT_EQ(take(), (std::vector<std::string>{"a.start", "b.start", "spawned.awake", "spawned.enable",
                                                "spawned.start", "a.update", "b.update", "spawned.update"}));
}

TEST_F(LifecycleTest, InactiveObjectAwakesWhenFirstActivatedAndParentsGovernChildren) {
    auto* parent = GameObject::create("parent");
    parent->setActive(false);
    auto* child = GameObject::create("child", parent);
    child->addComponent<Probe>("c");
    frames(1);
    // The child's own flag is on, but its inactive parent holds back even awake, and a passing
    // frame does not change that.
    EXPECT_TRUE(take().empty());
    parent->setActive(true);
    EXPECT_EQ(take(), (std::vector<std::string>{"c.awake", "c.enable"}));
    parent->setActive(false);
    EXPECT_EQ(take(), (std::vector<std::string>{"c.disable"}));
    // The child is already inactive through its parent, so turning off its own flag logs nothing
    // here; the flag counts once the parent is shown again.
    child->setActive(false);
    parent->setActive(true);
    EXPECT_TRUE(take().empty());  // still off by its own flag
    child->setActive(true);
    // Enable alone: awake ran at the first activation and is not repeated.
    EXPECT_EQ(take(), (std::vector<std::string>{"c.enable"}));
}

TEST_F(LifecycleTest, BuildDefersAwakeUntilAuthoredFieldsAreSet) {
    struct Reader : Behaviour {
        int field = 0;
        // Starts at -1 so that a failure tells its cause: -1 means awake never ran, 0 means it ran
        // before the field was set.
        int seenInAwake = -1;
        void awake() override { seenInAwake = field; }
    };
    Reader* r = nullptr;
    {
        // The inner block matters: awake waits until the scope ends at the closing brace. Without
        // the scope it would run inside addComponent, before field becomes 7.
        Engine::BuildScope build;
        r = GameObject::create("r")->addComponent<Reader>();
        r->field = 7;
    }
    EXPECT_EQ(r->seenInAwake, 7);
}

TEST_F(LifecycleTest, DestroyIsDeferredToFrameEndAndStopsFurtherUpdates) {
    auto* go = GameObject::create("d");
    auto* p = go->addComponent<Probe>("d");
    Ref<Probe> ref(p);
    frames(1);
    take();
    destroy(go);
    EXPECT_TRUE(ref);  // still there until the frame ends
    EXPECT_TRUE(go->isDestroying());
    frames(1);
    // The frame that carries out the destroy has no "d.update" in it: a doomed object is left out
    // of the update pass, then disabled and destroyed.
    EXPECT_EQ(take(), (std::vector<std::string>{"d.disable", "d.destroy"}));
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyImmediateEmptiesRefsAtOnce) {
    auto* go = GameObject::create("d");
    Ref<GameObject> ref(go);
    // The transform is never passed to destroyImmediate, so its empty Ref shows that the
    // components go with their object.
    Ref<Transform> tref(go->transform());
    destroyImmediate(go);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(tref);
}

TEST_F(LifecycleTest, SelfDestroyInAwakeNeverStartsOrUpdates) {
    GameObject::create("s")->addComponent<SelfDestroyInAwake>("s");
    // One frame is enough to carry out the destroy; the second would show any late start or
    // update.
    frames(2);
    // A destroy requested in awake skips onEnable as well: the object never runs.
    EXPECT_EQ(take(), (std::vector<std::string>{"s.awake", "s.destroy"}));
}

TEST_F(LifecycleTest, DelayedDestroyFollowsScaledTime) {
    auto* go = GameObject::create("t");
    Ref<GameObject> ref(go);
    destroy(go, 0.5f);
    seconds(0.4f);
    EXPECT_TRUE(ref);
    // With 0.4 of the 0.5 seconds used up, a second at scale 0 must add nothing. At scale 1 again,
    // 0.2 more brings the total to 0.6, past the delay.
    Time::setTimeScale(0);
    seconds(1.f);
    EXPECT_TRUE(ref);
    Time::setTimeScale(1);
    seconds(0.2f);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyingAParentDestroysChildrenAndDetaches) {
    auto* parent = GameObject::create("parent");
    auto* child = GameObject::create("child", parent);
    auto* other = GameObject::create("other");
    child->addComponent<Probe>("c");
    Ref<GameObject> c(child);
    // Only the parent is named here; the child's empty Ref after the frame shows that the branch
    // below goes too.
    destroy(parent);
    frames(1);
    EXPECT_FALSE(c);
    EXPECT_EQ(other->transform()->childCount(), 0);
    EXPECT_EQ(GameObject::find("child"), nullptr);
}

TEST_F(LifecycleTest, ExceptionInUpdateIsLoggedWithObjectNameAndFrameGoesOn) {
    auto* t = GameObject::create("angry")->addComponent<Thrower>();
    GameObject::create("calm")->addComponent<Probe>("calm");
    frames(3);
    // Three frames, three throws: a behaviour that throws is not switched off, and the next frame
    // calls it again. The calm probe, created after it, still gets its update in each of those
    // frames.
    EXPECT_EQ(t->updates, 3);
    EXPECT_EQ(h.exceptions(), 3);
    EXPECT_TRUE(h.logged("'angry'"));
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "calm.update"), 3);
}

TEST_F(LifecycleTest, DisablingABehaviourCallsOnDisableAndSkipsUpdate) {
    auto* p = GameObject::create("x")->addComponent<Probe>("x");
    frames(1);
    take();
    p->setEnabled(false);
    frames(1);
    p->setEnabled(true);
    // Enabled again only after the frame, so no update appears, and neither awake nor start is
    // repeated.
    EXPECT_EQ(take(), (std::vector<std::string>{"x.disable", "x.enable"}));
}

TEST_F(LifecycleTest, HierarchyQueries) {
    auto* root = GameObject::create("root");
    auto* a = GameObject::create("a", root);
    auto* b = GameObject::create("b", root);
    auto* deep = GameObject::create("deep", b);
    deep->addComponent<Probe>("deep");
    EXPECT_EQ(root->transform()->find("b/deep"), deep->transform());
    EXPECT_EQ(root->transform()->find("b/none"), nullptr);
    EXPECT_EQ(root->getComponentInChildren<Probe>(), deep->getComponent<Probe>());
    // The search upwards begins at the object itself, so it finds deep's own transform and not its
    // parent's.
    EXPECT_EQ(deep->getComponentInParent<Transform>(), deep->transform());
    b->transform()->setAsFirstSibling();
    EXPECT_EQ(root->transform()->getChild(0), b->transform());
    // Moving b to the front shifts a from index 0 to 1.
    EXPECT_EQ(a->transform()->getSiblingIndex(), 1);
    b->setActive(false);
    EXPECT_EQ(root->getComponentInChildren<Probe>(), nullptr);
    // The probe sits below the inactive b, so the plain search passes it over; passing true takes
    // in inactive objects as well.
    EXPECT_EQ(root->getComponentsInChildren<Probe>(true).size(), 1u);
}

// Each pass calls the behaviours that override its callback, in creation order whatever else
// they override, and a behaviour that came mid-game or went is taken in or left out.
TEST_F(LifecycleTest, PerFrameCallbacksReachEveryOverrideInCreationOrder) {
    auto* go = GameObject::create("tickers");
    go->addComponent<LateOnly>("a");
    go->addComponent<UpdateOnly>("b");
    go->addComponent<FixedAndLate>("c");
    go->addComponent<InheritsUpdate>("d");
    go->addComponent<PrivateUpdate>("e");
    go->addComponent<Ticker>("quiet");
    frames(1);  // the first frame's time is short of a fixed step
    take();
    frames(1);
    // Creation order holds within a pass, not across passes: a was added first, but its late
    // update follows every fixed and ordinary update.
    EXPECT_EQ(take(), (std::vector<std::string>{"c.fixed", "b.update", "d.update", "e.update", "a.late", "c.late"}));

    auto* later = GameObject::create("later")->addComponent<FixedAndLate>("f");
    // The InheritsUpdate behaviour "d" is an UpdateOnly too; the lookup returns the earlier match,
    // "b", so "b.update" is what disappears from the next log.
    destroyImmediate(go->getComponent<UpdateOnly>());
    frames(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"c.fixed", "f.fixed", "d.update", "e.update", "a.late", "c.late",
                                                "f.late"}));
    later->setEnabled(false);
    frames(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"c.fixed", "d.update", "e.update", "a.late", "c.late"}));
}

// getComponent answers as dynamic_cast does, also when it asks about the same classes again and
// again, about a base at a distance from the object's start, or about a class the object is not.
TEST_F(LifecycleTest, GetComponentFindsBasesAndInterfacesAtTheirPlace) {
    auto* go = GameObject::create("named");
    auto* probe = go->addComponent<NamedProbe>();
    auto* plain = GameObject::create("plain");
    plain->addComponent<Probe>("plain");
    // Here the transform itself carries the interface, so a lookup that looked only among
    // behaviours would miss it.
    auto* other = GameObject::create("other")->replaceTransform<OtherNamed>();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        Named* named = go->getComponent<Named>();
        ASSERT_EQ(named, static_cast<Named*>(probe));
        EXPECT_EQ(named->label(), "named");
        EXPECT_EQ(go->getComponent<Behaviour>(), probe);
        // The transform is a component as well and comes ahead of the added ones, so asking for
        // the common base yields it and not the probe.
        EXPECT_EQ(go->getComponent<Component>(), go->transform());
        EXPECT_EQ(go->getComponent<Probe>(), nullptr);
        EXPECT_EQ(plain->getComponent<Named>(), nullptr);
        EXPECT_NE(plain->getComponent<Probe>(), nullptr);
        EXPECT_EQ(other->gameObject()->getComponent<Named>(), static_cast<Named*>(other));
        EXPECT_EQ(other->gameObject()->getComponent<Behaviour>(), nullptr);
        EXPECT_EQ(go->getComponents<Named>(), (std::vector<Named*>{probe}));
    }
}

TEST_F(LifecycleTest, ReparentKeepsWorldPositionUnlessAsked) {
    auto* p = GameObject::create("p");
    p->transform()->setPosition({10, 0, 0});
    p->transform()->setLocalScale({2, 2, 1});
    auto* c = GameObject::create("c");
    c->transform()->setPosition({12, 4, 0});
    c->transform()->setParent(p->transform(), true);
    EXPECT_NEAR(c->transform()->position().x, 12, 1e-4);
    // The world position stays at 12, so the local x becomes (12 - 10) / 2 = 1 under a parent at
    // 10 with scale 2.
    EXPECT_NEAR(c->transform()->localPosition().x, 1, 1e-4);
    auto* d = GameObject::create("d");
    d->transform()->setPosition({1, 1, 0});
    d->transform()->setParent(p->transform(), false);
    // With false the local values (1, 1) stay and the world position moves: x = 10 + 2 * 1 = 12
    // and y = 0 + 2 * 1 = 2.
    EXPECT_NEAR(d->transform()->position().x, 12, 1e-4);
    EXPECT_NEAR(d->transform()->position().y, 2, 1e-4);
}

TEST_F(LifecycleTest, ApplicationCallbacksReachActiveBehaviours) {
    struct App : Behaviour {
        // Each instance keeps its own list rather than using the shared log, so the one on the
        // inactive object can be shown to have heard nothing.
        std::vector<std::string> seen;
        void onApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
        void onApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
        void onApplicationQuit() override { seen.push_back("quit"); }
    };
    auto* a = GameObject::create("a")->addComponent<App>();
    auto* off = GameObject::create("off");
    auto* b = off->addComponent<App>();
    off->setActive(false);
    frames(1);
    h.pause(true);
    h.focus(false);
    h.quit();
    EXPECT_EQ(a->seen, (std::vector<std::string>{"pause", "blur", "quit"}));
    EXPECT_TRUE(b->seen.empty());
}

namespace {
struct ImmediateSelfDestroy : Behaviour {
    void awake() override { destroyImmediate(gameObject()); }
};
}  // namespace

TEST_F(LifecycleTest, DestroyImmediateOfItsOwnObjectInsideAwakeIsSafe) {
    auto* go = GameObject::create("gone");
    Ref<GameObject> ref(go);
    // Awake runs inside addComponent and destroys the object there, so the call has to return null
    // rather than a pointer to a component that is gone.
    EXPECT_EQ(go->addComponent<ImmediateSelfDestroy>(), nullptr);
    EXPECT_FALSE(ref);
    // The same inside a build and when an inactive object is first activated.
    auto* parent = GameObject::create("parent");
    parent->setActive(false);
    GameObject::create("child", parent)->addComponent<ImmediateSelfDestroy>();
    // Awake was held back by the inactive parent and runs now, so the child removes itself from
    // the hierarchy while the activation is still going through it.
    parent->setActive(true);
    EXPECT_EQ(parent->transform()->childCount(), 0);
    frames(2);
}

namespace {
// Destroys something at once from inside its own onDisable or onDestroy.
struct Reentrant : Probe {
    enum class When { Disable, Destroy };
    When when = When::Disable;
    // Held as Refs because a target may already be gone when the callback runs; get() then gives
    // null and act() does nothing.
    Ref<GameObject> targetObject;
    Ref<Component> targetComponent;
    using Probe::Probe;
    // The second condition reads a member of this behaviour after the first destroy may have torn
    // down its own object, so the engine must keep the behaviour's memory until the callback has
    // returned.
    void act() {
        if (GameObject* g = targetObject.get()) destroyImmediate(g);
        if (Component* c = targetComponent.get()) destroyImmediate(c);
    }
    void onDisable() override {
        Probe::onDisable();
        if (when == When::Disable) act();
    }
    void onDestroy() override {
        Probe::onDestroy();
        if (when == When::Destroy) act();
    }
};
}  // namespace

TEST_F(LifecycleTest, DestroyImmediateFromInsideATeardownIsSafeAndEachOnDestroyRunsOnce) {
    // Target is what the behaviour destroys from inside its callback; Start is how the teardown
    // around it begins. Crossing them gives the ways one teardown can run into another. In "dying
    // child destroys its living parent", the child is destroyed first, its onDestroy takes down
    // the parent, and the parent's teardown meets the child again, which must not run its
    // callbacks twice.
    enum class Target { Child, Parent, OwnBehaviour };
    enum class Start { ImmediateChild, ImmediateParent, DeferredParent, ImmediateBehaviour };
    struct Case {
        const char* name;
        Reentrant::When when;
        Target target;
        Start start;
        bool parentGone, childGone;
    };
    using W = Reentrant::When;
    const Case cases[] = {
        {"object destroys itself in onDisable", W::Disable, Target::Child, Start::ImmediateChild, false, true},
        {"object destroys itself in onDestroy", W::Destroy, Target::Child, Start::ImmediateChild, false, true},
        {"child destroys its dying parent in onDestroy", W::Destroy, Target::Parent, Start::ImmediateParent, true, true},
        {"child destroys its dying parent in onDisable", W::Disable, Target::Parent, Start::ImmediateParent, true, true},
        {"dying child destroys its living parent", W::Destroy, Target::Parent, Start::ImmediateChild, true, true},
        {"deferred parent, child destroys it again", W::Disable, Target::Parent, Start::DeferredParent, true, true},
        {"behaviour destroys itself in onDisable", W::Disable, Target::OwnBehaviour, Start::ImmediateBehaviour, false, false},
        {"behaviour destroys itself in onDestroy", W::Destroy, Target::OwnBehaviour, Start::ImmediateBehaviour, false, false},
        {"object teardown, behaviour destroys itself", W::Destroy, Target::OwnBehaviour, Start::ImmediateChild, false, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Needed for each case: the cleanup at the end of the loop logs after take(), and a
        // leftover "p.destroy" would spoil the next case's count.
        g_log.clear();
        auto* parent = GameObject::create("parent");
        parent->addComponent<Probe>("p");
        auto* child = GameObject::create("child", parent);
        auto* r = child->addComponent<Reentrant>("c");
        GameObject::create("grandchild", child)->addComponent<Probe>("g");
        r->when = k.when;
        if (k.target == Target::Child) r->targetObject = child;
        if (k.target == Target::Parent) r->targetObject = parent;
        if (k.target == Target::OwnBehaviour) r->targetComponent = r;
        // Taken before the teardown, since the raw pointers may dangle after it and only the Refs
        // can tell what is left.
        const Ref<GameObject> p(parent), c(child);
        const Ref<Reentrant> rr(r);
        switch (k.start) {
            case Start::ImmediateChild: destroyImmediate(child); break;
            case Start::ImmediateParent: destroyImmediate(parent); break;
            case Start::DeferredParent: destroy(parent); break;
            case Start::ImmediateBehaviour: destroyImmediate(r); break;
        }
        // Completes the deferred destroy; in the immediate cases it gives any teardown left
        // pending a chance to run a second time and show up in the counts.
        frames(1);
        EXPECT_EQ(!p, k.parentGone);
        EXPECT_EQ(!c, k.childGone);
        // Holds in each case, since either the behaviour is destroyed by itself or its object
        // goes.
        EXPECT_FALSE(rr);
        const auto log = take();
        EXPECT_EQ(std::count(log.begin(), log.end(), "c.destroy"), 1);
        EXPECT_EQ(std::count(log.begin(), log.end(), "c.disable"), 1);
        EXPECT_EQ(std::count(log.begin(), log.end(), "p.destroy"), k.parentGone ? 1 : 0);
        EXPECT_EQ(std::count(log.begin(), log.end(), "g.destroy"), k.childGone ? 1 : 0);
        // Where the parent outlives the case it is removed here, so that no objects pile up for
        // the next one.
        if (GameObject* left = p.get()) destroyImmediate(left);
    }
    EXPECT_EQ(h.exceptions(), 0);
}
