// The desktop stand-in of the native SDK, driven through the game's bridge: start-up, ads and their
// shows, the banner, accounts and transfer codes, consent from a worker thread, what it logs.
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <thread>

#include "PerlixSDK/bean/AccountRecords.h"
#include "PerlixSDK/bean/AdRecords.h"
#include "PerlixSDK/bean/AttributionInfo.h"
#include "PerlixSDK/bridge/PerlixSDKAd.h"
#include "PerlixSDK/bridge/PerlixSDKBridgeFactory.h"
#include "SdkTestSupport.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

using engine::native::NativeClass;
using engine::native::NativeError;
using engine::native::Value;
using vessim::native::AdKind;
using vessim::native::ShowScript;
namespace Msg = PerlixSDKMessage;
namespace C = PerlixSDKConstants;

namespace {

// The tests' waits follow from these times. Ads are ready 1.0 s after the start and again about
// 1.0 s after a show, so waits of 0.9 and then 0.2 s fall on either side. A headless card of 0 s
// ends a show within a few frames. The app key and the configuration key are also searched for in
// the log.
constexpr char kProfile[] = R"({
  "appId": "vessim-test", "appKey": "s3cr3t-app-key",
  "ads": {"availableAfterSeconds": 1.0, "refillAfterSeconds": 1.0, "cardSeconds": 2.0, "headlessCardSeconds": 0},
  "moreGamesUrl": "https://example.com/more",
  "remoteConfig": [{"key": "hard_mode", "value": "1"}],
  "attribution": {"attrid": "a1", "network": "Organic", "campaign": "", "adgroup": "", "creative": ""}
})";

// Keeps the frame number with each pause and resume, so that tests can place them against the
// messages, which carry their own frame numbers.
class PauseSpy : public engine::Behaviour {
public:
    std::vector<std::pair<bool, int64_t>> seen;
    void onApplicationPause(bool paused) override { seen.emplace_back(paused, engine::Time::frameCount()); }
};

class StandInTest : public sdktest::SdkTest {
protected:
    PerlixSDKBridge& bridge = PerlixSDKBridgeFactory::bridge();
    // Null until a test calls start or makeReceiver. The record and waitFor helpers dereference
    // it, so one of the two must come first, and after an engine restart a new receiver has to be
    // made.
    sdktest::RecordingReceiver* receiver = nullptr;
    PauseSpy* spy = nullptr;

    // The SDK started with the test profile, its ads loaded.
    void start(const char* profile = kProfile) {
        // The receiver is made before the SDK starts, so that the first answers already find it.
        receiver = makeReceiver();
        spy = engine::GameObject::create("PauseSpy")->addComponent<PauseSpy>();
        bridge.initWithConfig(profile);
        // 1.1 s passes the 1.0 s that kProfile sets for its ads, so they are loaded on return. A
        // profile with longer times would not be ready yet.
        seconds(1.1f);
    }
    static int64_t frame() { return engine::Time::frameCount(); }
    // Runs frames until the handler arrives (at most `limit`).
    const sdktest::Received* waitFor(const std::string& handler, int limit = 600) {
        // A message that arrived before the call ends the wait at once, so the handler must be one
        // that has not been seen yet. When the limit is reached the result is null. 600 frames are
        // 10 s at the 60 frames a second these tests count with.
        for (int i = 0; i < limit && !receiver->last(handler); ++i) frames(1);
        return receiver->last(handler);
    }
    template <class T>
    T record(const std::string& handler) {
        // Reads the newest message of that handler. If there is none, or its payload is empty, the
        // check fails but a default record is returned, so the test goes on. A payload that cannot
        // be read throws instead.
        const auto* r = receiver->last(handler);
        EXPECT_TRUE(r) << handler;
        if (!r) return T{};
        const auto rec = readSdkRecord<T>(r->payload);
        EXPECT_TRUE(rec) << handler;
        return rec.value_or(T{});
    }
    // A plain substring search over the whole log, so a secret is also found in the middle of a
    // longer line.
    void expectNoSecretInLog(const std::vector<std::string>& secrets) {
        for (const auto& line : h.logLines())
            for (const auto& s : secrets) EXPECT_EQ(line.find(s), std::string::npos) << line;
    }
};

TEST_F(StandInTest, StartUpAnswersInALaterFrameThenTheAdsLoad) {
    receiver = makeReceiver();
    // The search for secrets at the end is worth little without log lines to search, so the log is
    // forced on for the start-up. It is turned off again before the test ends because the setting
    // is static.
    engine::Log::setForced(true);
    bridge.initWithConfig(kProfile);
    EXPECT_TRUE(receiver->received.empty()) << "never inside the call";
    const int64_t called = frame();
    frames(1);
    // The list is compared whole: it fixes the order of the three answers and shows that no ad
    // message comes this early.
    ASSERT_EQ(receiver->handlers(),
              (std::vector<std::string>{Msg::sdkInitSuccess, Msg::onlineConfigComplete, Msg::setAttributionInfo}));
    EXPECT_EQ(receiver->received[0].frame, called + 1);
    EXPECT_TRUE(record<InitSuccessResult>(Msg::sdkInitSuccess).isSuccess);
    const auto config = record<OnlineConfigResult>(Msg::onlineConfigComplete);
    ASSERT_EQ(config.data.size(), 1u);
    EXPECT_EQ(config.data[0].key, SdkText("hard_mode"));
    EXPECT_EQ(record<AttributionInfo>(Msg::setAttributionInfo).network, SdkText("Organic"));
    EXPECT_TRUE(StandIn::isInited());

    // Being started does not mean having ads: the SDK already reports itself started here, but the
    // first load is still to come.
    EXPECT_FALSE(PerlixSDKAd::bridgeAdapter().HasReward());
    // With the one frame already run this is still short of 1.0 s; the 0.2 s below goes past it.
    seconds(0.9f);
    EXPECT_FALSE(receiver->last(Msg::onRewardedVideoAdLoaded));
    seconds(0.2f);
    for (const char* loaded : {Msg::onRewardedVideoAdLoaded, Msg::onInterstitialAdLoaded, Msg::onAppOpenAdLoaded})
        EXPECT_EQ(receiver->count(loaded), 1) << loaded;
    EXPECT_TRUE(PerlixSDKAd::bridgeAdapter().HasReward());
    EXPECT_TRUE(PerlixSDKAd::bridgeAdapter().HasInterstitial());
    // Ads are kept per placement, so a loaded default placement does not answer for another name.
    EXPECT_FALSE(PerlixSDKAd::bridgeAdapter().HasReward("another placement"));
    const auto summary = bridge.GetLoadingStatusSummary();
    EXPECT_EQ(summary.at("rewarded"), SdkText("ready"));
    // A banner that has not been shown yet is reported like one that was removed.
    EXPECT_EQ(summary.at("banner"), SdkText("removed"));
    engine::Log::setForced(false);
    expectNoSecretInLog({"s3cr3t-app-key", "hard_mode"});
}

TEST_F(StandInTest, AConfigurationThatIsNoProfileFailsTheStartUp) {
    receiver = makeReceiver();
    bridge.initWithConfig(std::string("not a profile: s3cr3t"));
    seconds(2);
    // In the two seconds the failed start sends its single answer and nothing more: no
    // configuration, no attribution and no ad loads, which would have come after 1 s.
    ASSERT_EQ(receiver->handlers(), std::vector<std::string>{Msg::sdkInitSuccess});
    const auto answer = record<InitSuccessResult>(Msg::sdkInitSuccess);
    EXPECT_FALSE(answer.isSuccess);
    EXPECT_FALSE(StandIn::isInited());
    EXPECT_FALSE(bridge.HasReward(C::kDefaultText));
    expectNoSecretInLog({"s3cr3t"});

    // Members of the wrong kind are reported by name (never by value) and their defaults used.
    bridge.initWithConfig(std::string(R"({"ads": {"cardSeconds": -1, "refillAfterSeconds": "soon"}, "attribution": 5})"));
    // The start that failed does not block this second one. Wrong members are no reason to fail
    // either: the text is a readable object, so the start succeeds.
    frames(1);
    EXPECT_TRUE(h.logged("ads.cardSeconds"));
    EXPECT_TRUE(h.logged("ads.refillAfterSeconds"));
    EXPECT_TRUE(h.logged("attribution must be"));
    EXPECT_TRUE(record<InitSuccessResult>(Msg::sdkInitSuccess).isSuccess);
    // An attribution of the wrong kind has no default to send, so its message is left out
    // altogether.
    EXPECT_EQ(receiver->count(Msg::setAttributionInfo), 0);
}

TEST_F(StandInTest, ThePackagedDesktopProfileStartsTheSdk) {
    // The file is chosen by its index in the list of configuration names, so reordering that list
    // would make this test load another profile.
    const std::string path = std::string(C::kStreamingAssetsFolder) + "/" + C::kConfigFileNames[2];
    const auto text = engine::Resources::readText(path);
    ASSERT_TRUE(text) << path;
    start(text->c_str());
    EXPECT_TRUE(record<InitSuccessResult>(Msg::sdkInitSuccess).isSuccess);
    EXPECT_TRUE(bridge.HasReward(C::kDefaultText));
    EXPECT_FALSE(h.logged("desktop profile's"));
}

TEST_F(StandInTest, ARewardedShowPausesTheGameRewardsClosesAndReloads) {
    start();
    // The frames are counted from here. The ad is spent inside the call, the pause comes at asked
    // + 1, the resume and the play start at asked + 2, and the reward and the close at asked + 3.
    const int64_t asked = frame();
    bridge.ShowReward(C::kDefaultText);
    EXPECT_EQ(StandIn::inventory(AdKind::Rewarded), 0);
    EXPECT_FALSE(bridge.HasReward(C::kDefaultText));
    EXPECT_FALSE(StandIn::isCovering()) << "the cover begins at the next frame";
    frames(1);
    EXPECT_TRUE(StandIn::isCovering());
    EXPECT_FALSE(StandIn::isCardShown()) << "headless: no card";
    frames(2);
    EXPECT_FALSE(StandIn::isCovering());
    ASSERT_EQ(spy->seen.size(), 2u);
    EXPECT_EQ(spy->seen[0], std::make_pair(true, asked + 1));
    EXPECT_EQ(spy->seen[1], std::make_pair(false, asked + 2));

    // These pointers lead into the receiver's vector and become invalid once another message is
    // added, so they are used up before more frames run.
    const auto* playStart = receiver->last(Msg::onRewardedVideoAdPlayStart);
    const auto* reward = receiver->last(Msg::onReward);
    const auto* close = receiver->last(Msg::onRewardedVideoAdPlayClosed);
    ASSERT_TRUE(playStart && reward && close);
    EXPECT_EQ(playStart->frame, asked + 2);
    EXPECT_EQ(reward->frame, asked + 3) << "the answers come after the resume";
    EXPECT_EQ(close->frame, asked + 3);
    // Both messages arrive in the same frame, so the frame numbers cannot order them. The distance
    // from the first element gives their places in the vector instead.
    EXPECT_LT(reward - &receiver->received[0], close - &receiver->received[0]) << "the reward comes first";
    const auto info = record<SimpleAdCallbackInfo>(Msg::onReward);
    EXPECT_EQ(info.unitId, SdkText("desktop-rewarded"));
    EXPECT_EQ(info.callbackInfo.networkPlacement, SdkText(C::kDefaultText));

    // About 1 s after the close the placement is loaded again.
    seconds(0.9f);
    // The single load counted here is the one from start; the reload is due about 1.0 s after the
    // close, between this wait and the next.
    EXPECT_EQ(receiver->count(Msg::onRewardedVideoAdLoaded), 1);
    seconds(0.2f);
    EXPECT_EQ(receiver->count(Msg::onRewardedVideoAdLoaded), 2);
    EXPECT_TRUE(bridge.HasReward(C::kDefaultText));

    // A script may leave the application's pause and resume out.
    StandIn::setPauseAroundShows(false);
    // Drops the pause and resume of the first show, so that an empty list below speaks for the
    // second one alone. The receiver is not cleared, which is why its counts reach 2.
    spy->seen.clear();
    bridge.ShowReward(C::kDefaultText);
    frames(3);
    EXPECT_TRUE(spy->seen.empty());
    EXPECT_EQ(receiver->count(Msg::onReward), 2);
    EXPECT_EQ(receiver->count(Msg::onRewardedVideoAdPlayClosed), 2);
}

TEST_F(StandInTest, ShowScriptsGiveTheirEventsInOrderAndTime) {
    // One script with the events it must give. The gaps are in seconds, and 0 to 0 means that the
    // first and last event share a frame.
    struct Row {
        ShowScript script;
        std::vector<std::string> events;  // after the play start
        double minGap, maxGap;            // seconds between the first and the last event
    };
    // At 60 frames a second the bounds are whole frames: 0.01 to 0.1 s allows 1 to 6 frames
    // between close and reward, and 0.25 to 0.4 s allows 15 to 24.
    const std::vector<Row> rows = {
        {ShowScript::RewardThenClose, {Msg::onReward, Msg::onRewardedVideoAdPlayClosed}, 0, 0},
        {ShowScript::CloseThenReward, {Msg::onRewardedVideoAdPlayClosed, Msg::onReward}, 0.01, 0.1},
        {ShowScript::CloseOnly, {Msg::onRewardedVideoAdPlayClosed}, 0, 0},
        {ShowScript::RewardLate, {Msg::onRewardedVideoAdPlayClosed, Msg::onReward}, 0.25, 0.4},
    };
    start();
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.script));
        StandIn::setShowScript(AdKind::Rewarded, row.script);
        // The show before has spent the ad, so one is put back by hand and the row does not depend
        // on the reload.
        StandIn::setInventory(AdKind::Rewarded, C::kDefaultText, 1);
        // The gap is worked out from the last message of each handler, so messages of the previous
        // row must be gone.
        receiver->received.clear();
        bridge.ShowReward(C::kDefaultText);
        // Long enough for the late reward, which may take 0.4 s, and for the few frames of the
        // show itself.
        seconds(0.6f);
        std::vector<std::string> events;
        // The play start comes with each of these scripts and a load may fall into the window, so
        // both are left out of the comparison.
        for (const auto& r : receiver->received)
            if (r.handler != Msg::onRewardedVideoAdPlayStart && r.handler != Msg::onRewardedVideoAdLoaded)
                events.push_back(r.handler);
        EXPECT_EQ(events, row.events);
        const double gap = static_cast<double>(receiver->last(row.events.back())->frame -
                                               receiver->last(row.events.front())->frame) / 60.0;
        EXPECT_GE(gap, row.minGap);
        EXPECT_LE(gap, row.maxGap);
        // Together with the 0.6 s above this passes the reload time of about 1 s, so the load
        // lands before the next row clears the receiver.
        seconds(1.0f);
    }

    // A play failure covers nothing and keeps the ad.
    StandIn::setShowScript(AdKind::Rewarded, ShowScript::PlayFail);
    receiver->received.clear();
    spy->seen.clear();
    bridge.ShowReward(C::kDefaultText);
    frames(3);
    EXPECT_TRUE(spy->seen.empty());
    // The whole list is the one failure: not even a play start is sent before it.
    EXPECT_EQ(receiver->handlers(), std::vector<std::string>{Msg::onRewardedVideoAdPlayFail});
    const auto failure = record<SimpleAdCallbackFailInfo>(Msg::onRewardedVideoAdPlayFail);
    // The code tells the reasons apart: "2" here for the scripted failure, "3" for a placement
    // without an ad and 1 for a show during another show. Rewarded failures carry it as a text,
    // interstitial ones as an integer.
    EXPECT_EQ(failure.code, SdkText("2"));
    EXPECT_TRUE(bridge.HasReward(C::kDefaultText));
}

TEST_F(StandInTest, ShowsWithoutAnAdOrDuringAnotherFail) {
    start();
    bridge.ShowReward("no such placement");
    frames(1);
    EXPECT_EQ(record<SimpleAdCallbackFailInfo>(Msg::onRewardedVideoAdPlayFail).code, SdkText("3"));
    EXPECT_FALSE(StandIn::isCovering());

    // With the profile's 0 s the first show would be over within a few frames; one second keeps it
    // open while the second show is tried.
    StandIn::setCardSeconds(1);
    bridge.ShowReward(C::kDefaultText);
    frames(2);
    ASSERT_TRUE(StandIn::isCovering());
    bridge.ShowInterstitial(C::kDefaultText);
    frames(1);
    EXPECT_EQ(record<PerlixAdFailedInfo>(Msg::onInterstitialAdPlayFail).errorCode, 1);
    EXPECT_TRUE(bridge.HasInterstitial(C::kDefaultText)) << "the refused show kept its ad";
}

TEST_F(StandInTest, LoadFailuresAreReportedAndRetried) {
    // Must come before start, whose wait already includes the first load.
    StandIn::failNextLoads(AdKind::Rewarded, 2, 3, "no fill");
    start();
    EXPECT_EQ(receiver->count(Msg::onRewardedVideoAdLoadFailed), 1);
    EXPECT_EQ(record<PerlixAdFailedInfo>(Msg::onRewardedVideoAdLoadFailed).errorMsg, SdkText("no fill"));
    EXPECT_FALSE(bridge.HasReward(C::kDefaultText));
    // A failed load is tried again after about 1 s. Failures fall near 1.0 and 2.0 s and the load
    // that works near 3.0 s, while the waits end at about 1.1, 2.15 and 3.2 s.
    seconds(1.05f);
    EXPECT_EQ(receiver->count(Msg::onRewardedVideoAdLoadFailed), 2);
    seconds(1.05f);
    EXPECT_EQ(receiver->count(Msg::onRewardedVideoAdLoaded), 1);
    EXPECT_TRUE(bridge.HasReward(C::kDefaultText));
    EXPECT_EQ(receiver->count(Msg::onInterstitialAdLoaded), 1) << "other kinds load as usual";
}

TEST_F(StandInTest, InterstitialAndAppOpenShows) {
    start();
    bridge.ShowInterstitial(C::kDefaultText);
    frames(3);
    std::vector<std::string> seen;
    // Picks out the interstitial messages by a word in their handler names, so the loads of the
    // other kinds that start brought do not matter.
    for (const auto& r : receiver->received)
        if (r.handler.find("Interstitial") != std::string::npos && r.handler != Msg::onInterstitialAdLoaded)
            seen.push_back(r.handler);
    EXPECT_EQ(seen, (std::vector<std::string>{Msg::onInterstitialAdShow, Msg::onInterstitialAdClose}));
    EXPECT_EQ(receiver->count(Msg::onReward), 0);

    StandIn::setShowScript(AdKind::Interstitial, ShowScript::PlayFail);
    // The show above has used the ad, and without one the failure would carry the code for a
    // missing ad instead of the scripted one.
    StandIn::setInventory(AdKind::Interstitial, C::kDefaultText, 1);
    bridge.ShowInterstitial(C::kDefaultText);
    frames(1);
    EXPECT_EQ(record<PerlixAdFailedInfo>(Msg::onInterstitialAdPlayFail).errorCode, 2);

    // An app-open ad is ready since start, so the show goes ahead and closes long before the 5 s
    // are over.
    bridge.ShowAppOpenWithTimeout(5);
    frames(3);
    EXPECT_TRUE(receiver->last(Msg::onAppOpenAdShow));
    EXPECT_TRUE(receiver->last(Msg::onAppOpenAdClose));
    // With no app-open ad ready, the time-out answers after its time.
    const int64_t asked = frame();
    // The show just before spent the ad and a new one takes about a second, so half a second runs
    // out first. With a time-out longer than the reload this would no longer be certain.
    bridge.ShowAppOpenWithTimeout(0.5f);
    const auto* timeout = waitFor(Msg::onAppOpenAdTimeout);
    ASSERT_TRUE(timeout);
    // The tolerance of 0.05 s is three frames.
    EXPECT_NEAR(static_cast<double>(timeout->frame - asked) / 60.0, 0.5, 0.05);
    EXPECT_EQ(record<SimpleAdCallbackInfo>(Msg::onAppOpenAdTimeout).unitId, SdkText("desktop-app-open"));
}

TEST_F(StandInTest, TheBannerShowsHidesAndIsRemoved) {
    start();
    bridge.SetBannerBackgroundColor(0.1f, 0.2f, 0.3f, 0.4f);
    bridge.ShowOrReShowBanner(BANNER_POSITION::SAFE_BOTTOM);
    frames(1);
    EXPECT_TRUE(StandIn::banner().visible);
    EXPECT_EQ(StandIn::banner().position, 3);
    EXPECT_EQ(StandIn::banner().background, engine::Color(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(receiver->count(Msg::onAdLoaded), 1);
    EXPECT_EQ(receiver->count(Msg::onAdImpress), 1);
    // Hiding keeps the loaded banner, unlike RemoveBanner. That is why the next show counts a new
    // impression but no new load.
    bridge.HideBanner();
    EXPECT_FALSE(StandIn::banner().visible);
    EXPECT_FALSE(StandIn::banner().removed);
    bridge.ShowOrReShowBanner(BANNER_POSITION::TOP);
    frames(1);
    EXPECT_EQ(receiver->count(Msg::onAdLoaded), 1) << "shown again, not loaded again";
    EXPECT_EQ(receiver->count(Msg::onAdImpress), 2);
    EXPECT_EQ(StandIn::banner().position, 0);
    bridge.RemoveBanner();
    EXPECT_TRUE(StandIn::banner().removed);
    // Calls the native class directly in order to pass a bare number as the position; 7 is refused
    // at the call with an exception, not in a later message.
    EXPECT_THROW(NativeClass::find(C::kBridgeClass).callStatic(C::Method::showOrReShowBanner, {int32_t{7}}), NativeError);
}

TEST_F(StandInTest, TheCardCoversTheGameStopsItAndTakesEveryPointer) {
    start();
    // A full-screen button of the game.
    engine::GameObject* ui = engine::createUiObject("GameCanvas");
    ui->addComponent<engine::Canvas>();
    engine::GameObject* buttonObject = engine::createUiObject("Play", ui);
    auto* rt = engine::RectTransform::of(buttonObject);
    // Anchors from corner to corner with no extra size stretch the button over the whole canvas,
    // so the tap hits it wherever the card might leave a gap.
    rt->setAnchors({0, 0}, {1, 1});
    rt->setSizeDelta({0, 0});
    buttonObject->addComponent<engine::Image>();
    int clicks = 0;
    buttonObject->addComponent<engine::Button>()->onClick().add([&] { ++clicks; });
    // Press and release are fed in separate frames, so that the interface sees the pointer go down
    // before it comes up.
    auto tap = [&] {
        engine::Input::feedPointerDown({540, 960});
        frames(1);
        engine::Input::feedPointerUp({540, 960});
        frames(1);
    };
    // Shows that the button does react to this tap. Without it, an unchanged count during the show
    // would prove nothing.
    tap();
    ASSERT_EQ(clicks, 1);

    // A scale other than 1 tells a true restore from a plain reset to 1 after the show.
    engine::Time::setTimeScale(0.5f);
    // A set card time makes the card appear even in a headless run, where the profile's 0 s shows
    // none.
    StandIn::setCardSeconds(2);
    bridge.ShowReward(C::kDefaultText);
    frames(2);
    ASSERT_TRUE(StandIn::isCardShown());
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    EXPECT_TRUE(engine::GameObject::find("PerlixStandIn AdCard"));
    tap();
    EXPECT_EQ(clicks, 1) << "the card took the pointer";
    // With the four frames before it this makes about 1.57 s, still under the card's 2 s; the next
    // 0.6 s goes past them. The card ends although the time scale is 0, so it runs on real time.
    seconds(1.5f);
    EXPECT_TRUE(StandIn::isCovering());
    EXPECT_FALSE(receiver->last(Msg::onReward));
    seconds(0.6f);
    EXPECT_FALSE(StandIn::isCovering());
    EXPECT_EQ(engine::Time::timeScale(), 0.5f) << "the game's own time scale comes back";
    // The resume comes first; the answers and the removal of the card's object need one more
    // frame.
    frames(1);
    EXPECT_FALSE(engine::GameObject::find("PerlixStandIn AdCard"));
    ASSERT_TRUE(receiver->last(Msg::onReward));
    ASSERT_EQ(spy->seen.size(), 2u);
    EXPECT_NEAR(static_cast<double>(spy->seen[1].second - spy->seen[0].second) / 60.0, 2.0, 0.05);
    tap();
    EXPECT_EQ(clicks, 2);
}

// The offscreen picture during a show: the card over the game.
TEST_F(StandInTest, AScreenshotDuringAShowShowsTheCard) {
    // Owns one decoded image in a fixed pixel format and frees it at the end. If the file cannot
    // be loaded the surface stays null, so callers check it before reading a pixel.
    struct Picture {
        SDL_Surface* s = nullptr;
        explicit Picture(const std::filesystem::path& file) {
            if (SDL_Surface* raw = IMG_Load(file.string().c_str())) {
                s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
                // The conversion made a new surface, so the one that was loaded is no longer
                // needed.
                SDL_FreeSurface(raw);
            }
        }
        ~Picture() { if (s) SDL_FreeSurface(s); }
        SDL_Color at(int x, int y) const {  // from the bottom left
            // The surface keeps its top row first, so y is turned over: in a picture 480 high, y =
            // 0 reads row 479. The pitch is in bytes and may include padding, so the row step is
            // the pitch divided by 4 bytes a pixel and not the width.
            const Uint32 p = static_cast<const Uint32*>(s->pixels)[(s->h - 1 - y) * (s->pitch / 4) + x];
            return {static_cast<Uint8>(p >> 16), static_cast<Uint8>(p >> 8), static_cast<Uint8>(p), 255};
        }
    };
    // Allows 8 steps per channel, so that small rounding in drawing does not fail the comparison.
    auto near = [](SDL_Color c, int r, int g, int b) {
        return std::abs(c.r - r) <= 8 && std::abs(c.g - g) <= 8 && std::abs(c.b - b) <= 8;
    };
    // The picture size is chosen here; the pixel positions below, such as the middle at (135,
    // 240), rely on 270 by 480.
    engine::render::install(engine::render::createOffscreen(270, 480));
    start();
    engine::GameObject* ui = engine::createUiObject("GameCanvas");
    ui->addComponent<engine::Canvas>();
    engine::GameObject* ground = engine::createUiObject("Ground", ui);
    engine::RectTransform::of(ground)->setAnchors({0, 0}, {1, 1});
    engine::RectTransform::of(ground)->setSizeDelta({0, 0});
    ground->addComponent<engine::Image>()->setColor(engine::Color::rgb(40, 200, 90));

    frames(1);
    const auto before = h.dataDir() / "before.png";
    ASSERT_TRUE(engine::render::saveScreenshot(before));
    {
        // The picture before the show proves that the game's green is really drawn, so finding
        // none of it later means that the card hides it.
        Picture pic(before);
        ASSERT_TRUE(pic.s);
        EXPECT_TRUE(near(pic.at(135, 240), 40, 200, 90));
    }

    StandIn::setCardSeconds(2);
    bridge.ShowReward(C::kDefaultText);
    frames(3);
    const auto during = h.dataDir() / "during.png";
    ASSERT_TRUE(engine::render::saveScreenshot(during));
    Picture pic(during);
    ASSERT_TRUE(pic.s);
    EXPECT_TRUE(near(pic.at(5, 5), 24, 28, 40)) << "the card's ground covers the corners";
    EXPECT_TRUE(near(pic.at(5, 475), 24, 28, 40));
    int panel = 0, game = 0, text = 0;
    // Every second pixel in both directions gives 240 x 135 = 32400 samples, and the limits below
    // are counted in these samples, not in pixels.
    for (int y = 0; y < 480; y += 2)
        for (int x = 0; x < 270; x += 2) {
            const SDL_Color c = pic.at(x, y);
            panel += near(c, 236, 190, 64);
            game += near(c, 40, 200, 90);
            // The lettering has the same colour as the card's ground, so it is counted only inside
            // a box in the middle, where the panel lies behind it.
            text += near(c, 24, 28, 40) && y > 150 && y < 330 && x > 30 && x < 240;
        }
    EXPECT_EQ(game, 0) << "nothing of the game shows";
    EXPECT_GT(panel, 2000) << "the panel in the middle";
    EXPECT_GT(text, 20) << "its lettering";
}

TEST_F(StandInTest, ATransferCodeMovesAnAccountToAnotherLogin) {
    start();
    engine::Log::setForced(true);
    bridge.loginWithTypeAsync(LOGIN_TYPE::DEVICE);
    frames(1);
    const auto a = record<LoginResult>(Msg::loginWithTypeAsyncSuccess);
    EXPECT_TRUE(a.isNew);
    EXPECT_EQ(a.gameAccountId, 9007199254740993) << "ids above 2^53 arrive exactly";
    EXPECT_EQ(a.loginType, SdkText("DEVICE"));
    EXPECT_TRUE(bridge.isLogin());
    EXPECT_EQ(bridge.getGameAccountId(), a.gameAccountId);
    EXPECT_EQ(bridge.getSessionToken(), a.sessionToken);

    bridge.generateTransferCode();
    frames(1);
    const SdkText code = record<GenerateTransferCodeResult>(Msg::generateTransferCodeSuccess).transferCode;
    // An assertion and not an expectation, because the code is dereferenced at the end of the
    // test.
    ASSERT_TRUE(code && !code->empty());

    // Another account on another login, then the code brings account A back.
    bridge.SignOut();
    frames(1);
    EXPECT_EQ(record<SignOutResult>(Msg::onSignOutSuccess).code, 0);
    EXPECT_FALSE(bridge.isLogin());
    bridge.loginWithTypeAsync(LOGIN_TYPE::GOOGLE_PLAY);
    frames(1);
    const auto b = record<LoginResult>(Msg::loginWithTypeAsyncSuccess);
    // The second login must be a different account, or the move back to the first one below would
    // prove nothing.
    EXPECT_NE(b.gameAccountId, a.gameAccountId);

    // The two calls differ in what they change: this one reports account A but leaves the session
    // with B, while bindTransferCodeAndReLogin also makes A the current account.
    bridge.bindTransferCode(code);
    frames(1);
    EXPECT_EQ(record<BindTransferCodeResult>(Msg::bindTransferCodeSuccess).gameAccountId, a.gameAccountId);
    EXPECT_EQ(bridge.getGameAccountId(), b.gameAccountId) << "binding alone does not log in again";
    bridge.bindTransferCodeAndReLogin(code);
    frames(1);
    const auto moved = record<LoginResult>(Msg::bindTransferCodeAndReLoginSuccess);
    EXPECT_EQ(moved.gameAccountId, a.gameAccountId);
    EXPECT_EQ(moved.saveGameId, a.saveGameId);
    EXPECT_EQ(bridge.getGameAccountId(), a.gameAccountId);

    // Three requests in one frame are answered in the next, each under its own handler, so they
    // need no frames between them.
    bridge.checkLoginAsync();
    bridge.getUserInfoAsync();
    bridge.getBindTransferCode();
    frames(1);
    EXPECT_EQ(record<CheckLoginResult>(Msg::checkLoginSuccess).gameAccountId, a.gameAccountId);
    const auto user = record<UserInfoResult>(Msg::getUserInfoAsyncSuccess);
    // One entry for each login type, linked or not, in the order of the enumeration: index 0 is
    // DEVICE and index 1 FACEBOOK.
    ASSERT_EQ(user.loginInfo.size(), 4u);
    EXPECT_TRUE(user.loginInfo[0].hasLinked);  // DEVICE
    EXPECT_EQ(record<GetBindTransferCodeResult>(Msg::getBindTransferCodeSuccess).gameId, SdkText(StandIn::gameId()));

    bridge.bindTransferCodeAndReLogin("NO-SUCH-CODE");
    frames(1);
    EXPECT_EQ(record<State>(Msg::bindTransferCodeAndReLoginFail).code, 1005);
    engine::Log::setForced(false);
    // The transfer code and both session tokens count as secrets. The log was on throughout, so
    // neither the requests nor their answers may have written them.
    expectNoSecretInLog({*code, *a.sessionToken, *moved.sessionToken});
}

TEST_F(StandInTest, AccountAnswersFailAsScriptedOrWhenNotLoggedIn) {
    start();
    bridge.checkLoginAsync();
    bridge.generateTransferCode();
    bridge.SignOut();
    frames(1);
    // Starting the SDK logs nobody in, and the three account requests share the code 1002 for
    // that.
    EXPECT_EQ(record<State>(Msg::checkLoginFail).code, 1002);
    EXPECT_EQ(record<State>(Msg::generateTransferCodeFail).code, 1002);
    EXPECT_EQ(record<State>(Msg::onSignOutFailed).code, 1002);
    // The id is a plain number with no value left to mean none, so the bridge throws. The token is
    // a text that may be null and simply comes back as null.
    EXPECT_THROW(bridge.getGameAccountId(), PerlixSDKBridgeError) << "no account id without a login";
    EXPECT_EQ(bridge.getSessionToken(), std::nullopt);

    // The scripted failure is bound to one method and is used up by its next answer; the same call
    // below succeeds without any reset.
    StandIn::failNextAnswer(C::Method::autoLoginAsync, 77, "server busy");
    bridge.autoLoginAsync(false);
    frames(1);
    const auto busy = record<State>(Msg::autoLoginFail);
    EXPECT_EQ(busy.code, 77);
    EXPECT_EQ(busy.msg, SdkText("server busy"));
    bridge.autoLoginAsync(false);
    frames(1);
    // Still a new account, so the refused attempt has not created one. The call after it finds the
    // account and reports it as not new.
    EXPECT_TRUE(record<AutoLoginResult>(Msg::autoLoginSuccess).isNew);
    bridge.autoLoginAsync(false);
    frames(1);
    EXPECT_FALSE(record<AutoLoginResult>(Msg::autoLoginSuccess).isNew);

    bridge.bindWithTypeAsync(LOGIN_TYPE::FACEBOOK);
    frames(1);
    const auto bound = record<UserInfoResult>(Msg::bindWithTypeAsyncSuccess);
    ASSERT_EQ(bound.loginInfo.size(), 4u);
    EXPECT_TRUE(bound.loginInfo[1].hasLinked);
    bridge.unbindWithTypeAsync(LOGIN_TYPE::GAME_CENTER);
    frames(1);
    // Only FACEBOOK was bound above, so GAME_CENTER has no link to remove and is refused with
    // 1004.
    EXPECT_EQ(record<State>(Msg::unbindWithTypeAsyncFail).code, 1004);

    // Two shares follow in the same frame. The first one takes the failure and the second one
    // succeeds, so both handlers are seen.
    StandIn::failNextAnswer(C::Method::shareFacebookAsync, 5, "no network");
    bridge.shareFacebookAsync("https://x", std::nullopt);
    bridge.shareFacebookAsync("https://x", engine::native::Bytes{1});
    frames(1);
    EXPECT_EQ(record<State>(Msg::shareFacebookAsyncFail).code, 5);
    EXPECT_TRUE(receiver->last(Msg::shareFacebookAsyncSuccess));
}

TEST_F(StandInTest, ARunEndsWithTheEngineButAccountsStay) {
    start();
    bridge.loginWithTypeAsync(LOGIN_TYPE::DEVICE);
    frames(1);
    const auto a = record<LoginResult>(Msg::loginWithTypeAsyncSuccess);
    // The restart ends the start-up and empties the ads, but the login is kept outside the
    // engine's run and must be the same account afterwards.
    h.restart();
    EXPECT_FALSE(StandIn::isInited());
    EXPECT_EQ(StandIn::inventory(AdKind::Rewarded), 0);
    EXPECT_TRUE(bridge.isLogin()) << "the SDK keeps its login across runs";
    EXPECT_EQ(bridge.getGameAccountId(), a.gameAccountId);
    // The receiver and the spy from start belong to the run that ended, so the new run gets its
    // own receiver before the SDK is started again.
    receiver = makeReceiver();
    bridge.initWithConfig(kProfile);
    seconds(1.1f);
    EXPECT_TRUE(bridge.HasReward(C::kDefaultText));
}

// Stands in for either consent listener and records which method was called, with what arguments
// and on which thread.
class ConsentSpy : public engine::native::NativeProxy {
public:
    struct Call {
        std::string method;
        engine::native::Args args;
        std::thread::id thread;
    };
    explicit ConsentSpy(const char* iface) : NativeProxy(iface) {
        // Handles the method names of both interfaces, three for the start and two for the privacy
        // form, so one class serves both; the interface name given decides which listener it is.
        for (const char* m : {"onInitSDK", "onUMPGatherSuccess", "onUMPGatherFailed", "onSuccess", "onFailed"})
            on(m, [this, m = std::string(m)](const engine::native::Args& a) {
                // The answers come on a worker thread, so the list is guarded. The test reads it
                // without the lock, which is sound only after joinWorkers.
                std::lock_guard lock(mutex);
                calls.push_back({m, a, std::this_thread::get_id()});
            });
    }
    std::mutex mutex;
    std::vector<Call> calls;
};

TEST_F(StandInTest, ConsentAnswersComeFromAWorkerThreadInOrder) {
    namespace CM = C::ConsentMethod;
    const auto consent = NativeClass::find(StandIn::consentClass());
    const auto host = NativeClass::find(C::kHostClass).getStaticObject(C::kHostField);

    auto init = std::make_shared<ConsentSpy>(C::kConsentInitListener);
    consent.callStatic(CM::startConsent, {host, init});
    // Waits for the worker to finish before the calls are read; no frame has to run for these
    // answers.
    StandIn::joinWorkers();
    ASSERT_EQ(init->calls.size(), 2u);
    EXPECT_EQ(init->calls[0].method, "onInitSDK");
    EXPECT_EQ(init->calls[1].method, "onUMPGatherSuccess");
    EXPECT_NE(init->calls[0].thread, std::this_thread::get_id());

    // The result is set before the call that uses it. The start of the SDK is still reported
    // first; only the second answer changes to the failure.
    StandIn::setConsentGatherResult(false, 2, "form unavailable");
    auto failing = std::make_shared<ConsentSpy>(C::kConsentInitListener);
    consent.callStatic(CM::startConsent, {host, failing});
    StandIn::joinWorkers();
    ASSERT_EQ(failing->calls.size(), 2u);
    EXPECT_EQ(failing->calls[1].method, "onUMPGatherFailed");
    EXPECT_TRUE(failing->calls[1].args == (engine::native::Args{int32_t{2}, "form unavailable"}));

    auto form = std::make_shared<ConsentSpy>(C::kConsentPrivacyListener);
    consent.callStatic(CM::showPrivacyOptionsForm, {host, form});
    StandIn::joinWorkers();
    ASSERT_EQ(form->calls.size(), 1u);
    EXPECT_EQ(form->calls[0].method, "onSuccess");

    // A listener of the wrong interface, or no host object, is refused at the call.
    EXPECT_THROW(consent.callStatic(CM::startConsent, {host, form}), NativeError);
    // The refusal is an exception in the calling thread, so the listener hears nothing of it.
    EXPECT_THROW(consent.callStatic(CM::startConsent, {nullptr, init}), NativeError);

    StandIn::setPrivacyOptionsRequired(true);
    EXPECT_TRUE(consent.callStaticBool(CM::isPrivacyOptionsRequired));
    // The bridge must give the same answer as the consent class asked directly in the line before.
    EXPECT_TRUE(bridge.IsPrivacyOptionsRequired());
    StandIn::setUmpParameters(std::nullopt);
    EXPECT_EQ(consent.callStaticText(CM::getUMPParameters), std::nullopt);
    consent.callStatic(CM::setEuropean, {true});
    // Arguments are checked by kind: a text is not converted into a bool.
    EXPECT_THROW(consent.callStatic(CM::setEuropean, {"yes"}), NativeError);

    StandIn::setConsentClassPresent(false);
    EXPECT_FALSE(NativeClass::exists(StandIn::consentClass()));
    EXPECT_TRUE(NativeClass::exists(C::kBridgeClass));
    StandIn::setConsentClassPresent(true);
    EXPECT_TRUE(NativeClass::exists(StandIn::consentClass()));
}

TEST_F(StandInTest, ThePrivacyFormAndTheWebPageThroughTheBridge) {
    start();
    // The outcome is fixed when the form is asked for: the result set after this call affects the
    // second form alone, although both answers arrive in the same frame.
    bridge.ShowPrivacyOptionsForm();
    StandIn::setPrivacyFormResult(false, 4, "dismissed");
    bridge.ShowPrivacyOptionsForm();
    frames(1);
    ASSERT_EQ(receiver->count(Msg::onShowPrivacyOptionsForm), 2);
    EXPECT_EQ(record<State>(Msg::onShowPrivacyOptionsForm).code, 4);
    // The answer to the first form is the last message but one. This relies on no other message
    // coming between or after the two answers.
    EXPECT_EQ(readSdkRecord<State>(receiver->received[receiver->received.size() - 2].payload)->code, C::kPrivacyFormOkCode);

    bridge.ShowUrl();
    ASSERT_FALSE(engine::Platform::openedUrls().empty());
    // The address is not passed by the game but comes from moreGamesUrl in the profile, so the SDK
    // must have been started with it.
    EXPECT_EQ(engine::Platform::openedUrls().back(), "https://example.com/more");

    EXPECT_FALSE(bridge.IsWebAdReady());
    StandIn::setWebAdReady(true);
    // The ad was ready before the listener was set, and the listener is still told of it in the
    // next frame.
    bridge.SetWebAdListener();
    frames(1);
    EXPECT_TRUE(receiver->last(Msg::onWebAdLoaded));
    EXPECT_TRUE(bridge.IsWebAdReady());
}

}  // namespace
