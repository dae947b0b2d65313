// The callback receiver: which listener operation each ad message reaches and with what, what an
// empty or unreadable payload does, and the order between the queued answers and those handled at
// once.
#include "PerlixSDK/PerlixSDKCallback.h"
#include "PerlixSDK/PerlixSDKUserPayment.h"
#include "Sdk2Support.h"

namespace {

using namespace sdk2;
namespace Msg = PerlixSDKMessage;

const std::string kInfo =
    R"({"unitId":"u1","callbackInfo":{"revenue":0.5,"networkFirmId":"n","networkPlacement":"p","adSourceId":"s"}})";
const std::string kInfoArgs = R"("u1",{0.500000,"n","p","s"})";
const std::string kFailed = R"({"unitId":"u2","errorCode":-7,"errorMsg":"m"})";
const std::string kFailedArgs = R"("u2",-7,"m")";

struct AdRow {
    const char* message;
    std::string payload;
    std::vector<std::string> calls;  // what the listeners are told
};

class ReceiverTest : public Sdk2Test {
protected:
    void SetUp() override {
        Sdk2Test::SetUp();
        front = startFront();
        listenToAds(ads);
        h.frames(1);
        ads->calls.clear();
    }
    PerlixSDK* front = nullptr;
    std::shared_ptr<RecordingAdListener> ads = std::make_shared<RecordingAdListener>();
};

TEST_F(ReceiverTest, DeclaresEveryMessageOfTheSdk) {
    PerlixSDKCallback* receiver = PerlixSDKCallback::instance().get();
    ASSERT_NE(receiver, nullptr);
    for (const char* name : Msg::kAll) EXPECT_TRUE(receiver->declares(name)) << name;
}

TEST_F(ReceiverTest, EveryAdMessageReachesItsListenerOperationAtOnce) {
    const std::vector<AdRow> rows = {
        {Msg::onAppOpenAdLoaded, kInfo, {"onAppOpenAdLoaded(" + kInfoArgs + ")"}},
        {Msg::onAppOpenAdShow, kInfo, {"onAppOpenAdShow(" + kInfoArgs + ")"}},
        {Msg::onAppOpenAdClose, kInfo, {"onAppOpenAdClose(" + kInfoArgs + ")"}},
        {Msg::onAppOpenAdClick, kInfo, {"onAppOpenAdClick(" + kInfoArgs + ")"}},
        // The time-out's payload carries callback info; the listener is told the unit only.
        {Msg::onAppOpenAdTimeout, kInfo, {R"(onAppOpenAdTimeout("u1"))"}},
        {Msg::onAppOpenAdLoadFailed, kFailed, {"onAppOpenAdLoadFailed(" + kFailedArgs + ")"}},
        // No listener has a play-failure operation for app-open ads.
        {Msg::onAppOpenAdPlayFail, kFailed, {}},
        {Msg::onAdLoaded, kInfo, {"onAdLoaded(" + kInfoArgs + ")"}},
        {Msg::onAdImpress, kInfo, {"onAdImpress(" + kInfoArgs + ")"}},
        {Msg::onAdClick, kInfo, {"onAdClick(" + kInfoArgs + ")"}},
        {Msg::onAdLoadFailed, kFailed, {"onAdLoadFailed(" + kFailedArgs + ")"}},
        {Msg::onInterstitialAdLoaded, kInfo, {"onInterstitialAdLoaded(" + kInfoArgs + ")"}},
        {Msg::onInterstitialAdShow, kInfo, {"onInterstitialAdShow(" + kInfoArgs + ")"}},
        {Msg::onInterstitialAdClose, kInfo, {"onInterstitialAdClose(" + kInfoArgs + ")"}},
        {Msg::onInterstitialAdClick, kInfo, {"onInterstitialAdClick(" + kInfoArgs + ")"}},
        {Msg::onInterstitialAdLoadFailed, kFailed, {"onInterstitialAdLoadFailed(" + kFailedArgs + ")"}},
        {Msg::onInterstitialAdPlayFail, kFailed, {"onInterstitialAdPlayFail(" + kFailedArgs + ")"}},
        {Msg::onRewardedVideoAdLoaded, kInfo, {"onRewardedVideoAdLoaded(" + kInfoArgs + ")"}},
        {Msg::onRewardedVideoAdPlayStart, kInfo, {"onRewardedVideoAdPlayStart(" + kInfoArgs + ")"}},
        {Msg::onRewardedVideoAdPlayClosed, kInfo, {"onRewardedVideoAdPlayClosed(" + kInfoArgs + ")"}},
        {Msg::onRewardedVideoAdPlayClicked, kInfo, {"onRewardedVideoAdPlayClicked(" + kInfoArgs + ")"}},
        {Msg::onReward, kInfo, {"onReward(" + kInfoArgs + ")"}},
        {Msg::onRewardedVideoAdLoadFailed, kFailed, {"onRewardedVideoAdLoadFailed(" + kFailedArgs + ")"}},
        // The one failure whose code is a text.
        {Msg::onRewardedVideoAdPlayFail, R"({"unitId":"u3","code":"42","message":"busy"})",
         {R"(onRewardedVideoAdPlayFail("u3","42","busy"))"}},
        // Without a payload of their own, or passing the text on unchanged (also an empty one).
        {Msg::onWebAdLoaded, "ignored", {"onWebAdLoaded()"}},
        {Msg::onWebAdClose, "", {"onWebAdClose()"}},
        {Msg::onWebAdPlayStart, "", {"onWebAdPlayStart()"}},
        {Msg::onWebAdLoadFailed, "no fill", {R"(onWebAdLoadFailed("no fill"))"}},
        {Msg::onWebAdPlayFailed, "", {R"(onWebAdPlayFailed(""))"}},
        {Msg::onWebAdReward, R"({"x":1})", {R"(onWebAdReward("{"x":1}"))"}},
        // A record-reading handler with an empty payload calls nobody.
        {Msg::onReward, "", {}},
        {Msg::onAdLoadFailed, "", {}},
        // A payload that does not read calls nobody.
        {Msg::onInterstitialAdShow, "{not json", {}},
        {Msg::onRewardedVideoAdLoadFailed, R"({"unitId":"u","errorCode":"7"})", {}},
        {Msg::onRewardedVideoAdPlayFail, R"({"unitId":"u","code":42})", {}},
        {Msg::onAppOpenAdLoadFailed, R"({"errorCode":3000000000})", {}},
    };
    PerlixSDKCallback* receiver = PerlixSDKCallback::instance().get();
    for (const AdRow& row : rows) {
        SCOPED_TRACE(std::string(row.message) + " " + row.payload);
        ads->calls.clear();
        // The ad handlers work inside the delivery: nothing waits for the dispatcher.
        ASSERT_TRUE(receiver->receive(row.message, row.payload));
        EXPECT_EQ(ads->calls, row.calls);
    }
    EXPECT_EQ(h.exceptions(), 0);
}

TEST_F(ReceiverTest, TheAdActiveNoticePassesItsTextOn) {
    std::vector<std::string> got;
    PerlixSDKAd::bridgeAdapter().SetAdvertisingActiveListenter([&](const std::string& t) { got.push_back(t); });
    StandIn::sendMessage(Msg::onAdActive, "rewarded");
    StandIn::sendMessage(Msg::onAdActive, "");
    h.frames(1);
    EXPECT_EQ(got, (std::vector<std::string>{"rewarded", ""}));
    EXPECT_TRUE(h.logged("the advertising is active (rewarded)"));
}

TEST_F(ReceiverTest, AnAdMessageWithAnEmptySlotOnlyLogs) {
    h.restart();  // a new run: every listener slot is empty
    startFront();
    StandIn::sendMessage(Msg::onReward, kInfo);
    h.frames(1);
    EXPECT_TRUE(h.logged(std::string(Msg::onReward) + ": " + kInfo));
    EXPECT_EQ(h.exceptions(), 0);
}

TEST_F(ReceiverTest, AnAdEventOvertakesTheQueuedAnswersDeliveredBeforeIt) {
    // A front whose waiter asked before the first answer, so that it hears every later one.
    h.restart();
    PerlixSDK::build(desktopProfile());
    std::vector<std::string> order;
    PerlixSDK::instance()->getRemoteConfigAsync([&](const OnlineConfigResult& r) {
        if (!r.data.empty()) order.push_back("remote config");
    });
    h.frames(2);
    ASSERT_TRUE(PerlixSDK::instance()->isInited());
    auto& facade = PerlixSDKUserPayment::instance();
    facade.generateTransferCode.success = [&](const std::optional<GenerateTransferCodeResult>& r) {
        order.push_back("code " + r.value().transferCode.value_or("?"));
    };
    facade.getUserInfo.success = [&](const std::optional<UserInfoResult>&) { order.push_back("user info"); };
    struct Reward : RecordingAdListener {
        std::vector<std::string>* order = nullptr;
        void onReward(const SdkText&, const CallbackInfo&) override { order->push_back("reward"); }
    };
    auto reward = std::make_shared<Reward>();
    reward->order = &order;
    listenToAds(reward);

    // One pump: two account answers, then an ad event and a remote configuration.
    StandIn::sendMessage(Msg::generateTransferCodeSuccess, R"({"transferCode":"ABC"})");
    StandIn::sendMessage(Msg::getUserInfoAsyncSuccess, R"({"gameId":"g"})");
    StandIn::sendMessage(Msg::onReward, kInfo);
    StandIn::sendMessage(Msg::onlineConfigComplete, R"({"isSuccess":true,"data":[{"key":"k","value":"v"}]})");
    const int64_t sent = engine::Time::frameCount();
    h.frames(1);
    // Both handled at once run first; the queued ones keep their arrival order, in the same frame.
    EXPECT_EQ(order, (std::vector<std::string>{"reward", "remote config", "code ABC", "user info"}));
    EXPECT_EQ(engine::Time::frameCount(), sent + 1);
}

TEST_F(ReceiverTest, AQueuedAnswerIsReadOnlyWhenItsWorkRuns) {
    auto& facade = PerlixSDKUserPayment::instance();
    std::vector<std::string> got;
    facade.checkLogin.success = [&](const std::optional<CheckLoginResult>& r) {
        got.push_back(r ? r->gameId.value_or("null") : "none");
    };
    facade.checkLogin.fail = [&](const std::optional<State>&) { got.push_back("fail"); };
    PerlixSDKCallback* receiver = PerlixSDKCallback::instance().get();
    receiver->receive(Msg::checkLoginSuccess, R"({"gameId":"st-secret)");
    receiver->receive(Msg::checkLoginSuccess, "");
    receiver->receive(Msg::checkLoginSuccess, R"({"gameId":"g","gameAccountId":9007199254740993})");
    // Nothing read yet: no error, no delegate.
    EXPECT_FALSE(h.logged("checkLoginSuccess: the payload does not read"));
    EXPECT_TRUE(got.empty());
    h.frames(1);
    EXPECT_TRUE(h.logged("checkLoginSuccess: the payload does not read"));
    // The unreadable one calls nobody; the empty one passes no record on; the order is kept.
    EXPECT_EQ(got, (std::vector<std::string>{"none", "g"}));
    // Account answers carry tokens: they write no log line of their own, and a reading error
    // quotes nothing of the payload.
    EXPECT_FALSE(h.logged("9007199254740993"));
    EXPECT_FALSE(h.logged("st-secret"));
}

TEST_F(ReceiverTest, AnswersNobodyWaitsForAreDropped) {
    // No request was ever made: every slot is empty.
    for (const char* name : {Msg::autoLoginSuccess, Msg::autoLoginFail, Msg::onSignOutFailed, Msg::bindTransferCodeFail})
        StandIn::sendMessage(name, R"({"code":3,"msg":"x"})");
    StandIn::sendMessage(Msg::onShowPrivacyOptionsForm, R"({"code":1,"msg":"x"})");
    StandIn::sendMessage(Msg::shareFacebookAsyncFail, R"({"code":1,"msg":"x"})");
    StandIn::sendMessage(Msg::onAppJumpCallback, R"({"a":1})");
    h.frames(1);
    EXPECT_EQ(h.exceptions(), 0);
}

TEST_F(ReceiverTest, QueuedAnswersWithoutAFrontAreDropped) {
    engine::destroyImmediate(front->gameObject());
    // The receiver went with the front's object; a receiver of its own answers for it.
    auto* go = engine::GameObject::create(PerlixSDKConstants::kCallbackObjectName);
    go->addComponent<PerlixSDKCallback>();
    StandIn::sendMessage(Msg::sdkInitSuccess, R"({"isSuccess":true})");
    StandIn::sendMessage(Msg::onlineConfigComplete, R"({"isSuccess":true})");
    h.frames(2);
    EXPECT_TRUE(h.logged("sdkInitSuccess: dropped, no SDK front"));
    EXPECT_TRUE(h.logged("onlineConfigComplete: dropped, no SDK front"));
    EXPECT_EQ(h.exceptions(), 0);
}

}  // namespace
