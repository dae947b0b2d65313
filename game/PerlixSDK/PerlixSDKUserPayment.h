#pragma once
// The facade of the SDK's account services: automatic login, login by type, login check, binding
// and unbinding platform accounts, user info, transfer codes that move an account to another
// device, sign-out and log-out, and the current session's token and account id.
//
// Each asynchronous operation stores its success and failure delegates in its own slot pair, then
// sends the request. The answer comes back later as a message to the callback receiver, which reads
// it and calls the stored delegate on the main thread (an answer without a record as an empty
// optional). There is one pair per operation, not per request: a second request before the first
// answer leaves only the second caller's delegates, and both answers go to it. Answers never clear
// the slots, so a repeated answer calls the same delegate again. A new run (an engine restart)
// starts with empty slots.
#include <cstdint>
#include <functional>
#include <optional>

#include "PerlixSDK/bean/AccountRecords.h"
#include "PerlixSDK/bean/LOGIN_TYPE.h"
#include "PerlixSDK/bean/SdkJson.h"
#include "PerlixSDK/AccountDelegates.h"

class PerlixSDKBridge;

class PerlixSDKUserPayment {
public:
    static PerlixSDKUserPayment& instance();

    PerlixSDKBridge* bridge = nullptr;

    // ---- asynchronous operations ----------------------------------------------------------
    void autoLoginAsync(bool needGooglePlay, AccountDelegates<AutoLoginResult>::Success success,
                        AccountDelegates<AutoLoginResult>::Fail fail);
    void checkLoginAsync(AccountDelegates<CheckLoginResult>::Success success, AccountDelegates<CheckLoginResult>::Fail fail);
    void loginWithTypeAsync(LOGIN_TYPE loginType, AccountDelegates<LoginResult>::Success success,
                            AccountDelegates<LoginResult>::Fail fail);
    void bindWithTypeAsync(LOGIN_TYPE loginType, AccountDelegates<UserInfoResult>::Success success,
                           AccountDelegates<UserInfoResult>::Fail fail);
    void unbindWithTypeAsync(LOGIN_TYPE loginType, AccountDelegates<UserInfoResult>::Success success,
                             AccountDelegates<UserInfoResult>::Fail fail);
    void getUserInfoAsync(AccountDelegates<UserInfoResult>::Success success, AccountDelegates<UserInfoResult>::Fail fail);
    void GetBindTransferCode(AccountDelegates<GetBindTransferCodeResult>::Success success,
                             AccountDelegates<GetBindTransferCodeResult>::Fail fail);
    void GenerateTransferCode(AccountDelegates<GenerateTransferCodeResult>::Success success,
                              AccountDelegates<GenerateTransferCodeResult>::Fail fail);
    void BindTransferCode(const SdkText& transferCode, AccountDelegates<BindTransferCodeResult>::Success success,
                          AccountDelegates<BindTransferCodeResult>::Fail fail);
    void BindTransferCodeAndReLogin(const SdkText& transferCode, AccountDelegates<LoginResult>::Success success,
                                    AccountDelegates<LoginResult>::Fail fail);
    void SignOut(AccountDelegates<SignOutResult>::Success success, AccountDelegates<SignOutResult>::Fail failed);

    // ---- synchronous operations -----------------------------------------------------------
    bool isLogin();
    SdkText getSessionToken();
    // Raises PerlixSDKBridgeError when the SDK's reply is absent or not a number.
    int64_t getGameAccountId();
    // Nothing is awaited and no delegate is kept.
    void Logout();

    // ---- the slot pairs, which the callback receiver reads -----------------------------------
    AccountDelegates<AutoLoginResult> autoLogin;
    AccountDelegates<CheckLoginResult> checkLogin;
    AccountDelegates<LoginResult> loginWithType;
    AccountDelegates<UserInfoResult> bindWithType;
    AccountDelegates<UserInfoResult> unbindWithType;
    AccountDelegates<UserInfoResult> getUserInfo;
    AccountDelegates<GetBindTransferCodeResult> getBindTransferCode;
    AccountDelegates<GenerateTransferCodeResult> generateTransferCode;
    AccountDelegates<BindTransferCodeResult> bindTransferCode;
    AccountDelegates<LoginResult> bindTransferCodeAndReLogin;
    AccountDelegates<SignOutResult> signOut;

private:
    PerlixSDKUserPayment();
    PerlixSDKBridge& requireBridge() const;
};
