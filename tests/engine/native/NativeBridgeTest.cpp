/*
 * Exercises the traffic between the game and a native side played by fake classes: static calls
 * out, proxy calls back in, and messages sent to objects by name. A fake class is registered for
 * the length of a test, and a handle from NativeClass::find carries arguments to its handlers as
 * Values. Answers return through the typed callStatic variants, and failures arrive as
 * NativeError. A proxy handler runs on the thread that calls it, whereas posted work and messages
 * wait for a frame, so tests call frames(1) before looking at their effects.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/native/Native.h"
#include "support/Headless.h"

using namespace engine;
using namespace engine::native;

namespace {

class NativeBridgeTest : public vessim::test::HeadlessTest {};

// What the game implements for the native side to call.
class Listener : public NativeProxy {
public:
    std::atomic<int> calls{0};
    std::thread::id callerThread;
    Listener() : NativeProxy("com.example.Listener") {
        on("onDone", [this](const Args& args) {
            // Runs on whichever thread invokes the proxy. This field is not atomic, so another
            // thread may read it only after joining the caller.
            callerThread = std::this_thread::get_id();
            // Read before the count goes up: if the argument is missing or of another kind, the
            // exception leaves calls as it was and nothing is posted.
            lastCode = args.at(0).asInt();
            ++calls;
            // Scene work waits for the main thread.
            MainThread::post([this] {
                // The posted lambda holds a plain this pointer, so the Listener must stay alive
                // until the frame that runs it.
                mainThread = std::this_thread::get_id();
                ++mainRuns;
            });
        });
        // Unlike the handler above, this one is registered with onResult and hands a Value back to
        // the caller of invoke.
        onResult("answer", [](const Args&) { return Value(std::string("42")); });
    }
    std::atomic<int32_t> lastCode{0};
    std::thread::id mainThread;  // main thread only
    int mainRuns = 0;
};

// A receiver as the game's SDK callback object declares it.
class Receiver : public MessageReceiver {
public:
    struct Got {
        std::string handler, payload;
        int64_t frame;
        bool beforeUpdate;
        std::thread::id thread;
    };
    std::vector<Got> got;
    // Starts below any frame number, so a message that arrives before the first update also counts
    // as being ahead of it.
    int64_t lastUpdateFrame = -1;
    Receiver() {
        handle("onInit", [this](const std::string& p) { record("onInit", p); });
        handle("onReward", [this](const std::string& p) { record("onReward", p); });
        // Throws on purpose, to show that one failing handler does not keep later messages from
        // arriving.
        handle("explode", [](const std::string&) { throw std::runtime_error("bad payload"); });
    }
    void update() override { lastUpdateFrame = Time::frameCount(); }

private:
    void record(const char* h, const std::string& p) {
        // If the last update was in frame 4, a message delivered in frame 5 ahead of the update
        // compares 4 < 5 and is marked true; after the update it would compare 5 < 5 and be false.
        got.push_back({h, p, Time::frameCount(), lastUpdateFrame < Time::frameCount(), std::this_thread::get_id()});
    }
};

// A second receiver on the same object that knows one of the names.
class OtherReceiver : public MessageReceiver {
public:
    int rewards = 0;
    OtherReceiver() {
        handle("onReward", [this](const std::string&) { ++rewards; });
    }
};

}  // namespace

TEST_F(NativeBridgeTest, StaticCallsCarryEveryArgumentKindAndAnswerTheirResult) {
    const NativeObject host = NativeObject::make("com.example.Host");
    // Keeps a copy of the arguments, so they can be checked after the call has returned.
    Args seen;
    ScopedFakeClass fake(FakeClass("com.example.Sdk")
                             .action("configure", [&](const Args& a) { seen = a; })
                             .method("isReady", [](const Args&) { return Value(true); })
                             .method("info", [](const Args& a) { return Value(a.at(0).asText().value_or("none") + "!"); })
                             .method("nothing", [](const Args&) { return Value(); })
                             .staticField("currentHost", host));
    const auto listener = std::make_shared<Listener>();
    // The fake has to be registered by now, since find raises for a class that is not there.
    const NativeClass sdk = NativeClass::find("com.example.Sdk");
    // The two empty optionals are a null text and a null byte array. Read back, they give nullopt
    // and raise no error, which keeps null apart from an empty text or array.
    sdk.callStatic("configure", {Value(std::optional<std::string>{}), "cfg", int32_t{7}, 2.5f, false,
                                 Value(std::optional<Bytes>{}), Bytes{1, 2, 3}, host, listener});

    ASSERT_EQ(seen.size(), 9u);
    EXPECT_TRUE(seen[0].isNull());
    EXPECT_EQ(seen[0].asText(), std::nullopt);
    EXPECT_EQ(seen[1].asText(), "cfg");
    EXPECT_EQ(seen[2].asInt(), 7);
    EXPECT_FLOAT_EQ(seen[3].asFloat(), 2.5f);
    EXPECT_FALSE(seen[4].asBool());
    EXPECT_EQ(seen[5].asBytes(), std::nullopt);
    EXPECT_EQ(seen[6].asBytes(), (Bytes{1, 2, 3}));
    EXPECT_EQ(seen[7].asObject(), host);
    // Compares identity: the native side receives the same Listener, not a copy of it.
    EXPECT_EQ(seen[8].asProxy(), listener);

    EXPECT_TRUE(sdk.callStaticBool("isReady"));
    EXPECT_EQ(sdk.callStaticText("info", {"x"}), "x!");
    // A method that answers nothing reads as a null text, not as a failure.
    EXPECT_EQ(sdk.callStaticText("nothing"), std::nullopt);
    EXPECT_EQ(sdk.getStaticObject("currentHost"), host);
    EXPECT_EQ(sdk.getStaticObject("currentHost").className(), "com.example.Host");

    const auto calls = NativeRegistry::callsTo("com.example.Sdk", "info");
    // Calls are recorded per class and method, so those to "configure" or "isReady" do not add to
    // this list.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args.at(0).asText(), "x");
}

TEST_F(NativeBridgeTest, EveryFailureOfACallRaises) {
    ScopedFakeClass fake(FakeClass("com.example.Sdk")
                             .method("text", [](const Args&) { return Value("t"); })
                             .method("flag", [](const Args&) { return Value(true); })
                             .action("fails", [](const Args&) { throw std::runtime_error("native crashed"); })
                             .action("needsInt", [](const Args& a) { (void)a.at(0).asInt(); }));
    EXPECT_THROW(NativeClass::find("com.example.Missing"), NativeError);
    EXPECT_FALSE(NativeClass::exists("com.example.Missing"));
    const NativeClass sdk = NativeClass::find("com.example.Sdk");

    struct Case {
        const char* what;
        std::function<void()> call;
        const char* message;
    } cases[] = {
        {"unknown method", [&] { sdk.callStatic("absent"); }, "no static method 'absent'"},
        {"text asked as bool", [&] { sdk.callStaticBool("text"); }, "answered text, not a bool"},
        {"bool asked as text", [&] { sdk.callStaticText("flag"); }, "answered bool, not a text"},
        {"native error", [&] { sdk.callStatic("fails"); }, "com.example.Sdk.fails: native crashed"},
        {"argument of another kind", [&] { sdk.callStatic("needsInt", {"seven"}); }, "expected int, got text"},
        {"missing argument", [&] { sdk.callStatic("needsInt"); }, "com.example.Sdk.needsInt"},
        {"unknown field", [&] { sdk.getStaticObject("absent"); }, "no static field 'absent'"},
    };
    for (const auto& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << c.what << ": no error raised";
        } catch (const NativeError& e) {
            // Looks for a part of the message, so the wording around it may vary. Any other
            // exception type would escape the catch and fail the test, so the runtime_error from
            // "fails" must reach the caller as a NativeError.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
        }
    }

    // A class taken away after it was found fails at its next call.
    NativeRegistry::unregisterClass("com.example.Sdk");
    // The handle was valid when found, so this shows that a call depends on the class still being
    // registered.
    EXPECT_THROW(sdk.callStaticText("text"), NativeError);
}

TEST_F(NativeBridgeTest, NativeSideCallsAProxyFromItsOwnThreadAndTheGameHopsToTheMainThread) {
    std::thread worker;
    ScopedFakeClass fake(FakeClass("com.example.Consent").action("start", [&](const Args& a) {
        ProxyRef proxy = a.at(0).asProxy();
        // The proxy is captured by value because the handler's local is gone once the handler
        // returns, possibly before the thread runs. The thread itself lives outside the handler so
        // that the test can join it.
        worker = std::thread([proxy] { proxy->invoke("onDone", {int32_t{2}}); });
    }));
    auto listener = std::make_shared<Listener>();
    NativeClass::find("com.example.Consent").callStatic("start", {listener});
    // After the join, the plain callerThread field can be read without a race, and the handler's
    // post to the main thread has been made.
    worker.join();

    EXPECT_EQ(listener->calls, 1);
    EXPECT_EQ(listener->lastCode, 2);
    EXPECT_NE(listener->callerThread, std::this_thread::get_id());
    EXPECT_EQ(listener->invoke("answer").asText(), "42");
    EXPECT_TRUE(listener->implements("onDone"));
    EXPECT_THROW(listener->invoke("onUnknown"), NativeError);

    // What the handler posted runs on the main thread with the next frame.
    EXPECT_EQ(listener->mainRuns, 0);
    frames(1);
    EXPECT_EQ(listener->mainRuns, 1);
    EXPECT_EQ(listener->mainThread, std::this_thread::get_id());
}

TEST_F(NativeBridgeTest, MessagesArriveAtTheStartOfALaterFrameNeverInsideTheCall) {
    GameObject* go = GameObject::create("SdkCallback");
    auto* rx = go->addComponent<Receiver>();
    auto* other = go->addComponent<OtherReceiver>();
    bool deliveredDuringCall = false;
    ScopedFakeClass fake(FakeClass("com.example.Sdk").action("init", [&](const Args&) {
        sendMessage("SdkCallback", "onInit", "{\"isSuccess\":true}");
        // Looked at inside the handler, right after sending, because a check after the call could
        // not tell delivery during it from delivery just after.
        deliveredDuringCall = !rx->got.empty();
    }));
    frames(1);

    NativeClass::find("com.example.Sdk").callStatic("init");
    EXPECT_FALSE(deliveredDuringCall);
    EXPECT_TRUE(rx->got.empty());
    // Read before the next frame begins, so delivery is expected at exactly this number plus one.
    const int64_t sentIn = Time::frameCount();
    frames(1);
    ASSERT_EQ(rx->got.size(), 1u);
    EXPECT_EQ(rx->got[0].payload, "{\"isSuccess\":true}");
    EXPECT_EQ(rx->got[0].frame, sentIn + 1);
    EXPECT_TRUE(rx->got[0].beforeUpdate);  // at the start of the frame, before the updates

    // From another thread, several in a row: in the order sent, on the main thread.
    std::thread native([] {
        sendMessage("SdkCallback", "onReward", "1");
        sendMessage("SdkCallback", "onInit", "2");
        sendMessage("SdkCallback", "onReward", "3");
    });
    // Joined before the frame starts, so all three messages are waiting and that one frame has to
    // deliver them.
    native.join();
    frames(1);
    // One message from the first part and three from the thread. The names alternate, so the order
    // checked below holds across handlers, not just within one name.
    ASSERT_EQ(rx->got.size(), 4u);
    EXPECT_EQ(rx->got[1].payload, "1");
    EXPECT_EQ(rx->got[2].payload, "2");
    EXPECT_EQ(rx->got[3].payload, "3");
    for (const auto& g : rx->got) EXPECT_EQ(g.thread, std::this_thread::get_id());
    // Every receiver on the object that declares the name hears it.
    EXPECT_EQ(other->rewards, 2);
}

TEST_F(NativeBridgeTest, MessagesToNobodyAreLoggedAndDropped) {
    GameObject* go = GameObject::create("SdkCallback");
    auto* rx = go->addComponent<Receiver>();
    GameObject* hidden = GameObject::create("Hidden");
    // This receiver does declare onInit, so being inactive is the sole reason its message is
    // dropped.
    auto* hiddenRx = hidden->addComponent<Receiver>();
    hidden->setActive(false);

    sendMessage("NoSuchObject", "onInit", "a");
    sendMessage("SdkCallback", "onUnknown", "b");
    sendMessage("Hidden", "onInit", "c");
    sendMessage("SdkCallback", "explode", "d");   // the handler fails: logged, the next still arrives
    sendMessage("SdkCallback", "onInit", "e");
    frames(1);

    EXPECT_TRUE(h.logged("native message 'onInit' dropped: no active object named 'NoSuchObject'"));
    EXPECT_TRUE(h.logged("native message 'onUnknown' dropped: object 'SdkCallback' declares no such handler"));
    EXPECT_TRUE(h.logged("no active object named 'Hidden'"));
    EXPECT_TRUE(h.logged("bad payload"));
    EXPECT_TRUE(hiddenRx->got.empty());
    // Of the messages to SdkCallback, "b" has no handler and "d" goes to the one that throws
    // without recording, which leaves "e".
    ASSERT_EQ(rx->got.size(), 1u);
    EXPECT_EQ(rx->got[0].payload, "e");

    // A receiver destroyed before delivery gets nothing, and nothing breaks.
    sendMessage("SdkCallback", "onInit", "late");
    // The object goes while its message is still waiting. The name is looked up at delivery, so
    // the message finds no target; go and rx must not be used from here on.
    destroyImmediate(go);
    frames(1);
    EXPECT_TRUE(h.logged("no active object named 'SdkCallback'"));
}
