/*
 * Forwards account requests to the SDK bridge and keeps the callbacks that await their answers.
 * Each asynchronous method first puts its two delegates in the slot pair of its operation, then
 * sends the request through requireBridge(), which throws if there is no bridge. The synchronous
 * methods only forward. One static facade holds all of this, and engine shutdown empties its slots
 * while keeping its bridge.
 */
#include "PerlixSDK/PerlixSDKUserPayment.h"
#include "PerlixSDK/AccountDelegates.h"

#include <stdexcept>

#include "PerlixSDK/bridge/PerlixSDKBridgeFactory.h"
#include "engine/core/Engine.h"

namespace {

// Replaces both delegates together, even with empty ones, so a pair never mixes the success of one
// request with the failure of another.
template <class Record>
void store(AccountDelegates<Record>& slots, typename AccountDelegates<Record>::Success success,
           typename AccountDelegates<Record>::Fail fail) {
    slots.success = std::move(success);
    slots.fail = std::move(fail);
}

}  // namespace

PerlixSDKUserPayment::PerlixSDKUserPayment() : bridge(&PerlixSDKBridgeFactory::bridge()) {}

PerlixSDKUserPayment& PerlixSDKUserPayment::instance() {
    // The initialiser runs once, on the first call, so the shutdown handler is registered once.
    // The handler can name facade without a capture because it is a static, and it runs only after
    // the facade has been built.
    static PerlixSDKUserPayment facade = [] {
        // The delegates belong to one run: a restart must never call into the run before.
        engine::Engine::onEveryShutdown([] {
            // A fresh facade takes the factory's bridge, so the present pointer is saved and put
            // back to keep a bridge that was assigned to the public field. Assigning in place also
            // keeps references to the facade valid.
            PerlixSDKBridge* const kept = facade.bridge;
            facade = PerlixSDKUserPayment();
            facade.bridge = kept;
        });
        return PerlixSDKUserPayment();
    }();
    return facade;
}

PerlixSDKBridge& PerlixSDKUserPayment::requireBridge() const {
    if (!bridge) throw std::logic_error("the account facade has no bridge");
    return *bridge;
}

void PerlixSDKUserPayment::autoLoginAsync(bool needGooglePlay, AccountDelegates<AutoLoginResult>::Success success,
                                          AccountDelegates<AutoLoginResult>::Fail fail) {
    // Storing comes before sending so that an answer arriving before the bridge call returns
    // already finds these delegates. If there is no bridge, the exception leaves with the new
    // delegates already stored.
    store(autoLogin, std::move(success), std::move(fail));
    requireBridge().autoLoginAsync(needGooglePlay);
}

void PerlixSDKUserPayment::checkLoginAsync(AccountDelegates<CheckLoginResult>::Success success,
                                           AccountDelegates<CheckLoginResult>::Fail fail) {
    store(checkLogin, std::move(success), std::move(fail));
    requireBridge().checkLoginAsync();
}

void PerlixSDKUserPayment::loginWithTypeAsync(LOGIN_TYPE loginType, AccountDelegates<LoginResult>::Success success,
                                              AccountDelegates<LoginResult>::Fail fail) {
    // All login types share this pair: a DEVICE login followed by a FACEBOOK one before the first
    // answer leaves only the second caller's delegates.
    store(loginWithType, std::move(success), std::move(fail));
    requireBridge().loginWithTypeAsync(loginType);
}

void PerlixSDKUserPayment::bindWithTypeAsync(LOGIN_TYPE loginType, AccountDelegates<UserInfoResult>::Success success,
                                             AccountDelegates<UserInfoResult>::Fail fail) {
    store(bindWithType, std::move(success), std::move(fail));
    requireBridge().bindWithTypeAsync(loginType);
}

void PerlixSDKUserPayment::unbindWithTypeAsync(LOGIN_TYPE loginType, AccountDelegates<UserInfoResult>::Success success,
                                               AccountDelegates<UserInfoResult>::Fail fail) {
    store(unbindWithType, std::move(success), std::move(fail));
    requireBridge().unbindWithTypeAsync(loginType);
}

void PerlixSDKUserPayment::getUserInfoAsync(AccountDelegates<UserInfoResult>::Success success,
                                            AccountDelegates<UserInfoResult>::Fail fail) {
    store(getUserInfo, std::move(success), std::move(fail));
    requireBridge().getUserInfoAsync();
}

void PerlixSDKUserPayment::GetBindTransferCode(AccountDelegates<GetBindTransferCodeResult>::Success success,
                                               AccountDelegates<GetBindTransferCodeResult>::Fail fail) {
    store(getBindTransferCode, std::move(success), std::move(fail));
    requireBridge().getBindTransferCode();
}

void PerlixSDKUserPayment::GenerateTransferCode(AccountDelegates<GenerateTransferCodeResult>::Success success,
                                                AccountDelegates<GenerateTransferCodeResult>::Fail fail) {
    store(generateTransferCode, std::move(success), std::move(fail));
    requireBridge().generateTransferCode();
}

void PerlixSDKUserPayment::BindTransferCode(const SdkText& transferCode,
                                            AccountDelegates<BindTransferCodeResult>::Success success,
                                            AccountDelegates<BindTransferCodeResult>::Fail fail) {
    store(bindTransferCode, std::move(success), std::move(fail));
    // The code goes to the bridge as given, including an absent one; nothing is checked here.
    requireBridge().bindTransferCode(transferCode);
}

void PerlixSDKUserPayment::BindTransferCodeAndReLogin(const SdkText& transferCode,
                                                      AccountDelegates<LoginResult>::Success success,
                                                      AccountDelegates<LoginResult>::Fail fail) {
    // Has its own pair although its record type is the same as loginWithType's, so a pending login
    // keeps its delegates.
    store(bindTransferCodeAndReLogin, std::move(success), std::move(fail));
    requireBridge().bindTransferCodeAndReLogin(transferCode);
}

void PerlixSDKUserPayment::SignOut(AccountDelegates<SignOutResult>::Success success,
                                   AccountDelegates<SignOutResult>::Fail failed) {
    store(signOut, std::move(success), std::move(failed));
    requireBridge().SignOut();
}

bool PerlixSDKUserPayment::isLogin() { return requireBridge().isLogin(); }

SdkText PerlixSDKUserPayment::getSessionToken() { return requireBridge().getSessionToken(); }

// Without a bridge this throws std::logic_error, before the SDK is asked.
int64_t PerlixSDKUserPayment::getGameAccountId() { return requireBridge().getGameAccountId(); }

// Leaves the signOut slots and all other delegates as they are.
void PerlixSDKUserPayment::Logout() { requireBridge().Logout(); }
