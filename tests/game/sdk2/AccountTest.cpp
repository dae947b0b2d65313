// The account facade on the desktop stand-in's account service: each operation's answers reach its
// own slot pair, transfer codes move an account, and the one-pair-per-operation rule.
#include <functional>

#include "PerlixSDK/PerlixSDKUserPayment.h"
#include "PerlixSDK/AccountDelegates.h"
#include "PerlixSDK/bridge/PerlixSDKBridge.h"
#include "PerlixSDK/bridge/PerlixSDKBridgeError.h"
#include "Sdk2Support.h"

namespace {

using namespace sdk2;
namespace M = PerlixSDKConstants::Method;
namespace Msg = PerlixSDKMessage;

// The front is started before each test body, so requests have a running receiver for their
// answers. Delegates write to `got` in the order they are called, and gtest builds a new fixture
// object for each test, so the list starts empty.
class AccountTest : public Sdk2Test {
public:
    // An override replaces the base set-up, so the base version has to be called by hand, and
    // before the front is started.
    void SetUp() override {
        Sdk2Test::SetUp();
        startFront();
    }
    // Bound when the fixture is constructed, which is before SetUp runs. The restart test reads
    // its slots through this same reference after h.restart().
    PerlixSDKUserPayment& facade = PerlixSDKUserPayment::instance();
    std::vector<std::string> got;

    // Delegates that note "<op> ok" or "<op> fail <code> <msg>".
    template <class Record>
    AccountDelegates<Record> noting(const std::string& op) {
        // A success without a record is noted as "<op> none", so an empty answer can be told from
        // a real one. Both delegates capture the fixture pointer and may only be called while the
        // test is alive, but they hold their own copy of `op`.
        return {[this, op](const std::optional<Record>& r) { got.push_back(op + (r ? " ok" : " none")); },
                [this, op](const std::optional<State>& s) {
                    // A state with code 1002 and no message gives "<op> fail 1002 null"; an answer
                    // without any state gives "<op> fail none".
                    got.push_back(op + " fail " + (s ? std::to_string(s->code) + " " + s->msg.value_or("null") : "none"));
                }};
    }

    // Makes the asynchronous login usable in one statement: it sends the request, runs the one
    // frame that delivers the answer and returns the record. No failure delegate is given, so a
    // refused login shows only as an empty result, which callers must assert on.
    std::optional<LoginResult> login(LOGIN_TYPE type) {
        std::optional<LoginResult> result;
        facade.loginWithTypeAsync(type, [&](const std::optional<LoginResult>& r) { result = r; }, nullptr);
        h.frames(1);
        return result;
    }
};

// One row of the table below. `name` must equal the text the row passes to noting(), because the
// expected notes are built from it.
struct Op {
    const char* name;
    const char* method;  // the bridge method, for a scripted failure
    // Takes the fixture as an argument so that the table's lambdas need no captures.
    std::function<void(AccountTest&)> request;
};

// Runs each operation twice, once with a scripted failure and once for real, and compares the
// whole list of notes. An answer landing in another operation's slot would show up as a missing or
// foreign entry.
TEST_F(AccountTest, EachOperationsAnswersReachItsOwnDelegates) {
    ASSERT_TRUE(login(LOGIN_TYPE::DEVICE).has_value());
    StandIn::addTransferCode("CODE-1", *StandIn::currentAccountId());
    // Row order matters because the rows share one session: the unbind row follows the bind row
    // for the same login type, and the sign-out row closes the table.
    const std::vector<Op> ops = {
        {"autoLogin", M::autoLoginAsync,
         [](AccountTest& t) {
             auto d = t.noting<AutoLoginResult>("autoLogin");
             t.facade.autoLoginAsync(false, d.success, d.fail);
         }},
        {"checkLogin", M::checkLoginAsync,
         [](AccountTest& t) {
             auto d = t.noting<CheckLoginResult>("checkLogin");
             t.facade.checkLoginAsync(d.success, d.fail);
         }},
        {"loginWithType", M::loginWithTypeAsync,
         [](AccountTest& t) {
             auto d = t.noting<LoginResult>("loginWithType");
             t.facade.loginWithTypeAsync(LOGIN_TYPE::DEVICE, d.success, d.fail);
         }},
        {"bindWithType", M::bindWithTypeAsync,
         [](AccountTest& t) {
             auto d = t.noting<UserInfoResult>("bindWithType");
             t.facade.bindWithTypeAsync(LOGIN_TYPE::GOOGLE_PLAY, d.success, d.fail);
         }},
        {"unbindWithType", M::unbindWithTypeAsync,
         [](AccountTest& t) {
             auto d = t.noting<UserInfoResult>("unbindWithType");
             t.facade.unbindWithTypeAsync(LOGIN_TYPE::GOOGLE_PLAY, d.success, d.fail);
         }},
        {"getUserInfo", M::getUserInfoAsync,
         [](AccountTest& t) {
             auto d = t.noting<UserInfoResult>("getUserInfo");
             t.facade.getUserInfoAsync(d.success, d.fail);
         }},
        {"GetBindTransferCode", M::getBindTransferCode,
         [](AccountTest& t) {
             auto d = t.noting<GetBindTransferCodeResult>("GetBindTransferCode");
             t.facade.GetBindTransferCode(d.success, d.fail);
         }},
        {"GenerateTransferCode", M::generateTransferCode,
         [](AccountTest& t) {
             auto d = t.noting<GenerateTransferCodeResult>("GenerateTransferCode");
             t.facade.GenerateTransferCode(d.success, d.fail);
         }},
        {"BindTransferCode", M::bindTransferCode,
         [](AccountTest& t) {
             auto d = t.noting<BindTransferCodeResult>("BindTransferCode");
             t.facade.BindTransferCode(std::string("CODE-1"), d.success, d.fail);
         }},
        {"BindTransferCodeAndReLogin", M::bindTransferCodeAndReLogin,
         [](AccountTest& t) {
             auto d = t.noting<LoginResult>("BindTransferCodeAndReLogin");
             t.facade.BindTransferCodeAndReLogin(std::string("CODE-1"), d.success, d.fail);
         }},
        // Last: it ends the session the others need.
        {"SignOut", M::signOut,
         [](AccountTest& t) {
             auto d = t.noting<SignOutResult>("SignOut");
             t.facade.SignOut(d.success, d.fail);
         }},
    };
    // Raised before each use, so the first row fails with 901, the second with 902 and so on. A
    // distinct code per row ties a failure to the request that caused it.
    int code = 900;
    for (const Op& op : ops) {
        SCOPED_TRACE(op.name);
        // A scripted failure first (the session is still there), then the real answer.
        got.clear();
        // Covers a single answer, which is why the second request in the same pass gets the real
        // one.
        StandIn::failNextAnswer(op.method, ++code, "scripted");
        op.request(*this);
        h.frames(1);
        // For the first row the only note must be "autoLogin fail 901 scripted".
        EXPECT_EQ(got, (std::vector<std::string>{std::string(op.name) + " fail " + std::to_string(code) + " scripted"}));
        got.clear();
        op.request(*this);
        h.frames(1);
        EXPECT_EQ(got, (std::vector<std::string>{std::string(op.name) + " ok"}));
    }
    // The last row's real answer signed the account out.
    EXPECT_FALSE(facade.isLogin());
}

TEST_F(AccountTest, ATransferCodeMovesTheAccountBack) {
    const auto a = login(LOGIN_TYPE::DEVICE);
    ASSERT_TRUE(a.has_value());
    std::optional<GenerateTransferCodeResult> generated;
    facade.GenerateTransferCode([&](const std::optional<GenerateTransferCodeResult>& r) { generated = r; }, nullptr);
    h.frames(1);
    ASSERT_TRUE(generated && generated->transferCode);

    // Another account takes over this device.
    facade.Logout();
    // No frame runs between Logout and this check, so the session has to end at once and not with
    // a later answer.
    EXPECT_FALSE(facade.isLogin());
    const auto b = login(LOGIN_TYPE::FACEBOOK);
    ASSERT_TRUE(b.has_value());
    // Guards the rest of the test: if both logins gave the same account, matching ids after the
    // move would prove nothing.
    ASSERT_NE(b->gameAccountId, a->gameAccountId);

    std::optional<LoginResult> moved;
    // Sent while account b is logged in, so the answer has to replace that session with the one of
    // account a.
    facade.BindTransferCodeAndReLogin(generated->transferCode, [&](const std::optional<LoginResult>& r) { moved = r; },
                                      nullptr);
    h.frames(1);
    ASSERT_TRUE(moved.has_value());
    EXPECT_EQ(moved->gameAccountId, a->gameAccountId);
    EXPECT_EQ(moved->saveGameId, a->saveGameId);
    EXPECT_EQ(moved->saveId, a->saveId);
    // The synchronous reads follow the new session; account ids stay exact above 2^53.
    EXPECT_TRUE(facade.isLogin());
    EXPECT_EQ(facade.getGameAccountId(), a->gameAccountId);
    // The token is compared with the one from the move's own answer, not with the token of a's
    // first login.
    EXPECT_EQ(facade.getSessionToken(), moved->sessionToken);
    EXPECT_EQ(facade.getSessionToken(), StandIn::currentSessionToken());
}

// Each operation has one slot pair, and a new request overwrites it. Both answers arrive in the
// frame after the second request, when `first` is already gone, so `second` is called twice.
TEST_F(AccountTest, ASecondRequestBeforeTheAnswerTakesBothAnswers) {
    ASSERT_TRUE(login(LOGIN_TYPE::DEVICE).has_value());
    const auto first = noting<GenerateTransferCodeResult>("first");
    const auto second = noting<GenerateTransferCodeResult>("second");
    facade.GenerateTransferCode(first.success, first.fail);
    facade.GenerateTransferCode(second.success, second.fail);
    h.frames(1);
    EXPECT_EQ(got, (std::vector<std::string>{"second ok", "second ok"}));
    // A repeated answer calls the kept delegate again; an empty one passes no record.
    StandIn::sendMessage(Msg::generateTransferCodeSuccess, R"({"transferCode":"X"})");
    StandIn::sendMessage(Msg::generateTransferCodeSuccess, "");
    h.frames(1);
    EXPECT_EQ(got, (std::vector<std::string>{"second ok", "second ok", "second ok", "second none"}));
}

TEST_F(AccountTest, FailuresWithoutASession) {
    const auto d = noting<SignOutResult>("SignOut");
    facade.SignOut(d.success, d.fail);
    h.frames(1);
    EXPECT_EQ(got, (std::vector<std::string>{"SignOut fail 1002 not logged in"}));
    EXPECT_FALSE(facade.isLogin());
    EXPECT_FALSE(facade.getSessionToken().has_value());
    // Without a session the two reads differ: the token comes back empty, while the account id
    // throws.
    EXPECT_THROW(facade.getGameAccountId(), PerlixSDKBridgeError);
    // Logout keeps nothing and awaits nothing.
    facade.Logout();
    h.frames(1);
    EXPECT_EQ(got.size(), 1u);
    // Logout still crosses the bridge once without a session; the unchanged note count above shows
    // that no delegate hears of it.
    EXPECT_EQ(bridgeCalls(M::logout).size(), 1u);
}

// The check-login request is still unanswered when the restart comes, since no frame has run. The
// message sent afterwards must find an empty slot in the new run instead of the old run's
// delegate.
TEST_F(AccountTest, ARestartEmptiesEverySlot) {
    ASSERT_TRUE(login(LOGIN_TYPE::DEVICE).has_value());
    const auto d = noting<CheckLoginResult>("checkLogin");
    facade.checkLoginAsync(d.success, d.fail);
    h.restart();
    startFront();
    StandIn::sendMessage(Msg::checkLoginSuccess, R"({"gameId":"g"})");
    h.frames(1);
    EXPECT_TRUE(got.empty());
    EXPECT_FALSE(facade.checkLogin.success);
}

}  // namespace
