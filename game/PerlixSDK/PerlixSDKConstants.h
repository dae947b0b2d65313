#pragma once
// The fixed texts (and the one answer code) that the game's side of the publisher SDK bridge and the native side share: the
// native class, method and field names, the callback object's name, the message (handler) names,
// the keys of the messages we send, preference keys and file names. Each is defined once, here; the
// desktop stand-in of the native SDK includes this header, so both sides always agree.
//
// Only plain constants: no game type, no engine type.
#include <cstdint>

namespace PerlixSDKConstants {

// ---- the native classes ------------------------------------------------------------------------
// The SDK's bridge class: one static method per operation.
inline constexpr char kBridgeClass[] = "vessim.perlix.SdkBridge";
// The class whose static field holds the host object (the running activity) that the SDK and the
// consent service are handed.
inline constexpr char kHostClass[] = "vessim.host.GameActivity";
inline constexpr char kHostField[] = "currentActivity";
// The consent service's class and the two listener interfaces that the game implements for it.
inline constexpr char kConsentClass[] = "vessim.perlix.ConsentBridge";
inline constexpr char kConsentInitListener[] = "vessim.perlix.ConsentBridge$InitListener";
inline constexpr char kConsentPrivacyListener[] = "vessim.perlix.ConsentBridge$PrivacyListener";

// ---- the bridge class's static methods -----------------------------------------------------------
namespace Method {
// Start-up takes two calls: first the host object, then the configuration text.
inline constexpr char initHost[] = "attachHost";
inline constexpr char initWithConfig[] = "initWithConfig";
inline constexpr char tryLaunchOrOpenAppStore[] = "tryLaunchOrOpenAppStore";
inline constexpr char onResume[] = "onResume";
inline constexpr char onPause[] = "onPause";
inline constexpr char log[] = "logEvent";
inline constexpr char logThirdLevel[] = "logThirdLevel";
inline constexpr char logThirdEvent[] = "logThirdEvent";
inline constexpr char logThirdEventWithCustomEvent[] = "logThirdCustomEvent";
inline constexpr char getStaticInfo[] = "getStaticInfo";
inline constexpr char getUMPParameters[] = "getUmpParameters";
inline constexpr char isPrivacyOptionsRequired[] = "isPrivacyOptionsRequired";
inline constexpr char showPrivacyOptionsForm[] = "showPrivacyOptionsForm";
inline constexpr char setDebugGeography[] = "setDebugGeography";
inline constexpr char setWebAdListener[] = "setWebAdListener";
inline constexpr char isWebAdReady[] = "isWebAdReady";
inline constexpr char showUrl[] = "showUrl";
inline constexpr char showAppOpenWithTimeout[] = "showAppOpenWithTimeout";
inline constexpr char hasInterstitial[] = "hasInterstitial";
inline constexpr char showInterstitial[] = "showInterstitial";
inline constexpr char hasReward[] = "hasReward";
inline constexpr char showReward[] = "showReward";
inline constexpr char showOrReShowBanner[] = "showOrReShowBanner";
inline constexpr char hideBanner[] = "hideBanner";
inline constexpr char removeBanner[] = "removeBanner";
inline constexpr char setBannerBackgroundColor[] = "setBannerBackgroundColor";
inline constexpr char getLoadingStatusSummary[] = "getLoadingStatusSummary";
inline constexpr char isLogin[] = "isLogin";
inline constexpr char getGameAccountId[] = "getGameAccountId";
inline constexpr char getSessionToken[] = "getSessionToken";
inline constexpr char logout[] = "logout";
inline constexpr char signOut[] = "signOut";
inline constexpr char uploadRoleLogin[] = "uploadRoleLogin";
inline constexpr char autoLoginAsync[] = "autoLoginAsync";
inline constexpr char checkLoginAsync[] = "checkLoginAsync";
inline constexpr char loginWithTypeAsync[] = "loginWithTypeAsync";
inline constexpr char bindWithTypeAsync[] = "bindWithTypeAsync";
inline constexpr char unbindWithTypeAsync[] = "unbindWithTypeAsync";
inline constexpr char getUserInfoAsync[] = "getUserInfoAsync";
inline constexpr char getBindTransferCode[] = "getBindTransferCode";
inline constexpr char generateTransferCode[] = "generateTransferCode";
inline constexpr char bindTransferCode[] = "bindTransferCode";
inline constexpr char bindTransferCodeAndReLogin[] = "bindTransferCodeAndReLogin";
inline constexpr char shareFacebookAsync[] = "shareFacebookAsync";
}  // namespace Method

// ---- the consent class's static methods ----------------------------------------------------------
namespace ConsentMethod {
inline constexpr char setEuropean[] = "setEuropean";
inline constexpr char setDebugGeography[] = "setDebugGeography";
inline constexpr char setForceTesting[] = "setForceTesting";
inline constexpr char addTestDeviceHashedId[] = "addTestDeviceHashedId";
inline constexpr char isPrivacyOptionsRequired[] = "isPrivacyOptionsRequired";
inline constexpr char getUMPParameters[] = "getConsentParameters";
inline constexpr char startConsent[] = "gatherConsent";
inline constexpr char showPrivacyOptionsForm[] = "showPrivacyOptionsForm";
}  // namespace ConsentMethod

// The methods of the two consent listener interfaces, as the native side calls them.
namespace ConsentListenerMethod {
inline constexpr char onInitSDK[] = "onInitSDK";
inline constexpr char onUMPGatherSuccess[] = "onUMPGatherSuccess";
inline constexpr char onUMPGatherFailed[] = "onUMPGatherFailed";
inline constexpr char onSuccess[] = "onSuccess";
inline constexpr char onFailed[] = "onFailed";
}  // namespace ConsentListenerMethod

// ---- where the native side's answers go ----------------------------------------------------------
// The scene object (a child of the SDK front's object) that the native side addresses its messages to.
inline constexpr char kCallbackObjectName[] = "PerlixSDKCallback";

// ---- texts of our own messages and records -------------------------------------------------------
// The text that stands for "not given": the default of several record texts, the value of blank
// entries, and the name of the ad placement used when a caller names none.
inline constexpr char kDefaultText[] = "default";
// The two keys of an event message (the event-name key is also CustomEvent's).
inline constexpr char kEventNameKey[] = "event_name";
inline constexpr char kEventParamsKey[] = "params";
// The other keys of a custom event.
inline constexpr char kEventTagKey[] = "event_tag";
inline constexpr char kCallbackIdKey[] = "callback_id";
inline constexpr char kPartnerParameterKey[] = "partner_parameter";
inline constexpr char kCallbackParameterKey[] = "callback_parameter";
inline constexpr char kRevenueKey[] = "revenue";
inline constexpr char kLogsKey[] = "logs";
// Custom events of these tags carry a number under kLogsNumericKey, which is sent as a number.
inline constexpr const char* kNumericLogTags[] = {"purchase", "ad_revenue", "currency_gain", "currency_spend"};
inline constexpr char kLogsNumericKey[] = "value";
// The code of a privacy options form's answer when the form went through; any other code is its failure.
inline constexpr int32_t kPrivacyFormOkCode = 200;

// ---- stored preferences and files ----------------------------------------------------------------
// The last attribution message the SDK sent, as its JSON text.
inline constexpr char kAttributionPrefKey[] = "perlix_sdk_attribution";
// The prefix of the bridge's own log lines.
inline constexpr char kLogPrefix[] = "[PerlixSDK] ";
// Where the SDK's configuration is looked for: the packaged streaming assets, these files in order.
inline constexpr char kStreamingAssetsFolder[] = "StreamingAssets";
inline constexpr const char* kConfigFileNames[] = {"perlix_sdk_config.json", "perlix_sdk_config.txt",
                                                   "perlix_sdk_desktop.json"};

}  // namespace PerlixSDKConstants

// The message names the native side sends, one per handler of the callback receiver. The texts are
// the names themselves; they are here so that both sides spell them from one place.
namespace PerlixSDKMessage {
// Start-up, app jump, consent form, attribution and share answers.
inline constexpr char sdkInitSuccess[] = "sdkInitSuccess";
inline constexpr char onAppJumpCallback[] = "onAppJumpCallback";
inline constexpr char onShowPrivacyOptionsForm[] = "onShowPrivacyOptionsForm";
inline constexpr char setAttributionInfo[] = "setAttributionInfo";
inline constexpr char shareFacebookAsyncSuccess[] = "shareFacebookAsyncSuccess";
inline constexpr char shareFacebookAsyncFail[] = "shareFacebookAsyncFail";
// Account answers.
inline constexpr char autoLoginSuccess[] = "autoLoginSuccess";
inline constexpr char autoLoginFail[] = "autoLoginFail";
inline constexpr char checkLoginSuccess[] = "checkLoginSuccess";
inline constexpr char checkLoginFail[] = "checkLoginFail";
inline constexpr char loginWithTypeAsyncSuccess[] = "loginWithTypeAsyncSuccess";
inline constexpr char loginWithTypeAsyncFail[] = "loginWithTypeAsyncFail";
inline constexpr char bindWithTypeAsyncSuccess[] = "bindWithTypeAsyncSuccess";
inline constexpr char bindWithTypeAsyncFail[] = "bindWithTypeAsyncFail";
inline constexpr char unbindWithTypeAsyncSuccess[] = "unbindWithTypeAsyncSuccess";
inline constexpr char unbindWithTypeAsyncFail[] = "unbindWithTypeAsyncFail";
inline constexpr char getUserInfoAsyncSuccess[] = "getUserInfoAsyncSuccess";
inline constexpr char getUserInfoAsyncFail[] = "getUserInfoAsyncFail";
inline constexpr char getBindTransferCodeSuccess[] = "getBindTransferCodeSuccess";
inline constexpr char getBindTransferCodeFail[] = "getBindTransferCodeFail";
inline constexpr char generateTransferCodeSuccess[] = "generateTransferCodeSuccess";
inline constexpr char generateTransferCodeFail[] = "generateTransferCodeFail";
inline constexpr char bindTransferCodeSuccess[] = "bindTransferCodeSuccess";
inline constexpr char bindTransferCodeFail[] = "bindTransferCodeFail";
inline constexpr char bindTransferCodeAndReLoginSuccess[] = "bindTransferCodeAndReLoginSuccess";
inline constexpr char bindTransferCodeAndReLoginFail[] = "bindTransferCodeAndReLoginFail";
inline constexpr char onSignOutSuccess[] = "onSignOutSuccess";
inline constexpr char onSignOutFailed[] = "onSignOutFailed";
// App-open ads.
inline constexpr char onAppOpenAdLoaded[] = "onAppOpenAdLoaded";
inline constexpr char onAppOpenAdShow[] = "onAppOpenAdShow";
inline constexpr char onAppOpenAdClose[] = "onAppOpenAdClose";
inline constexpr char onAppOpenAdClick[] = "onAppOpenAdClick";
inline constexpr char onAppOpenAdTimeout[] = "onAppOpenAdTimeout";
inline constexpr char onAppOpenAdLoadFailed[] = "onAppOpenAdLoadFailed";
inline constexpr char onAppOpenAdPlayFail[] = "onAppOpenAdPlayFail";
// Banner.
inline constexpr char onAdLoaded[] = "onAdLoaded";
inline constexpr char onAdImpress[] = "onAdImpress";
inline constexpr char onAdClick[] = "onAdClick";
inline constexpr char onAdLoadFailed[] = "onAdLoadFailed";
// Interstitial.
inline constexpr char onInterstitialAdLoaded[] = "onInterstitialAdLoaded";
inline constexpr char onInterstitialAdShow[] = "onInterstitialAdShow";
inline constexpr char onInterstitialAdClose[] = "onInterstitialAdClose";
inline constexpr char onInterstitialAdClick[] = "onInterstitialAdClick";
inline constexpr char onInterstitialAdLoadFailed[] = "onInterstitialAdLoadFailed";
inline constexpr char onInterstitialAdPlayFail[] = "onInterstitialAdPlayFail";
// Rewarded.
inline constexpr char onRewardedVideoAdLoaded[] = "onRewardedVideoAdLoaded";
inline constexpr char onRewardedVideoAdPlayStart[] = "onRewardedVideoAdPlayStart";
inline constexpr char onRewardedVideoAdPlayClosed[] = "onRewardedVideoAdPlayClosed";
inline constexpr char onRewardedVideoAdPlayClicked[] = "onRewardedVideoAdPlayClicked";
inline constexpr char onReward[] = "onReward";
inline constexpr char onRewardedVideoAdLoadFailed[] = "onRewardedVideoAdLoadFailed";
inline constexpr char onRewardedVideoAdPlayFail[] = "onRewardedVideoAdPlayFail";
// Web ads.
inline constexpr char onWebAdLoaded[] = "onWebAdLoaded";
inline constexpr char onWebAdClose[] = "onWebAdClose";
inline constexpr char onWebAdPlayStart[] = "onWebAdPlayStart";
inline constexpr char onWebAdLoadFailed[] = "onWebAdLoadFailed";
inline constexpr char onWebAdPlayFailed[] = "onWebAdPlayFailed";
inline constexpr char onWebAdReward[] = "onWebAdReward";
// The ad-active notice and the remote configuration.
inline constexpr char onAdActive[] = "onAdActive";
inline constexpr char onlineConfigComplete[] = "onlineConfigComplete";

// Every name above, for code that walks them all (the receiver's table, a fuzzer's dictionary).
inline constexpr const char* kAll[] = {
    sdkInitSuccess, onAppJumpCallback, onShowPrivacyOptionsForm, setAttributionInfo, shareFacebookAsyncSuccess,
    shareFacebookAsyncFail, autoLoginSuccess, autoLoginFail, checkLoginSuccess, checkLoginFail,
    loginWithTypeAsyncSuccess, loginWithTypeAsyncFail, bindWithTypeAsyncSuccess, bindWithTypeAsyncFail,
    unbindWithTypeAsyncSuccess, unbindWithTypeAsyncFail, getUserInfoAsyncSuccess, getUserInfoAsyncFail,
    getBindTransferCodeSuccess, getBindTransferCodeFail, generateTransferCodeSuccess, generateTransferCodeFail,
    bindTransferCodeSuccess, bindTransferCodeFail, bindTransferCodeAndReLoginSuccess, bindTransferCodeAndReLoginFail,
    onSignOutSuccess, onSignOutFailed, onAppOpenAdLoaded, onAppOpenAdShow, onAppOpenAdClose, onAppOpenAdClick,
    onAppOpenAdTimeout, onAppOpenAdLoadFailed, onAppOpenAdPlayFail, onAdLoaded, onAdImpress, onAdClick,
    onAdLoadFailed, onInterstitialAdLoaded, onInterstitialAdShow, onInterstitialAdClose, onInterstitialAdClick,
    onInterstitialAdLoadFailed, onInterstitialAdPlayFail, onRewardedVideoAdLoaded, onRewardedVideoAdPlayStart,
    onRewardedVideoAdPlayClosed, onRewardedVideoAdPlayClicked, onReward, onRewardedVideoAdLoadFailed,
    onRewardedVideoAdPlayFail, onWebAdLoaded, onWebAdClose, onWebAdPlayStart, onWebAdLoadFailed, onWebAdPlayFailed,
    onWebAdReward, onAdActive, onlineConfigComplete,
};
static_assert(sizeof(kAll) / sizeof(kAll[0]) == 60, "the receiver has sixty handlers");

}  // namespace PerlixSDKMessage

// ---- the SDK front, its configuration search, and the consent component ---------------------------
// (Used by the game's side only.)
namespace PerlixSDKConstants::Front {

// The version of this bridge package.
inline constexpr char kSdkVersion[] = "1.4.0";
// The persistent object of the first scene that carries the SDK front and the dispatcher.
inline constexpr char kFrontObjectName[] = "PerlixSDK";
// The object made for the consent component when none exists.
inline constexpr char kConsentObjectName[] = "PerlixSDKGoogleUMP";

// The configuration search. A file saved with a byte order mark has it removed; a file that
// begins with "<" or ends with ">" is a markup page (a placeholder, or an error page served in
// place of the file), never a configuration.
inline constexpr char kConfigFilterText[] = "\xEF\xBB\xBF";
inline constexpr char kConfigFilterReplacement[] = "";
inline constexpr char kConfigRejectedLead[] = "<";
inline constexpr char kConfigRejectedTrail[] = ">";

// The enter-game event and its four parameter keys, in the order they are sent.
inline constexpr char kEnterGameEvent[] = "enter_game";
inline constexpr char kServerIdKey[] = "server_id";
inline constexpr char kServerNameKey[] = "server_name";
inline constexpr char kRoleIdKey[] = "role_id";
inline constexpr char kRoleNameKey[] = "role_name";

// What the share-success delegate is told.
inline constexpr char kShareConfirmation[] = "share success";

}  // namespace PerlixSDKConstants::Front
