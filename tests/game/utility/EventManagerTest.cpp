// The event hub: registration order, duplicates, listener-list changes during a posting, the
// integer events and the shared-instance records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Kestrum/Utility/EventListChangedError.h"
#include "Kestrum/Utility/EventRegister.h"
#include "Kestrum/Utility/GameEvent.h"
#include "support/Headless.h"

namespace {

// Exercises the event hub with listeners that write to a shared call log, so the order of delivery
// can be compared as a list of strings. A PingListener registers when it is enabled and leaves
// when it is disabled, which lets a test change the listener list by switching components, even
// from within a handler. TriggerEvent then hands the event to the listeners of its type in turn.
// Later cases record whole events to check the integer codes and the records that reuse one shared
// instance.
struct Ping {
    int value = 0;
};
// A second type without data, to show that each event type has its own listener list.
struct Pong {};

// The log outlives a single test because it is static, so the fixture clears it before each one.
std::vector<std::string>& calls() {
    static std::vector<std::string> v;
    return v;
}

// A component that listens to Ping while enabled, like every listener of the game.
class PingListener : public engine::Behaviour, public EventListener<Ping> {
public:
    // Optional reaction of a test. It gets the listener itself and a reference to the listener's
    // own copy of the event.
    std::function<void(PingListener&, Ping&)> onPing;
    void OnEvent(Ping e) override {
        // Logged before the reaction runs, so the call is on record even if the reaction changes
        // the list and the posting stops.
        calls().push_back(gameObject()->name());
        if (onPing) onPing(*this, e);
    }

protected:
    void onEnable() override { EventRegister::StartEventListener<Ping>(this); }
    void onDisable() override { EventRegister::StopEventListener<Ping>(this); }
};

class EventManagerTest : public vessim::test::HeadlessTest {
protected:
    void SetUp() override { calls().clear(); }
    // Adding the component enables it and thereby registers it, so the order of make calls is the
    // order of delivery.
    PingListener* make(const std::string& name) {
        return engine::GameObject::create(name)->addComponent<PingListener>();
    }
};

TEST_F(EventManagerTest, PostsInRegistrationOrderAndReRegistrationMovesToTheEnd) {
    PingListener* a = make("A");
    PingListener* b = make("B");
    make("C");
    EventManager::TriggerEvent(Ping{});
    EXPECT_EQ(calls(), (std::vector<std::string>{"A", "B", "C"}));

    calls().clear();
    // Disabling takes B out of the list and enabling appends it, hence A, C, B.
    b->setEnabled(false);
    b->setEnabled(true);
    EventManager::TriggerEvent(Ping{});
    EXPECT_EQ(calls(), (std::vector<std::string>{"A", "C", "B"}));

    // Registering again while registered changes nothing.
    calls().clear();
    EventRegister::StartEventListener<Ping>(a);
    EventManager::TriggerEvent(Ping{});
    EXPECT_EQ(calls(), (std::vector<std::string>{"A", "C", "B"}));
}

// The second registration is ignored and not counted, so a single removal on deactivation is
// enough. With the last listener gone the type's entry goes too, and is not left behind as an
// empty list.
TEST_F(EventManagerTest, LastListenerLeavingRemovesTheEntry) {
    PingListener* a = make("A");
    EventRegister::StartEventListener<Ping>(a);  // a second registration
    EXPECT_EQ(EventManager::listenerCount<Ping>(), 1u);
    a->gameObject()->setActive(false);
    EXPECT_FALSE(EventManager::hasEntry<Ping>());
    EventManager::TriggerEvent(Ping{});  // nobody listens: nothing happens
    EXPECT_TRUE(calls().empty());
    // Unregistering what is not registered changes nothing.
    EventRegister::StopEventListener<Ping>(a);
    EXPECT_FALSE(EventManager::hasEntry<Ping>());
}

// A writes 99 into its event, yet B still sees 7 and so does the caller's own variable. Handlers
// therefore cannot pass results to each other or back through the event.
TEST_F(EventManagerTest, EachListenerGetsItsOwnCopy) {
    std::vector<int> seen;
    for (const char* n : {"A", "B"}) {
        make(n)->onPing = [&seen](PingListener&, Ping& e) {
            seen.push_back(e.value);
            e.value = 99;
        };
    }
    Ping p{7};
    EventManager::TriggerEvent(p);
    EXPECT_EQ(seen, (std::vector<int>{7, 7}));
    EXPECT_EQ(p.value, 7);
}

// A switches B off while the posting is under way. The error comes right after A's handler
// returns, so neither B nor C is called.
TEST_F(EventManagerTest, ChangingTheListOfThePostedTypeRaisesAndStopsThePosting) {
    PingListener* a = make("A");
    PingListener* b = make("B");
    make("C");
    a->onPing = [b](PingListener&, Ping&) { b->setEnabled(false); };
    EXPECT_THROW(EventManager::TriggerEvent(Ping{}), EventListChangedError);
    EXPECT_EQ(calls(), (std::vector<std::string>{"A"}));

    // Also when the changing handler is the last one.
    calls().clear();
    a->onPing = nullptr;
    PingListener* c = engine::GameObject::find("C")->getComponent<PingListener>();
    // Only A and C are left now, and C removes itself as the last one called. The check also runs
    // after the final handler, so both are logged and the error still comes. The removal itself
    // stands, which leaves one listener.
    c->onPing = [](PingListener& self, Ping&) { self.setEnabled(false); };
    EXPECT_THROW(EventManager::TriggerEvent(Ping{}), EventListChangedError);
    EXPECT_EQ(calls(), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(EventManager::listenerCount<Ping>(), 1u);
}

// The sole listener leaves during its own call, so the posting in update throws. The engine
// catches that, logs it and goes on with the frame instead of passing it on to the test.
TEST_F(EventManagerTest, AnEngineCallbackThatPostsHasTheErrorLogged) {
    PingListener* a = make("A");
    a->onPing = [](PingListener& self, Ping&) { self.setEnabled(false); };
    class Poster : public engine::Behaviour {
    protected:
        void update() override { EventManager::TriggerEvent(Ping{}); }
    };
    engine::GameObject::create("poster")->addComponent<Poster>();
    frames(1);
    EXPECT_GE(h.exceptions(), 1);
}

// A listener of two types, and nested postings.
class TwoTypes : public engine::Behaviour, public EventListener<Ping>, public EventListener<Pong> {
public:
    void OnEvent(Ping) override {
        calls().push_back("ping");
        // Posts from within a handler. The Pong listeners all run before this call returns, so
        // pong is logged between the two ping lines.
        EventManager::TriggerEvent(Pong{});
        calls().push_back("ping done");
    }
    void OnEvent(Pong) override { calls().push_back("pong"); }
};

// TwoTypes does not register itself, so both types are registered by hand, before the listener
// named after. Posting Pong inside Ping does not touch the Ping list, so no error is raised and
// the outer posting continues with the next listener.
TEST_F(EventManagerTest, TwoTypesAreIndependentAndANestedPostingCompletesFirst) {
    auto* t = engine::GameObject::create("T")->addComponent<TwoTypes>();
    EventRegister::StartEventListener<Ping>(t);
    EventRegister::StartEventListener<Pong>(t);
    make("after");
    EventManager::TriggerEvent(Ping{});
    EXPECT_EQ(calls(), (std::vector<std::string>{"ping", "pong", "ping done", "after"}));

    calls().clear();
    EventRegister::StopEventListener<Pong>(t);
    EventManager::TriggerEvent(Pong{});
    EXPECT_TRUE(calls().empty());
    // T and the listener named after: leaving Pong did not take T out of the Ping list.
    EXPECT_EQ(EventManager::listenerCount<Ping>(), 2u);
}

// Destroying the object disables the component first, and that unregisters it. Without that step
// the hub would keep a pointer to a destroyed listener.
TEST_F(EventManagerTest, ADestroyedListenerIsNeverCalled) {
    PingListener* a = make("A");
    EventRegister::StartEventListener<Ping>(a);
    engine::destroyImmediate(a->gameObject());
    EventManager::TriggerEvent(Ping{});
    EXPECT_TRUE(calls().empty());
    EXPECT_FALSE(EventManager::hasEntry<Ping>());
}

// The integer game events: one list for every code.
class PauseListener : public engine::Behaviour, public EventListener<int32_t> {
public:
    std::vector<int32_t> handled;
    // Codes share the plain int32_t type, so a listener is called for every one of them and has to
    // filter for itself.
    void OnEvent(int32_t code) override {
        if (code == GameEvent::GAME_PAUSED || code == GameEvent::GAME_RESUMED) handled.push_back(code);
    }

protected:
    void onEnable() override { EventRegister::StartEventListener<int32_t>(this); }
    void onDisable() override { EventRegister::StopEventListener<int32_t>(this); }
};

TEST_F(EventManagerTest, IntegerListenerKeepsOnlyTheCodesItKnows) {
    auto* l = engine::GameObject::create("L")->addComponent<PauseListener>();
    // All five codes reach the listener; 103 to 105 are dropped by its own test.
    for (int32_t code : {101, 102, 103, 104, 105}) GameEvent::trigger(code);
    EXPECT_EQ(l->handled, (std::vector<int32_t>{101, 102}));
}

// The records.
template <class T>
class Recorder : public engine::Behaviour, public EventListener<T> {
public:
    // Holds a copy of each event, so an earlier record stays as it was when a later trigger
    // overwrites the shared instance.
    std::vector<T> got;
    void OnEvent(T e) override { got.push_back(e); }

protected:
    void onEnable() override { EventRegister::StartEventListener<T>(this); }
    void onDisable() override { EventRegister::StopEventListener<T>(this); }
};

// The second trigger names only the type, so the other fields must go back to 0 and an empty
// string. If they were left alone, the 3 and frenzy of the first trigger would leak into it.
TEST_F(EventManagerTest, SharedInstanceTriggersOverwriteEveryField) {
    auto* r = engine::GameObject::create("R")->addComponent<Recorder<GameInformEvent>>();
    GameInformEvent::trigger(InformType::BossSkill, 3, "frenzy");
    GameInformEvent::trigger(InformType::BossEscape);
    ASSERT_EQ(r->got.size(), 2u);
    EXPECT_EQ(r->got[0].value1, 3);
    EXPECT_EQ(r->got[0].value2, "frenzy");
    EXPECT_EQ(r->got[1].informType, InformType::BossEscape);
    EXPECT_EQ(r->got[1].value1, 0);
    EXPECT_EQ(r->got[1].value2, "");
}

// The changer is registered before the recorder and so gets the event first. Its 42 goes into its
// own copy: the recorder after it and the shared instance both still show 0.
TEST_F(EventManagerTest, AListenerChangingItsRecordLeavesTheSharedInstanceAlone) {
    class Changer : public engine::Behaviour, public EventListener<OnBossInteractRoomEvent> {
    public:
        void OnEvent(OnBossInteractRoomEvent e) override { e.amountLeft = 42; }
    };
    auto* c = engine::GameObject::create("C")->addComponent<Changer>();
    EventRegister::StartEventListener<OnBossInteractRoomEvent>(c);
    auto* r = engine::GameObject::create("R")->addComponent<Recorder<OnBossInteractRoomEvent>>();
    OnBossInteractRoomEvent::trigger(BossInteraction::Leave, 0, {});
    ASSERT_EQ(r->got.size(), 1u);
    EXPECT_EQ(r->got[0].amountLeft, 0);
    EXPECT_EQ(r->got[0].interaction, BossInteraction::Leave);
    EXPECT_EQ(OnBossInteractRoomEvent::shared().amountLeft, 0);
}

TEST_F(EventManagerTest, PlainRecordsAndEnumValues) {
    auto* r = engine::GameObject::create("R")->addComponent<Recorder<AdActionEvent>>();
    AdActionEvent::trigger(AdActionEvent::AdAction::Hide, AdFormat::AppOpen);
    ASSERT_EQ(r->got.size(), 1u);
    EXPECT_EQ(r->got[0].adAction, AdActionEvent::AdAction::Hide);
    // The numeric values are pinned, so inserting or reordering an enum value ahead of these shows
    // up here.
    EXPECT_EQ(static_cast<int>(r->got[0].adFormat), 3);
    EXPECT_EQ(static_cast<int>(BossSkillEffect::StunDebuff), 8);
    EXPECT_EQ(enumName(BossSkillEffect::VineLocking), "VineLocking");
    EventManager::TriggerEvent(OnPlayerDie(engine::Ref<Player>()));  // no listener: nothing happens
}

}  // namespace
