// The consent component: answers from the native side's worker thread reach the stored delegates on
// the main thread in arrival order; errors of the consent calls are swallowed.
#include <algorithm>
#include <thread>

#include "PerlixSDK/PerlixSDKGoogleUMP.h"
#include "Sdk2Support.h"

namespace {

using namespace sdk2;
namespace C = PerlixSDKConstants;
namespace CM = PerlixSDKConstants::ConsentMethod;

class ConsentTest : public Sdk2Test {
protected:
    std::vector<std::string> got;
    // Filled in step with `got`: entry i is the thread that made note i.
    std::vector<std::thread::id> threads;

    PerlixSDKGoogleUMP::Action noting(std::string what) {
        return [this, what] {
            got.push_back(what);
            threads.push_back(std::this_thread::get_id());
        };
    }
    // A failure with code 2 and a message is noted as "<what> 2 <message>"; a missing message
    // reads "null".
    PerlixSDKGoogleUMP::FailAction notingFailure(std::string what) {
        return [this, what](int32_t code, const SdkText& msg) {
            got.push_back(what + " " + std::to_string(code) + " " + msg.value_or("null"));
            threads.push_back(std::this_thread::get_id());
        };
    }
    // The worker's answers are in the queue; the next frame delivers them.
    void answer() {
        // Joining comes first: a frame run while the worker is still busy could pass before its
        // answers are queued, and the test would depend on timing.
        StandIn::joinWorkers();
        h.frames(1);
    }
};

// A successful gathering calls the init delegate and then the gathered one. In a failed gathering
// the init delegate still runs, and the failure takes the place of the second call.
TEST_F(ConsentTest, GatheringAnswersOnTheMainThreadInArrivalOrder) {
    PerlixSDKGoogleUMP* ump = PerlixSDKGoogleUMP::instance();
    ump->DoInit(noting("init"), noting("gathered"), notingFailure("failed"));
    StandIn::joinWorkers();
    EXPECT_TRUE(got.empty());  // the worker only handed them over
    h.frames(1);
    EXPECT_EQ(got, (std::vector<std::string>{"init", "gathered"}));
    // The test body itself drives the frames, so its own thread id is the main thread's.
    for (const auto& id : threads) EXPECT_EQ(id, std::this_thread::get_id());

    StandIn::setConsentGatherResult(false, 2, "the form is unavailable");
    ump->DoInit(noting("init"), noting("gathered"), notingFailure("failed"));
    answer();
    // The list is not cleared between the two rounds, so it holds the first round's two notes
    // followed by the second's.
    EXPECT_EQ(got, (std::vector<std::string>{"init", "gathered", "init", "failed 2 the form is unavailable"}));
    // The component the answers found is the one made for them, persistent.
    EXPECT_EQ(PerlixSDKGoogleUMP::instance(), ump);
    EXPECT_EQ(ump->gameObject()->name(), C::Front::kConsentObjectName);
}

// The second DoInit replaces the stored delegates before a frame has delivered anything, so the
// four answers of both calls reach the second set.
TEST_F(ConsentTest, OnlyTheLastCallsDelegatesAreCalled) {
    PerlixSDKGoogleUMP* ump = PerlixSDKGoogleUMP::instance();
    ump->DoInit(noting("init 1"), noting("gathered 1"), notingFailure("failed 1"));
    ump->DoInit(noting("init 2"), noting("gathered 2"), notingFailure("failed 2"));
    answer();
    // Each call's answers come in order; the two calls' workers may interleave.
    std::sort(got.begin(), got.end());
    // After sorting, the check covers how often each delegate ran and no longer the order.
    EXPECT_EQ(got, (std::vector<std::string>{"gathered 2", "gathered 2", "init 2", "init 2"}));
}

TEST_F(ConsentTest, ThePrivacyFormSucceedsOrFails) {
    PerlixSDKGoogleUMP* ump = PerlixSDKGoogleUMP::instance();
    ump->ShowPrivacyOptionsForm(noting("form ok"), notingFailure("form failed"));
    answer();
    StandIn::setPrivacyFormResult(false, 4, "closed early");
    ump->ShowPrivacyOptionsForm(noting("form ok"), notingFailure("form failed"));
    answer();
    EXPECT_EQ(got, (std::vector<std::string>{"form ok", "form failed 4 closed early"}));
    // The form's own delegates do not answer consent gathering.
    EXPECT_FALSE(ump->initSDKDelegate);
}

TEST_F(ConsentTest, AMissingConsentClassAnswersFalseAndNoneWithoutAnError) {
    PerlixSDKGoogleUMP* ump = PerlixSDKGoogleUMP::instance();
    // Set to true first, so that the false further down can only come from the absent class and
    // not from a default.
    StandIn::setPrivacyOptionsRequired(true);
    EXPECT_TRUE(ump->isPrivacyOptionsRequired());
    EXPECT_TRUE(ump->GetUMPParameters().has_value());

    StandIn::setConsentClassPresent(false);
    EXPECT_FALSE(ump->isPrivacyOptionsRequired());
    EXPECT_FALSE(ump->GetUMPParameters().has_value());
    EXPECT_NO_THROW(ump->SetEuropean(true));
    EXPECT_NO_THROW(ump->DoInit(noting("init"), noting("gathered"), notingFailure("failed")));
    // With the class absent DoInit returns normally but no answer follows, neither a success nor a
    // failure.
    answer();
    EXPECT_TRUE(got.empty());
    EXPECT_EQ(h.exceptions(), 0);
}

// The switches are sent with differing values, so a swapped or hard-coded argument would be
// noticed.
TEST_F(ConsentTest, TheSwitchesReachTheConsentClass) {
    PerlixSDKGoogleUMP* ump = PerlixSDKGoogleUMP::instance();
    ump->SetEuropean(true);
    ump->SetDebugGeography(false);
    ump->SetForceTesting(true);
    ump->AddTestDeviceHashedId(std::string("abc"));
    const auto calls = engine::native::NativeRegistry::callsTo(C::kConsentClass);
    // Asserted rather than expected, because the indexed reads below need all four entries.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].method, CM::setEuropean);
    EXPECT_TRUE(calls[0].args.at(0).asBool());
    EXPECT_EQ(calls[1].method, CM::setDebugGeography);
    EXPECT_FALSE(calls[1].args.at(0).asBool());
    EXPECT_EQ(calls[2].method, CM::setForceTesting);
    EXPECT_EQ(calls[3].method, CM::addTestDeviceHashedId);
    EXPECT_EQ(calls[3].args.at(0).asText(), "abc");
}

// Unlike a missing consent class, a missing host class throws out of DoInit. The delegates are
// stored before the host is looked up, so they remain set although startConsent was never called.
TEST_F(ConsentTest, AMissingHostReachesTheCallerAndKeepsTheDelegates) {
    PerlixSDKGoogleUMP* ump = PerlixSDKGoogleUMP::instance();
    engine::native::NativeRegistry::unregisterClass(C::kHostClass);
    EXPECT_THROW(ump->DoInit(noting("init"), noting("gathered"), notingFailure("failed")), engine::native::NativeError);
    EXPECT_TRUE(ump->initSDKDelegate);
    EXPECT_TRUE(engine::native::NativeRegistry::callsTo(C::kConsentClass, CM::startConsent).empty());
    StandIn::install();
}

// The order is the point: the worker has queued its answers, then the component is destroyed, and
// only then does a frame deliver them. The delegates lived in the destroyed component, so nobody
// is called.
TEST_F(ConsentTest, AnAnswerAfterItsComponentWentIsDropped) {
    // A component placed in a scene: not persistent, and gone with its object.
    auto* placed = engine::GameObject::create("Consent")->addComponent<PerlixSDKGoogleUMP>();
    // An existing scene component is taken as the instance; a new one is not made beside it.
    ASSERT_EQ(PerlixSDKGoogleUMP::instance(), placed);
    placed->DoInit(noting("init"), noting("gathered"), notingFailure("failed"));
    StandIn::joinWorkers();
    engine::destroyImmediate(placed->gameObject());
    h.frames(1);
    EXPECT_TRUE(got.empty());
    // The answers made a new component for themselves, which had no delegates.
    PerlixSDKGoogleUMP* made = PerlixSDKGoogleUMP::instance();
    EXPECT_EQ(made->gameObject()->name(), C::Front::kConsentObjectName);
    // The new component starts with empty slots; the delegates are not carried over.
    EXPECT_FALSE(made->initSDKDelegate);
}

// The request is made on the first component before the second one appears, so the answer proves
// that the duplicate neither took over the instance nor disturbed the stored delegates.
TEST_F(ConsentTest, ASecondComponentDestroysItsOwnObject) {
    PerlixSDKGoogleUMP* first = PerlixSDKGoogleUMP::instance();
    first->ShowPrivacyOptionsForm(noting("form ok"), notingFailure("form failed"));
    auto* other = engine::GameObject::create("Consent 2");
    other->addComponent<PerlixSDKGoogleUMP>();
    EXPECT_TRUE(other->isDestroying());
    answer();
    EXPECT_EQ(PerlixSDKGoogleUMP::instance(), first);
    // A delegate stays in its slot after it has been called.
    EXPECT_TRUE(first->formSuccessDelegate);
    EXPECT_EQ(got, (std::vector<std::string>{"form ok"}));
}

}  // namespace
