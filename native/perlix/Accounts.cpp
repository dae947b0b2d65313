// The stand-in's account service: game accounts on the "servers", this device's platform logins,
// the session, transfer codes. Every asynchronous answer is a message; failures are State records.
#include <array>
#include <cstdio>

#include "game/PerlixSDK/PerlixSDKConstants.h"
#include "native/perlix/StandInState.h"

namespace vessim::native::detail {
namespace {

namespace Msg = PerlixSDKMessage;
namespace M = PerlixSDKConstants::Method;
using engine::native::FakeClass;

// Ids start above 2^53, so that a reader that goes through a double would lose them.
constexpr int64_t kFirstAccountId = 9007199254740993;  // 2^53 + 1
constexpr int64_t kFirstSaveId = 4503599627370497;     // 2^52 + 1
// A login type must equal one of these exactly, case included. Their order is also the order of
// the `loginInfo` entries in userInfo().
constexpr std::array<const char*, 4> kPlatforms{"DEVICE", "FACEBOOK", "GOOGLE_PLAY", "GAME_CENTER"};

// Failure codes of the stand-in's account service.
constexpr int32_t kUnknownLoginType = 1001;
constexpr int32_t kNotLoggedIn = 1002;
constexpr int32_t kBoundElsewhere = 1003;
constexpr int32_t kNotBound = 1004;
constexpr int32_t kUnknownTransferCode = 1005;

// The two messages an asynchronous method can answer with; answer() sends one of them per call.
struct Answer {
    const char* success;
    const char* fail;
};

// A missing type counts as unknown, so a caller may dereference the type once this has returned
// true.
bool knownPlatform(const std::optional<std::string>& type) {
    if (!type) return false;
    for (const char* p : kPlatforms)
        if (*type == p) return true;
    return false;
}

// The pointer leads to the stored account itself, so callers change the account through it. The
// state mutex must be held by the caller; look the account up afresh after newAccount(), which
// grows the same list.
Account* findAccount(int64_t id) {
    for (auto& a : S().scripts.accounts)
        if (a.id == id) return &a;
    return nullptr;
}

// One counter feeds all three ids: at 0 it gives account id 9007199254740993, save name "save-1"
// and save id 4503599627370497. The reference is to the stored account, not to the local copy, so
// links added by the caller stay.
Account& newAccount() {
    Scripts& s = S().scripts;
    const int64_t n = s.nextAccount++;
    Account a;
    a.id = kFirstAccountId + n;
    a.saveGameId = "save-" + std::to_string(n + 1);
    a.saveId = kFirstSaveId + n;
    s.accounts.push_back(a);
    return s.accounts.back();
}

std::string newToken() {
    char buf[40];
    // "st-" and 16 hex digits take 19 characters and the terminator, well inside the buffer. The
    // counter is raised before use, and as the factor is odd, no two counter values give the same
    // product until the 64-bit counter wraps.
    std::snprintf(buf, sizeof buf, "st-%016llx", static_cast<unsigned long long>(0x9e3779b97f4a7c15ull * ++S().scripts.nextToken));
    return buf;
}

std::string newTransferCode() {
    // 32 characters, one for each value of x % 32; I, O, 0 and 1 are left out.
    static constexpr char kAlphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    uint64_t x = 0x2545f4914f6cdd1dull * (++S().scripts.nextCode + 7);
    std::string code;
    // Each round uses up five bits of x, so ten characters take 50 of its 64 bits. When the
    // counter becomes 1, x is 8 times the constant, x % 32 is 8 and the code starts with J.
    for (int i = 0; i < 10; ++i) {
        code += kAlphabet[x % 32];
        x /= 32;
    }
    return code;
}

// Logs this device in with a platform: its account for that platform, or a new one.
const Session& loginWith(const std::string& type) {
    Scripts& s = S().scripts;
    bool isNew = false;
    auto it = s.identities.find(type);
    // An identity that points at an id with no account is treated like a missing one: a new
    // account is made and the entry is overwritten.
    if (it == s.identities.end() || !findAccount(it->second)) {
        Account& a = newAccount();
        a.linked.insert(type);
        s.identities[type] = a.id;
        isNew = true;
    }
    // Replaces whatever session there was, with a fresh token even when the account is the same.
    // The returned reference is to the stored session, so it must not be kept across a sign-out or
    // another login.
    s.session = Session{s.identities[type], type, newToken(), isNew};
    return *s.session;
}

// Still gives a payload when the account cannot be found, with fallback values for the two save
// fields.
json loginResult(const Session& session) {
    const Account* a = findAccount(session.accountId);
    return json{{"gameAccountId", session.accountId},
                {"saveGameId", a ? a->saveGameId : ""},
                {"saveId", a ? a->saveId : 0},
                {"loginType", session.loginType},
                {"sessionToken", session.token},
                {"isNew", session.isNew}};
}

// The fields shared by the auto-login, login check and user info answers; the callers add their
// own keys to the returned object.
json accountHead(const Account& a) {
    return json{{"gameId", PerlixStandIn::gameId()}, {"gameAccountId", a.id}, {"saveGameId", a.saveGameId}, {"saveId", a.saveId}};
}

// Lists every platform of kPlatforms, linked or not. A linked one gets an id made of the platform
// and the account, such as "DEVICE-9007199254740993". A link to a name outside kPlatforms does not
// show up here.
json userInfo(const Account& a) {
    json j = accountHead(a);
    json infos = json::array();
    for (const char* p : kPlatforms) {
        const bool linked = a.linked.count(p) > 0;
        infos.push_back(json{{"platform", p},
                             {"hasLinked", linked},
                             {"uniqeId", linked ? std::string(p) + "-" + std::to_string(a.id) : ""},
                             {"iconUrl", ""},
                             {"nickName", linked ? "Desktop player" : ""}});
    }
    j["loginInfo"] = infos;
    return j;
}

// An asynchronous account method: a scripted failure answers first; otherwise `work` returns the
// success payload, or a failure (code, msg).
struct Outcome {
    // Decides which of the other fields count: `payload` when true, `code` and `msg` when false.
    bool ok = true;
    json payload;
    int32_t code = 0;
    std::string msg;
};
Outcome success(json payload) { return {true, std::move(payload), 0, {}}; }
Outcome failure(int32_t code, std::string msg) { return {false, {}, code, std::move(msg)}; }

void answer(const char* method, Answer names, const std::function<Outcome()>& work) {
    std::optional<std::pair<int32_t, std::string>> scriptedFailure;
    Outcome out;
    {
        // `work` runs inside this lock, which is why the helpers it calls read and change the
        // state without locking.
        Lock lock(S().mutex);
        auto& fails = S().scripts.failNext;
        // A scripted failure serves one call and is then removed. The work is skipped altogether,
        // so a login that fails this way leaves the session and the identities as they were.
        if (auto it = fails.find(method); it != fails.end()) {
            scriptedFailure = it->second;
            fails.erase(it);
        } else {
            out = work();
        }
    }
    // Messages go out only after the block above has released the mutex.
    if (scriptedFailure) sendState(names.fail, scriptedFailure->first, scriptedFailure->second);
    else if (out.ok) send(names.success, dump(out.payload));
    else sendState(names.fail, out.code, out.msg);
}

// Wraps `work` as a bridge method whose call returns an empty value; the result arrives as a
// message. The method and message names are captured as pointers, so they must outlive the
// registration, as string constants do.
void async(FakeClass& cls, const char* method, Answer names, std::function<Outcome(const Args&)> work) {
    cls.method(method, scripted(PerlixSDKConstants::kBridgeClass, method, [method, names, work](const Args& args) -> Value {
        answer(method, names, [&] { return work(args); });
        return {};
    }));
}

// Null both without a session and when the session's account does not exist; the methods below
// answer both cases as "not logged in".
Account* sessionAccount() {
    const auto& session = S().scripts.session;
    return session ? findAccount(session->accountId) : nullptr;
}

}  // namespace

// Methods registered through async() answer by message. The four at the end work directly in the
// call, take the lock themselves and send no message of their own.
void addAccountMethods(FakeClass& cls) {
    const std::string c = PerlixSDKConstants::kBridgeClass;

    async(cls, M::autoLoginAsync, {Msg::autoLoginSuccess, Msg::autoLoginFail}, [](const Args& a) {
        const bool platformLogin = boolArg(a, 0, M::autoLoginAsync);
        Scripts& s = S().scripts;
        // A session whose account exists is kept whatever the flag says, token included, and only
        // stops being new. The flag matters just when a login is needed.
        if (!s.session || !findAccount(s.session->accountId)) loginWith(platformLogin ? "GOOGLE_PLAY" : "DEVICE");
        else s.session->isNew = false;
        const Session& session = *s.session;
        // Either branch above leaves a session whose account exists, so the result of the lookup
        // can be dereferenced.
        json j = accountHead(*findAccount(session.accountId));
        j["loginType"] = session.loginType;
        j["isNew"] = session.isNew;
        return success(std::move(j));
    });
    async(cls, M::checkLoginAsync, {Msg::checkLoginSuccess, Msg::checkLoginFail}, [](const Args&) {
        const Account* a = sessionAccount();
        if (!a) return failure(kNotLoggedIn, "not logged in");
        json j = accountHead(*a);
        // The session is present here, since sessionAccount() gives null without one.
        j["loginType"] = S().scripts.session->loginType;
        return success(std::move(j));
    });
    async(cls, M::loginWithTypeAsync, {Msg::loginWithTypeAsyncSuccess, Msg::loginWithTypeAsyncFail}, [](const Args& a) {
        const auto type = textArg(a, 0, M::loginWithTypeAsync);
        if (!knownPlatform(type)) return failure(kUnknownLoginType, "unknown login type");
        return success(loginResult(loginWith(*type)));
    });
    async(cls, M::bindWithTypeAsync, {Msg::bindWithTypeAsyncSuccess, Msg::bindWithTypeAsyncFail}, [](const Args& a) {
        const auto type = textArg(a, 0, M::bindWithTypeAsync);
        if (!knownPlatform(type)) return failure(kUnknownLoginType, "unknown login type");
        Account* acc = sessionAccount();
        if (!acc) return failure(kNotLoggedIn, "not logged in");
        auto& ids = S().scripts.identities;
        // Only a platform held by another existing account is refused. Binding a platform the
        // account already has passes and changes nothing, and an identity without an account is
        // overwritten.
        if (auto it = ids.find(*type); it != ids.end() && it->second != acc->id && findAccount(it->second))
            return failure(kBoundElsewhere, "that platform account belongs to another game account");
        // The bond is kept on two sides that must change together: `identities` decides which
        // account a platform login reaches, `linked` what the user info shows and what can be
        // unbound.
        ids[*type] = acc->id;
        acc->linked.insert(*type);
        return success(userInfo(*acc));
    });
    async(cls, M::unbindWithTypeAsync, {Msg::unbindWithTypeAsyncSuccess, Msg::unbindWithTypeAsyncFail}, [](const Args& a) {
        const auto type = textArg(a, 0, M::unbindWithTypeAsync);
        if (!knownPlatform(type)) return failure(kUnknownLoginType, "unknown login type");
        Account* acc = sessionAccount();
        if (!acc) return failure(kNotLoggedIn, "not logged in");
        // erase() returns how many entries it removed, so 0 means the platform was not linked.
        if (!acc->linked.erase(*type)) return failure(kNotBound, "that platform is not bound");
        // The session goes on even if it was opened with this platform. The next login with the
        // platform finds no identity and makes a new account.
        S().scripts.identities.erase(*type);
        return success(userInfo(*acc));
    });
    async(cls, M::getUserInfoAsync, {Msg::getUserInfoAsyncSuccess, Msg::getUserInfoAsyncFail}, [](const Args&) {
        const Account* acc = sessionAccount();
        if (!acc) return failure(kNotLoggedIn, "not logged in");
        return success(userInfo(*acc));
    });
    async(cls, M::getBindTransferCode, {Msg::getBindTransferCodeSuccess, Msg::getBindTransferCodeFail}, [](const Args&) {
        const Account* acc = sessionAccount();
        if (!acc) return failure(kNotLoggedIn, "not logged in");
        // The answer carries the game and account ids of the session and no transfer code;
        // generateTransferCode is the method that makes one.
        return success(json{{"gameId", PerlixStandIn::gameId()}, {"gameAccountId", acc->id}});
    });
    async(cls, M::generateTransferCode, {Msg::generateTransferCodeSuccess, Msg::generateTransferCodeFail}, [](const Args&) {
        const Account* acc = sessionAccount();
        if (!acc) return failure(kNotLoggedIn, "not logged in");
        const std::string code = newTransferCode();
        // Earlier codes of the same account keep their entries, so several can lead to it at once.
        S().scripts.transferCodes[code] = acc->id;
        return success(json{{"transferCode", code}});
    });
    async(cls, M::bindTransferCode, {Msg::bindTransferCodeSuccess, Msg::bindTransferCodeFail}, [](const Args& a) {
        const auto code = textArg(a, 0, M::bindTransferCode);
        const auto& codes = S().scripts.transferCodes;
        // A missing code takes the same path as one that is not in the table.
        const auto it = code ? codes.find(*code) : codes.end();
        if (it == codes.end() || !findAccount(it->second)) return failure(kUnknownTransferCode, "unknown transfer code");
        // Only looks the account up: session, links and the code itself stay unchanged, so the
        // same code can be used again.
        return success(json{{"gameId", PerlixStandIn::gameId()}, {"gameAccountId", it->second}});
    });
    async(cls, M::bindTransferCodeAndReLogin, {Msg::bindTransferCodeAndReLoginSuccess, Msg::bindTransferCodeAndReLoginFail},
          [](const Args& a) {
              const auto code = textArg(a, 0, M::bindTransferCodeAndReLogin);
              Scripts& s = S().scripts;
              const auto it = code ? s.transferCodes.find(*code) : s.transferCodes.end();
              if (it == s.transferCodes.end() || !findAccount(it->second))
                  return failure(kUnknownTransferCode, "unknown transfer code");
              // The account moves to this device: its device login is now that account.
              if (auto d = s.identities.find("DEVICE"); d != s.identities.end() && d->second != it->second)
                  if (Account* previous = findAccount(d->second)) previous->linked.erase("DEVICE");
              // Has to come after the previous account lost its link. Done first, it would
              // overwrite the id by which that account is found, and both accounts would list
              // "DEVICE".
              s.identities["DEVICE"] = it->second;
              findAccount(it->second)->linked.insert("DEVICE");
              // Not new, as the account existed before the transfer; the fresh token takes the
              // place of the old session's.
              s.session = Session{it->second, "DEVICE", newToken(), false};
              return success(loginResult(*s.session));
          });
    async(cls, M::signOut, {Msg::onSignOutSuccess, Msg::onSignOutFailed}, [](const Args&) {
        if (!S().scripts.session) return failure(kNotLoggedIn, "not logged in");
        // Identities outlive the session, so a later login with the same platform returns to the
        // same account.
        S().scripts.session.reset();
        return success(json{{"code", 0}, {"msg", "signed out"}});
    });

    // Unlike signOut, this accepts a call without a session and reports nothing.
    cls.method(M::logout, scripted(c, M::logout, [](const Args&) -> Value {
        Lock lock(S().mutex);
        S().scripts.session.reset();
        return {};
    }));
    cls.method(M::isLogin, scripted(c, M::isLogin, [](const Args&) -> Value {
        Lock lock(S().mutex);
        return S().scripts.session.has_value();
    }));
    cls.method(M::getGameAccountId, scripted(c, M::getGameAccountId, [](const Args&) -> Value {
        Lock lock(S().mutex);
        const auto& session = S().scripts.session;
        if (!session) return {};
        // Sent as text, so that no digit is lost on the way: as a double, 9007199254740993 would
        // turn into 9007199254740992.
        return std::to_string(session->accountId);
    }));
    cls.method(M::getSessionToken, scripted(c, M::getSessionToken, [](const Args&) -> Value {
        Lock lock(S().mutex);
        const auto& session = S().scripts.session;
        if (!session) return {};
        return session->token;
    }));
}

}  // namespace vessim::native::detail

namespace vessim::native {

using namespace detail;

// Makes an account without touching the session. Each platform given is pointed at the new
// account, even if it led to another before, so the next login with it lands here. The names are
// not checked against kPlatforms.
int64_t PerlixStandIn::createAccount(const std::vector<std::string>& linkedPlatforms) {
    Lock lock(S().mutex);
    Account& a = newAccount();
    for (const auto& p : linkedPlatforms) {
        a.linked.insert(p);
        S().scripts.identities[p] = a.id;
    }
    return a.id;
}

// The account id is not checked here; a code whose account does not exist is answered as unknown
// when it is used. Adding a code again replaces its account.
void PerlixStandIn::addTransferCode(const std::string& code, int64_t accountId) {
    Lock lock(S().mutex);
    S().scripts.transferCodes[code] = accountId;
}

std::optional<int64_t> PerlixStandIn::currentAccountId() {
    Lock lock(S().mutex);
    const auto& session = S().scripts.session;
    if (!session) return std::nullopt;
    return session->accountId;
}

// Returns a copy, so the caller's text does not change with later logins.
std::optional<std::string> PerlixStandIn::currentSessionToken() {
    Lock lock(S().mutex);
    const auto& session = S().scripts.session;
    if (!session) return std::nullopt;
    return session->token;
}

}  // namespace vessim::native
