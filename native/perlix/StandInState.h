#pragma once
// Inside the SDK stand-in: its state and the pieces its files share. Not for other code.
#include <functional>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/native/FakeNative.h"
#include "native/perlix/DesktopProfile.h"
#include "native/perlix/PerlixStandIn.h"

namespace vessim::native::detail {

using engine::native::Args;
using engine::native::Value;
using json = nlohmann::ordered_json;

struct Account {
    int64_t id = 0;
    std::string saveGameId;
    int64_t saveId = 0;
    std::set<std::string> linked;  // platform names
};

struct Session {
    int64_t accountId = 0;
    std::string loginType;
    std::string token;
    bool isNew = false;
};

struct Show {
    AdKind kind = AdKind::Rewarded;
    std::string entry;
    std::vector<ShowStep> steps;
};

struct Cover {
    Show show;
    double endsAt = 0;
    int64_t startFrame = 0;
    bool paused = false;
    bool timeScaleTaken = false;
    float savedTimeScale = 1;
    engine::Ref<engine::GameObject> card;
};

struct Timer {
    double at = 0;
    uint64_t seq = 0;
    std::function<void()> fn;
};

struct ConsentOutcome {
    bool ok = true;
    int32_t code = 0;
    std::string msg;
};

struct LoadFailures {
    int count = 0;
    int32_t code = 0;
    std::string msg;
};

// What lasts until reset(): scripts and the "servers".
struct Scripts {
    std::map<std::string, Value> replies;        // "class.method"
    std::map<std::string, std::string> throws;   // "class.method"
    std::map<std::string, std::pair<int32_t, std::string>> failNext;  // bridge method
    std::map<AdKind, std::vector<ShowStep>> showSteps;
    std::map<AdKind, LoadFailures> loadFailures;
    std::optional<double> cardSeconds, availableAfter, refillAfter;
    bool pauseAroundShows = true;
    std::optional<std::optional<std::string>> initPayload, remoteConfigPayload, attributionPayload;
    bool privacyOptionsRequired = false;
    std::optional<std::string> umpParameters = std::string(R"({"gdprApplies":false,"consentStatus":"NOT_REQUIRED"})");
    ConsentOutcome gather, form;
    bool consentClassPresent = true;
    bool webAdReady = false;

    std::vector<Account> accounts;
    std::map<std::string, int64_t> identities;     // this device's platform logins -> account
    std::map<std::string, int64_t> transferCodes;  // code -> account
    std::optional<Session> session;
    int64_t nextAccount = 0;
    uint64_t nextToken = 0;
    uint64_t nextCode = 0;
};

// What one run (one engine boot) holds.
struct Run {
    bool systemAdded = false;
    bool inited = false;
    DesktopProfile profile;
    std::map<std::pair<AdKind, std::string>, int> inventory;
    std::vector<Timer> timers;
    uint64_t timerSeq = 0;
    std::optional<Show> pendingShow;
    std::optional<Cover> cover;
    BannerState banner;
    bool bannerLoaded = false;
};

struct StandIn {
    ~StandIn() {
        for (auto& w : workers)
            if (w.joinable()) w.join();
    }
    std::recursive_mutex mutex;
    Scripts scripts;
    Run run;
    std::mutex workersMutex;
    std::vector<std::thread> workers;
};

StandIn& S();
using Lock = std::lock_guard<std::recursive_mutex>;

// ---- shared helpers ---------------------------------------------------------------------------------
// Makes sure the run's frame step is in this boot's frame.
void ensureRun();
double now();
// Runs fn `delay` seconds from now, at a frame start; 0 means the next frame.
void after(double delay, std::function<void()> fn);
// A message to the game's callback object (arrives at the start of a later frame).
void send(const std::string& handler, const std::string& payload);
void sendState(const std::string& handler, int32_t code, const std::string& msg);
std::string dump(const json& j);
void note(const std::string& line);  // the stand-in's own log line (never with secrets)

// Argument readers that raise NativeError naming the method.
const Value& arg(const Args& args, size_t i, const char* method);
std::optional<std::string> textArg(const Args& args, size_t i, const char* method);
int32_t intArg(const Args& args, size_t i, const char* method);
float floatArg(const Args& args, size_t i, const char* method);
bool boolArg(const Args& args, size_t i, const char* method);

// A fake method wrapped with the scripted throw and reply of (class, method).
engine::native::FakeClass::Method scripted(const std::string& className, const std::string& method,
                                           engine::native::FakeClass::Method fn);

// The kinds' unit ids, names and messages.
const char* unitId(AdKind kind);
const char* kindName(AdKind kind);
std::string callbackInfoPayload(AdKind kind, const std::string& entry);
std::string failedInfoPayload(AdKind kind, int32_t code, const std::string& msg);
double cardSeconds();
double refillSeconds();

// The registrations of each part.
void addAdMethods(engine::native::FakeClass& cls);
void addAccountMethods(engine::native::FakeClass& cls);
void addOtherMethods(engine::native::FakeClass& cls);
engine::native::FakeClass makeConsentClass();
void startAds();               // after a successful start-up
void tickAds();                // the run's frame step: covers and their ends
void forgetCover();            // shutdown: the card went with the world
void joinWorkersLocked();

}  // namespace vessim::native::detail
