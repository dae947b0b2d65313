// The SDK front: start-up with the configuration search, the start-up answer and its delegate,
// pause and resume, remote configuration, the enter-game event, a second front, sharing and the
// privacy form through the main bridge.
#include <filesystem>
#include <fstream>

#include "PerlixSDK/PerlixSDKCallback.h"
#include "PerlixSDK/PerlixSDKConfig.h"
#include "PerlixSDK/base/MainThreadDispatcher.h"
#include "Sdk2Support.h"

namespace {

using namespace sdk2;
namespace C = PerlixSDKConstants;
namespace F = PerlixSDKConstants::Front;
namespace Msg = PerlixSDKMessage;
using nlohmann::ordered_json;

// Notes the frame a message is delivered in, and whether the front had answered by then.
class DeliveryProbe : public engine::native::MessageReceiver {
public:
    // Sits on the same object as the SDK's callback component and handles the same message, so it
    // sees the start-up answer at the moment of delivery.
    DeliveryProbe() {
        handle(Msg::sdkInitSuccess, [this](const std::string&) {
            frame = engine::Time::frameCount();
            // Reads through the pointer without a check, so the test has to set `delegateCalled`
            // before a frame can deliver the answer.
            delegateCalledBefore = *delegateCalled;
        });
    }
    // Shared with the front's delegate, which sets it to true; the probe only reads it.
    std::shared_ptr<bool> delegateCalled;
    // Stays at -1 until the message arrives, so a missing delivery cannot pass for a real frame
    // number.
    int64_t frame = -1;
    bool delegateCalledBefore = false;
};

// Recovers the search order from the log: for each line holding the mark, the rest of the line is
// the candidate's path. Missing files are listed too, because the line is logged for the attempt
// and not for its success.
std::vector<std::string> candidateReads(const std::vector<std::string>& log) {
    std::vector<std::string> out;
    const std::string mark = "reading the configuration candidate ";
    for (const auto& l : log)
        if (auto at = l.find(mark); at != std::string::npos) out.push_back(l.substr(at + mark.size()));
    return out;
}

class FrontTest : public Sdk2Test {};

// Follows one start from the scene build to the stored answer. The delegate is registered before
// the first frame and the probe after it, so both are in place when the answer comes.
TEST_F(FrontTest, StartsEndToEndFromTheThirdCandidateAndAnswersBothDelegates) {
    // Built inside a scene build, as the first scene does: the instance is there when the build ends.
    {
        // The inner block ends the build scope before the instance is read below.
        engine::Engine::BuildScope build;
        PerlixSDK::build();
    }
    PerlixSDK* front = PerlixSDK::instance().get();
    ASSERT_NE(front, nullptr);

    // Held by shared pointer because two parties need the same flag: the delegate captures a copy
    // of the pointer, and the probe gets another.
    auto before = std::make_shared<bool>(false);
    std::optional<InitSuccessResult> received;
    int64_t calledInFrame = -1;
    front->setInitSuccessDelegate([&, before](const std::optional<InitSuccessResult>& r) {
        *before = true;
        received = r;
        calledInFrame = engine::Time::frameCount();
    });

    h.frames(1);  // the front starts: the callback object is there from now on
    auto* callback = PerlixSDKCallback::instance().get();
    ASSERT_NE(callback, nullptr);
    EXPECT_EQ(callback->gameObject()->name(), C::kCallbackObjectName);
    EXPECT_EQ(callback->gameObject()->parent(), front->gameObject());
    // Can only be added once the front has started and made the callback object, and must be added
    // before the answer is delivered, or the probe would miss it.
    auto* probe = callback->gameObject()->addComponent<DeliveryProbe>();
    probe->delegateCalled = before;

    // The search takes a frame count the test does not fix, so it waits for the answer, with 20
    // frames as the limit that keeps a failed start from looping for ever.
    for (int i = 0; i < 20 && !front->isInited(); ++i) h.frames(1);
    ASSERT_TRUE(front->isInited());

    // Candidate 1 is missing, 2 is a placeholder page, 3 is the desktop profile.
    EXPECT_EQ(candidateReads(h.logLines()),
              (std::vector<std::string>{"StreamingAssets/perlix_sdk_config.json", "StreamingAssets/perlix_sdk_config.txt",
                                        "StreamingAssets/perlix_sdk_desktop.json"}));
    EXPECT_TRUE(h.logged("StreamingAssets/perlix_sdk_config.json cannot be read"));
    EXPECT_TRUE(h.logged("StreamingAssets/perlix_sdk_config.txt is not a configuration"));

    // Both start-up calls, the host object first, then the trimmed profile.
    const auto init = bridgeCalls();
    // A lower bound only, since further bridge calls may follow the two start-up calls checked
    // here.
    ASSERT_GE(init.size(), 2u);
    EXPECT_EQ(init[0].method, C::Method::initHost);
    EXPECT_EQ(init[0].args.at(0).asObject().className(), C::kHostClass);
    EXPECT_EQ(init[1].method, C::Method::initWithConfig);
    // The expected text goes through the same acceptance step as the file's, so the comparison
    // does not depend on white space around the profile.
    EXPECT_EQ(init[1].args.at(0).asText(), PerlixSDKConfig::acceptedText(desktopProfile()));
    EXPECT_EQ(bridgeCalls(C::Method::initWithConfig).size(), 1u);

    // The delegate registered before the answer runs after the delivery, in the same frame.
    ASSERT_TRUE(received.has_value());
    EXPECT_TRUE(received->isSuccess);
    // False means that the front's delegate had not yet run when the message was delivered;
    // together with the equal frame numbers below this fixes the order within one frame.
    EXPECT_FALSE(probe->delegateCalledBefore);
    EXPECT_EQ(calledInFrame, probe->frame);

    // One registered afterwards is called at once with the stored answer.
    std::optional<InitSuccessResult> late;
    front->setInitSuccessDelegate([&](const std::optional<InitSuccessResult>& r) { late = r; });
    // No frame has run since the registration, so the call must have come from inside
    // setInitSuccessDelegate.
    ASSERT_TRUE(late.has_value());
    EXPECT_EQ(late->msg, front->initSuccessResult()->msg);
    // The configuration text never reaches the log.
    for (const auto& line : h.logLines()) EXPECT_EQ(line.find("moreGamesUrl"), std::string::npos) << line;
}

// One arrangement of the three candidate files with the outcome of the search.
struct SearchCase {
    const char* name;
    // Needs exactly three entries, because the test indexes it with 0 to 2.
    std::vector<std::optional<std::string>> files;  // candidates 1..3; none: missing
    std::optional<std::string> expected;            // the text the SDK starts with; none: not started
    size_t reads;                                   // how many candidates were read
};

class ConfigSearchTest : public Sdk2Test, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(ConfigSearchTest, FindsTheFirstAcceptableCandidate) {
    const SearchCase& c = GetParam();
    // Each case writes its files to a folder of its own below the test's data directory, so the
    // real assets play no part in the search.
    const std::filesystem::path root = h.dataDir() / "assets";
    std::filesystem::create_directories(root / C::kStreamingAssetsFolder);
    const auto names = PerlixSDKConfig::configFileNames();
    ASSERT_EQ(names.size(), 3u);
    // A candidate without text is not written at all, which is different from an empty file.
    // Binary mode keeps the byte order mark and the line ending exactly as the case gives them.
    for (size_t i = 0; i < 3; ++i)
        if (c.files[i]) std::ofstream(root / C::kStreamingAssetsFolder / names[i], std::ios::binary) << *c.files[i];
    // Has to be set before the front is built, since the search reads from this root.
    engine::Resources::setAssetRoot(root);

    PerlixSDK::build();
    h.frames(20);
    PerlixSDK* front = PerlixSDK::instance().get();
    ASSERT_NE(front, nullptr);

    // Counts attempts, so a missing file adds one: the case without any file expects 3.
    EXPECT_EQ(candidateReads(h.logLines()).size(), c.reads);
    const auto calls = bridgeCalls(C::Method::initWithConfig);
    if (c.expected) {
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].args.at(0).asText(), c.expected);
        EXPECT_TRUE(front->isInited());
    } else {
        // An unsuccessful search is quiet towards the game: the log tells of it, no start-up call
        // is made, and no exception is raised.
        EXPECT_TRUE(calls.empty());
        EXPECT_TRUE(h.logged("no configuration found"));
        EXPECT_FALSE(front->isInited());
        // Not started: pause and resume are not forwarded either.
        h.pause(true);
        h.pause(false);
        EXPECT_TRUE(bridgeCalls(C::Method::onPause).empty());
        EXPECT_TRUE(bridgeCalls(C::Method::onResume).empty());
    }
    EXPECT_EQ(h.exceptions(), 0);
}

// The two ids differ, so the text that reaches the bridge shows which file was accepted.
const std::string kGood = R"({"appId":"one"})";
const std::string kOther = R"({"appId":"two"})";

// For "trailing_marker_rejects" the first file holds JSON followed by "<br>" and is refused, so
// the second file starts the SDK after 2 reads. For the byte order mark case the three leading
// bytes and the final line break are removed, leaving exactly kGood after 1 read. The test names
// come from the `name` field, so these must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Candidates, ConfigSearchTest,
    ::testing::Values(
        SearchCase{"missing_then_placeholder_then_good", {std::nullopt, "<!-- placeholder -->", kGood}, kGood, 3},
        SearchCase{"first_good_ends_the_search", {kGood, kOther, kOther}, kGood, 1},
        SearchCase{"trimmed_and_byte_order_mark_removed", {"\xEF\xBB\xBF" + kGood + "\r\n", kOther, kOther}, kGood, 1},
        SearchCase{"trailing_marker_rejects", {"{\"a\":1} <br>", kOther, kGood}, kOther, 2},
        // An empty accepted text ends the search in the error; later files are not tried.
        SearchCase{"blank_first_candidate_starts_nothing", {" \n\t ", kGood, kGood}, std::nullopt, 1},
        SearchCase{"none_at_all", {std::nullopt, std::nullopt, std::nullopt}, std::nullopt, 3}),
    [](const ::testing::TestParamInfo<SearchCase>& info) { return std::string(info.param.name); });

// A text given to build() is used as it is; an empty list of reads shows that the files were not
// even tried.
TEST_F(FrontTest, AnAuthoredConfigurationSkipsTheFileSearch) {
    PerlixSDK::build(kGood);
    h.frames(5);
    EXPECT_TRUE(candidateReads(h.logLines()).empty());
    const auto calls = bridgeCalls(C::Method::initWithConfig);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args.at(0).asText(), kGood);
}

// Any start-up answer counts as inited: a reported failure, an empty payload or a success. Only
// the delegate's argument tells them apart.
TEST_F(FrontTest, EveryStartUpAnswerInitsAndReachesTheLastDelegate) {
    struct Case {
        std::optional<std::string> payload;
        std::optional<bool> isSuccess;  // none: no record
    };
    for (const Case& c : {Case{R"({"isSuccess":false,"msg":"no network"})", false}, Case{"", std::nullopt},
                          Case{R"({"isSuccess":true})", true}}) {
        SCOPED_TRACE(c.payload.value_or("(none)"));
        // Each pass needs a fresh run, because the front keeps its delegate and its stored answer.
        h.restart();
        StandIn::setInitPayload(c.payload);
        PerlixSDK::build(desktopProfile());
        PerlixSDK* front = PerlixSDK::instance().get();
        int first = 0, second = 0;
        // Starts out holding a record, so for the empty payload the later check passes only if the
        // delegate was really called with none.
        std::optional<InitSuccessResult> got{InitSuccessResult{}};
        front->setInitSuccessDelegate([&](const std::optional<InitSuccessResult>&) { ++first; });
        front->setInitSuccessDelegate([&](const std::optional<InitSuccessResult>& r) {
            ++second;
            got = r;
        });
        h.frames(3);
        EXPECT_TRUE(front->isInited());
        // The slot holds one delegate: the second registration replaced the first before any
        // answer came.
        EXPECT_EQ(first, 0);
        EXPECT_EQ(second, 1);
        EXPECT_EQ(got.has_value(), c.isSuccess.has_value());
        if (got && c.isSuccess) {
            EXPECT_EQ(got->isSuccess, *c.isSuccess);
        }
        // A repeated answer replaces the stored one and calls the delegate again.
        StandIn::sendMessage(Msg::sdkInitSuccess, R"({"isSuccess":true,"msg":"again"})");
        h.frames(1);
        EXPECT_EQ(second, 2);
        // The stored answer is the repeated one, also after a first answer that carried no record.
        EXPECT_EQ(front->initSuccessResult()->msg, "again");
    }
}

// The same pause and resume pair is sent twice, once between start and answer and once after the
// answer; only the second pair may cross the bridge.
TEST_F(FrontTest, PauseAndResumeAreForwardedOnlyOnceInited) {
    PerlixSDK::build(desktopProfile());
    PerlixSDK* front = PerlixSDK::instance().get();
    // One frame starts the front but does not yet deliver the answer, which gives the state this
    // test needs.
    h.frames(1);  // started, not answered yet
    ASSERT_FALSE(front->isInited());
    h.pause(true);
    h.pause(false);
    EXPECT_TRUE(bridgeCalls(C::Method::onPause).empty());
    h.frames(2);
    ASSERT_TRUE(front->isInited());
    h.pause(true);
    h.pause(false);
    const auto methods = bridgeMethods();
    // Keeps the iterator arithmetic below within the list; the earlier entries are start-up calls
    // and are not compared.
    ASSERT_GE(methods.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(methods.end() - 2, methods.end()),
              (std::vector<std::string>{C::Method::onPause, C::Method::onResume}));
}

// The duplicate is marked for destruction while it is being built, before a frame could start it.
// One initWithConfig call and a single child under the first front show that nothing was set up
// twice.
TEST_F(FrontTest, ASecondFrontDestroysItselfAndNeverStarts) {
    engine::GameObject* first = PerlixSDK::build(desktopProfile());
    engine::GameObject* second = PerlixSDK::build(desktopProfile());
    EXPECT_TRUE(second->isDestroying());
    EXPECT_EQ(PerlixSDK::instance().get(), first->getComponent<PerlixSDK>());
    h.frames(3);
    EXPECT_TRUE(PerlixSDK::instance()->isInited());
    EXPECT_EQ(bridgeCalls(C::Method::initWithConfig).size(), 1u);
    EXPECT_EQ(first->transform()->childCount(), 1);
}

// Builds by hand what build() would otherwise provide, with the callback object already in place,
// and checks that the front adopts that child instead of making another.
TEST_F(FrontTest, AnAuthoredReceiverGetsNoTwin) {
    auto* go = engine::GameObject::create(F::kFrontObjectName);
    auto* child = engine::GameObject::create(C::kCallbackObjectName, go);
    child->addComponent<PerlixSDKCallback>();
    go->addComponent<MainThreadDispatcher>();
    // The text is set right after the component is added and before the first frame, so the front
    // finds it when it starts.
    go->addComponent<PerlixSDK>()->configText = desktopProfile();
    int answers = 0;
    go->getComponent<PerlixSDK>()->setInitSuccessDelegate([&](const std::optional<InitSuccessResult>&) { ++answers; });
    auto ads = std::make_shared<RecordingAdListener>();
    listenToAds(ads);
    h.frames(3);
    EXPECT_EQ(go->transform()->childCount(), 1);
    EXPECT_EQ(child->getComponents<PerlixSDKCallback>().size(), 1u);
    EXPECT_EQ(answers, 1);
    StandIn::sendMessage(Msg::onReward, R"({"unitId":"u"})");
    h.frames(1);
    // A second receiver would pass the message on again and make this count 2. The fields that the
    // payload leaves out appear as zero and null.
    EXPECT_EQ(count(ads->calls, "onReward(\"u\",{0.000000,null,null,null})"), 1);
}

// Covers both kinds of waiter: one that asks before any answer stays registered and hears each
// later one, while one that asks after an answer is called at once and then forgotten.
TEST_F(FrontTest, RemoteConfigurationWaitersAndTheStoredAnswer) {
    PerlixSDK::build(desktopProfile());
    PerlixSDK* front = PerlixSDK::instance().get();
    // No value at all means that no answer has come; a successful answer without entries gives a
    // present but empty list.
    EXPECT_FALSE(front->getRemoteConfigSync().has_value());
    std::vector<std::string> early;
    front->getRemoteConfigAsync([&](const OnlineConfigResult& r) { early.push_back(std::to_string(r.data.size())); });
    h.frames(3);
    // The desktop profile answers a successful, empty configuration at start-up.
    EXPECT_EQ(early, (std::vector<std::string>{"0"}));
    ASSERT_TRUE(front->getRemoteConfigSync().has_value());
    EXPECT_TRUE(front->getRemoteConfigSync()->empty());

    StandIn::sendMessage(Msg::onlineConfigComplete, R"({"isSuccess":true,"data":[{"key":"k","value":"v"}]})");
    h.frames(1);
    // The early waiter notes the number of entries, so "0" is the start-up answer and "1" the
    // answer with a single key.
    EXPECT_EQ(early, (std::vector<std::string>{"0", "1"}));
    ASSERT_EQ(front->getRemoteConfigSync()->size(), 1u);
    EXPECT_EQ(front->getRemoteConfigSync()->at(0).value, "v");

    int late = 0;
    front->getRemoteConfigAsync([&](const OnlineConfigResult&) { ++late; });
    EXPECT_EQ(late, 1);

    // A failed answer: the waiters get it, the synchronous read gives none.
    std::optional<bool> lastSuccess;
    front->getRemoteConfigAsync([&](const OnlineConfigResult& r) { lastSuccess = r.isSuccess; });
    StandIn::sendMessage(Msg::onlineConfigComplete, R"({"isSuccess":false})");
    h.frames(1);
    // The third note comes from the failed answer, so waiters see failures as well.
    EXPECT_EQ(early.size(), 3u);
    EXPECT_EQ(late, 1);  // asked after an answer: called once only
    EXPECT_FALSE(front->getRemoteConfigSync().has_value());
    bool passedOn = false;
    front->getRemoteConfigAsync([&](const OnlineConfigResult& r) { passedOn = !r.isSuccess; });
    // The stored failure is handed over at once to a new waiter, although the synchronous read
    // hides it.
    EXPECT_TRUE(passedOn);

    // An empty answer is dropped and the stored one kept.
    StandIn::sendMessage(Msg::onlineConfigComplete, "");
    h.frames(1);
    EXPECT_EQ(early.size(), 3u);
    ASSERT_TRUE(front->remoteConfigResult().has_value());
    // The stored result is still the failed one, not an empty record made from the empty payload.
    EXPECT_FALSE(front->remoteConfigResult()->isSuccess);
}

// Parses the first argument of the newest call to `method`. The check is an EXPECT with a separate
// return because gtest's ASSERT macros need a function that returns void.
ordered_json lastEvent(const char* method) {
    const auto calls = engine::native::NativeRegistry::callsTo(C::kBridgeClass, method);
    EXPECT_FALSE(calls.empty());
    if (calls.empty()) return nullptr;
    return ordered_json::parse(*calls.back().args.at(0).asText());
}

TEST_F(FrontTest, TheEnterGameEventSendsTheDefaultTextForBlankValuesInKeyOrder) {
    PerlixSDK* front = startFront();
    // Covers the three blank forms in one call: empty, white space only and absent. Only "hero"
    // may get through unchanged.
    front->UploadIntoGame(std::string(""), std::string(" \t"), std::nullopt, std::string("hero"));
    const ordered_json event = lastEvent(C::Method::log);
    EXPECT_EQ(event[C::kEventNameKey], F::kEnterGameEvent);
    // Comparing the dumped texts also checks the key order, because ordered_json keeps the order
    // of insertion.
    EXPECT_EQ(event[C::kEventParamsKey].dump(),
              ordered_json({{F::kServerIdKey, C::kDefaultText},
                            {F::kServerNameKey, C::kDefaultText},
                            {F::kRoleIdKey, C::kDefaultText},
                            {F::kRoleNameKey, "hero"}})
                  .dump());

    // The same four values, but the role login passes them on untouched: empty stays empty, the
    // space stays, and the absent one becomes null.
    front->UploadRoleLogin(std::string(""), std::string(" "), std::nullopt, std::string("hero"));
    const auto role = bridgeCalls(C::Method::uploadRoleLogin).back().args;
    ASSERT_EQ(role.size(), 4u);
    EXPECT_EQ(role[0].asText(), "");
    EXPECT_EQ(role[1].asText(), " ");
    EXPECT_TRUE(role[2].isNull());
    EXPECT_EQ(role[3].asText(), "hero");

    front->Log(std::string("level_up"));
    const ordered_json plain = lastEvent(C::Method::log);
    EXPECT_EQ(plain[C::kEventNameKey], "level_up");
    // Without parameters the key is still sent, with a null value.
    EXPECT_TRUE(plain[C::kEventParamsKey].is_null());
}

TEST_F(FrontTest, SharingAndThePrivacyFormAnswerThroughTheirDelegates) {
    PerlixSDK* front = startFront();
    std::vector<std::string> got;
    const auto onState = [&](const std::optional<State>& s) {
        got.push_back(s ? std::to_string(s->code) + ":" + s->msg.value_or("null") : "none");
    };
    front->shareFacebook(std::string("https://example.com/p"), engine::native::Bytes{1, 2},
                         [&](const std::string& t) { got.push_back("shared " + t); }, onState);
    h.frames(1);
    // The delegate gets the SDK's fixed confirmation text, not the shared address.
    EXPECT_EQ(got, (std::vector<std::string>{std::string("shared ") + F::kShareConfirmation}));

    // The confirmation's payload is ignored, even one that does not read.
    StandIn::sendMessage(Msg::shareFacebookAsyncSuccess, "not json");
    // The message just sent is still queued when the second share replaces the delegates. It is
    // therefore answered with "again" and not "shared", and the scripted failure of the second
    // share follows it.
    StandIn::failNextAnswer(C::Method::shareFacebookAsync, 7, "no app");
    front->shareFacebook(std::string("u"), std::nullopt, [&](const std::string& t) { got.push_back("again " + t); },
                         onState);
    h.frames(1);
    EXPECT_EQ(got, (std::vector<std::string>{std::string("shared ") + F::kShareConfirmation,
                                             std::string("again ") + F::kShareConfirmation, "7:no app"}));

    got.clear();
    StandIn::setPrivacyFormResult(false, 5, "dismissed");
    // The form has a single delegate, which gets a state or none. The dismissal arrives as code 5,
    // and the empty message arrives as none.
    front->ShowPrivacyOptionsForm(onState);
    h.frames(1);
    StandIn::sendMessage(Msg::onShowPrivacyOptionsForm, "");
    h.frames(1);
    EXPECT_EQ(got, (std::vector<std::string>{"5:dismissed", "none"}));
}

TEST_F(FrontTest, AppJumpDataIsPassedOnOnlyAsAMap) {
    PerlixSDK* front = startFront();
    std::vector<std::string> got;
    front->setAppJumpDelegate([&](const SdkAnyMap& data) { got.push_back(data.dump()); });
    for (const char* payload : {R"({"from":"ad","extra":{"n":[1,2]}})", "[1,2]", "3", "", "not json"})
        StandIn::sendMessage(Msg::onAppJumpCallback, payload);
    h.frames(1);
    // Four calls for five payloads: the map arrives whole, while the array, the number and the
    // empty text each arrive as null. The text that is not JSON calls nobody and is only logged.
    EXPECT_EQ(got, (std::vector<std::string>{R"({"from":"ad","extra":{"n":[1,2]}})", "null", "null", "null"}));
    EXPECT_TRUE(h.logged("onAppJumpCallback: the payload does not read"));
}

}  // namespace
