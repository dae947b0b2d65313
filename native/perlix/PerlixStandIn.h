#pragma once
// The desktop stand-in of the publisher's native SDK. It registers, in the engine's native registry,
// the classes that the game's bridge calls: the SDK's bridge class (one static method per bridge
// operation), the host class with its static field, and the consent class. The game reaches it only
// through engine::native, exactly as it would reach the phone's SDK.
//
// How it answers:
//   - synchronous calls answer at once;
//   - answers that are messages go to the callback object by name through the engine's message
//     pump, so they arrive at the start of a later frame, never inside the call that caused them;
//   - consent answers are calls on the game's listener proxies, made from a worker thread;
//   - a show covers the game: at the next frame the application is paused, the "advertisement" card
//     is drawn over everything for the card time (2 s of real time in a window, 0 s headless; while
//     it shows the game's time scale is 0 and the card takes every pointer), then the application
//     resumes and the show's events are sent (by default the reward, then the close). About 1 s
//     after each close the placement is loaded again ("...Loaded" messages).
//
// The configuration text that the game starts the SDK with is the desktop profile (a JSON object,
// packaged as assets/StreamingAssets/perlix_sdk_desktop.json): ad timings, the more-games address,
// the remote configuration and attribution it answers with. Nothing of the configuration text, no session
// token and no transfer code is ever written to the log.
//
// Tests read the calls from engine::native::NativeRegistry::calls() and script the stand-in with the
// functions below. Scripts, accounts and transfer codes last until reset(), across engine restarts
// (like the SDK's servers); what belongs to one run (start-up, ad inventory, timers, a show, the
// banner) is forgotten at every engine shutdown.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/native/FakeNative.h"
#include "engine/native/Value.h"

namespace vessim::native {

// The stand-in's own kinds of ads (the game's formats are not visible from here).
enum class AdKind { Rewarded, Interstitial, AppOpen, Banner };

// One event of a show, sent `delay` seconds after the card closes.
struct ShowStep {
    enum class Event { Reward, Close, Click, PlayFail };
    Event event = Event::Close;
    double delay = 0;
    // PlayFail: the failure's code and message (the rewarded failure sends the code as a text).
    int32_t code = 0;
    std::string message;
};

// The usual shows. A PlayFail script answers the show with a play failure and covers nothing.
enum class ShowScript { RewardThenClose, CloseThenReward, CloseOnly, RewardLate, PlayFail };
std::vector<ShowStep> showSteps(ShowScript script);
// Delays of the scripts above: a reward that comes right after the close, and one that comes late.
inline constexpr double kRewardAfterCloseDelay = 0.05;
inline constexpr double kLateRewardDelay = 0.3;

struct BannerState {
    bool visible = false;
    bool removed = true;
    int32_t position = -1;
    engine::Color background{0, 0, 0, 0};
};

class PerlixStandIn {
public:
    // Registers the fake classes (again, replacing any earlier registration); safe to call often.
    static void install();
    // Forgets every script, account, transfer code and the run's state; registers again.
    static void reset();

    // ---- scripts -----------------------------------------------------------------------------
    // The reply of a synchronous call, in place of the stand-in's own (a null Value: no reply).
    static void setReply(const std::string& method, engine::native::Value reply,
                         const std::string& className = bridgeClass());
    // The call raises engine::native::NativeError with this message, until cleared.
    static void setThrow(const std::string& method, std::string message, const std::string& className = bridgeClass());
    static void clearReply(const std::string& method, const std::string& className = bridgeClass());
    static void clearThrow(const std::string& method, const std::string& className = bridgeClass());
    // The next call of an asynchronous bridge method answers with its failure message {code, msg}.
    static void failNextAnswer(const std::string& method, int32_t code, std::string msg);

    // How every later show of that kind goes (default: RewardThenClose / CloseOnly).
    static void setShowSteps(AdKind kind, std::vector<ShowStep> steps);
    static void setShowScript(AdKind kind, ShowScript script) { setShowSteps(kind, showSteps(script)); }
    // Whether a show pauses and resumes the application around its cover (default: it does).
    static void setPauseAroundShows(bool pause);
    // The next `count` loads of that kind fail with (code, msg); each failed load is retried after
    // the refill time.
    static void failNextLoads(AdKind kind, int count, int32_t code = 3, std::string msg = "no fill");
    // Ads ready per kind and placement (the entry names a placement; the default entry is the
    // SDK's default text).
    static void setInventory(AdKind kind, const std::string& entry, int count);
    static int inventory(AdKind kind, const std::string& entry);
    static int inventory(AdKind kind);

    // Timings in place of the profile's, in seconds.
    static void setCardSeconds(double seconds);
    static void setAvailableAfterSeconds(double seconds);
    static void setRefillAfterSeconds(double seconds);

    // Start-up answers in place of the profile's: the payloads of sdkInitSuccess,
    // onlineConfigComplete and setAttributionInfo (none: that message is not sent).
    static void setInitPayload(std::optional<std::string> payload);
    static void setRemoteConfigPayload(std::optional<std::string> payload);
    static void setAttributionPayload(std::optional<std::string> payload);

    // Any message to the callback object, `delaySeconds` from now (at the earliest the next frame).
    static void sendMessage(const std::string& handler, const std::string& payload, double delaySeconds = 0);

    // ---- consent and web ads ----------------------------------------------------------------------
    static void setPrivacyOptionsRequired(bool required);
    static void setUmpParameters(std::optional<std::string> parameters);
    // The consent gathering's and the privacy form's outcome (ok, or the failure code and message).
    static void setConsentGatherResult(bool ok, int32_t code = 0, std::string msg = {});
    static void setPrivacyFormResult(bool ok, int32_t code = 0, std::string msg = {});
    // Whether the consent class exists on this "device".
    static void setConsentClassPresent(bool present);
    static void setWebAdReady(bool ready);
    // Waits until every consent answer started so far has been made.
    static void joinWorkers();

    // ---- accounts ---------------------------------------------------------------------------------
    // A new account on the servers, linked to the given platforms of this device ("DEVICE", ...).
    static int64_t createAccount(const std::vector<std::string>& linkedPlatforms = {});
    // The account a transfer code moves.
    static void addTransferCode(const std::string& code, int64_t accountId);
    static std::optional<int64_t> currentAccountId();
    static std::optional<std::string> currentSessionToken();

    // ---- what the stand-in shows --------------------------------------------------------------------
    static bool isInited();
    // True from the frame a show covers the game until the frame it closes.
    static bool isCovering();
    static bool isCardShown();
    static BannerState banner();
    static const char* gameId() { return "vessim-desktop"; }

    // One call as text, for logs and test messages: texts quoted, transfer codes and the
    // configuration text replaced by a placeholder.
    static std::string describeCall(const engine::native::NativeCall& call);

    static std::string bridgeClass();
    static std::string consentClass();
};

}  // namespace vessim::native
