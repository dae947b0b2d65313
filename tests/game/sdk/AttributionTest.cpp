// The attribution holder: its single listener call, and the stored attribution after a restart.
#include "PerlixSDK/base/AttributionHelper.h"
#include "SdkTestSupport.h"

namespace {

// The helper is a single shared instance, so each test counts on starting with no info held and
// the one listener call still unused.
class AttributionTest : public sdktest::SdkTest {
protected:
    // `last` is empty both before a call and after a call with none. The counter is what tells the
    // two apart.
    struct Heard {
        int calls = 0;
        std::optional<AttributionInfo> last;
    };
    static AttributionHelper::Listener listener(Heard& heard) {
        // The record is captured by reference, so it must outlive every call the helper may still
        // make to this listener.
        return [&heard](const std::optional<AttributionInfo>& info) {
            ++heard.calls;
            heard.last = info;
        };
    }
    static AttributionInfo info(const char* network) { return AttributionInfo{"id", network, "c", "g", "cr"}; }
    static AttributionHelper& helper() { return AttributionHelper::GetInstance(); }
    // Writes the preference directly and saves it, so the text is there after a restart. The
    // helper is not told, and has to load it by itself.
    static void store(const std::string& text) {
        engine::Prefs::setString(PerlixSDKConstants::kAttributionPrefKey, text);
        engine::Prefs::save();
    }
};

TEST_F(AttributionTest, AListenerRegisteredFirstIsCalledOnceOnTheFirstInfo) {
    Heard heard;
    helper().SetAttributionInfoListener(listener(heard));
    EXPECT_EQ(heard.calls, 0);
    helper().SetAttributionInfo(info("first"));
    // The second info replaces the held one but calls nobody: the listener heard "first" while the
    // helper now returns "second".
    helper().SetAttributionInfo(info("second"));
    EXPECT_EQ(heard.calls, 1);
    EXPECT_EQ(heard.last->network, SdkText("first"));
    EXPECT_EQ(helper().GetAttributionInfo()->network, SdkText("second")) << "later infos replace the held one";
}

TEST_F(AttributionTest, AListenerRegisteredAfterTheInfoIsCalledAtOnce) {
    helper().SetAttributionInfo(info("early"));
    Heard heard, later;
    helper().SetAttributionInfoListener(listener(heard));
    EXPECT_EQ(heard.calls, 1);
    EXPECT_EQ(heard.last->network, SdkText("early"));
    // A new listener does not renew the call. `heard` has used it up, so `later` stays at zero
    // although an info is held.
    helper().SetAttributionInfoListener(listener(later));
    EXPECT_EQ(later.calls, 0) << "the single call is used up";
}

TEST_F(AttributionTest, CallOnceBeforeAnyInfoUsesTheCallWithNone) {
    Heard heard;
    helper().SetAttributionInfoListener(listener(heard));
    // With no info held, this spends the single call on an empty value. The info that comes later,
    // and a second CallOnce, then reach nobody.
    helper().CallOnce();
    EXPECT_EQ(heard.calls, 1);
    EXPECT_FALSE(heard.last);
    helper().SetAttributionInfo(info("late"));
    helper().CallOnce();
    EXPECT_EQ(heard.calls, 1);
    EXPECT_TRUE(helper().listenerCalled());
}

TEST_F(AttributionTest, AfterARestartTheStoredInfoIsKnownWithoutANewMessage) {
    store(info("Organic").ToJson());
    h.restart();
    sdktest::RecordingReceiver* receiver = makeReceiver();

    Heard before, after;
    // Registering does not load the stored info, otherwise this listener would be called at once.
    // The load happens in GetAttributionInfo on the next line.
    helper().SetAttributionInfoListener(listener(before));
    const auto loaded = helper().GetAttributionInfo();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->network, SdkText("Organic"));
    EXPECT_EQ(before.calls, 0) << "loading from the preferences calls nobody";
    // The info is now held and the single call is still unused, so the replacing listener is
    // called during registration.
    helper().SetAttributionInfoListener(listener(after));
    EXPECT_EQ(after.calls, 1);
    EXPECT_EQ(after.last->network, SdkText("Organic"));
    helper().SetAttributionInfoListener(listener(after));
    EXPECT_EQ(after.calls, 1);

    // Running some frames gives a queued message time to arrive, so that the zero count below
    // means something.
    frames(5);
    EXPECT_EQ(receiver->count(PerlixSDKMessage::setAttributionInfo), 0);
    EXPECT_TRUE(bridgeCalls().empty());
}

TEST_F(AttributionTest, StoredTextThatDoesNotReadCountsAsNone) {
    // The last two texts are valid JSON of the wrong shape: a list, and a number where a text is
    // due. They must end as none like the broken ones, with no exception counted.
    for (const char* text : {"", "   ", "{broken", "[1,2]", R"({"network":5})"}) {
        SCOPED_TRACE(text);
        store(text);
        h.restart();
        EXPECT_FALSE(helper().GetAttributionInfo());
        EXPECT_EQ(h.exceptions(), 0);
    }
    engine::Prefs::deleteKey(PerlixSDKConstants::kAttributionPrefKey);
    EXPECT_FALSE(helper().GetAttributionInfo());
}

}  // namespace
