// The attribution message: only a payload that reads as a record is stored, the listener's single
// call, and the stored info after a restart.
#include "Sdk2Support.h"

namespace {

using namespace sdk2;
namespace C = PerlixSDKConstants;
namespace Msg = PerlixSDKMessage;

class AttributionFlowTest : public Sdk2Test {
protected:
    static std::string stored() { return engine::Prefs::getString(C::kAttributionPrefKey, "(none)"); }
    void send(const std::string& payload) {
        StandIn::sendMessage(Msg::setAttributionInfo, payload);
        h.frames(1);
    }
};

TEST_F(AttributionFlowTest, OnlyReadableAttributionIsStoredAndTheEmptyOneUsesUpTheCall) {
    StandIn::setAttributionPayload(std::nullopt);  // the start-up sends none
    PerlixSDK* front = startFront();
    std::vector<std::string> calls;
    front->SetAttributionInfoListener([&](const std::optional<AttributionInfo>& info) {
        calls.push_back(info ? info->network.value_or("null") : "none");
    });

    // White space only, not JSON (also JSON followed by a NUL byte and more), a member of the wrong
    // type, not an object: nothing stored, nobody called.
    const std::string trailing = std::string(R"({"attrid":"a"})") + '\0' + "\xAB more";
    for (const std::string& bad : {std::string(" \n "), std::string("{oops"), trailing, std::string(R"({"attrid":5})"),
                                   std::string("[]")}) {
        SCOPED_TRACE(bad);
        send(bad);
        EXPECT_FALSE(engine::Prefs::hasKey(C::kAttributionPrefKey));
        EXPECT_TRUE(calls.empty());
    }
    EXPECT_FALSE(front->GetAttributionInfo().has_value());

    // Empty: not stored, but it reaches the holder as no record and uses up the single call.
    send("");
    EXPECT_FALSE(engine::Prefs::hasKey(C::kAttributionPrefKey));
    EXPECT_EQ(calls, (std::vector<std::string>{"none"}));

    const std::string good = R"({"attrid":"a1","network":"Ads Net","campaign":"spring"})";
    send(good);
    EXPECT_EQ(stored(), good);
    EXPECT_EQ(calls.size(), 1u);  // the call was used up
    ASSERT_TRUE(front->GetAttributionInfo().has_value());
    EXPECT_EQ(front->GetAttributionInfo()->campaign, "spring");

    // A later bad payload leaves the good one stored.
    send("{oops");
    send("   ");
    EXPECT_EQ(stored(), good);

    // The stored text is on disk at once, so even a crash keeps it; the next run reads it back.
    h.restart();
    front = startFront();
    ASSERT_TRUE(front->GetAttributionInfo().has_value());
    EXPECT_EQ(front->GetAttributionInfo()->network, "Ads Net");
    EXPECT_EQ(h.exceptions(), 0);
}

TEST_F(AttributionFlowTest, TheStartUpAttributionReachesAListenerRegisteredBefore) {
    PerlixSDK::build(desktopProfile());
    std::vector<std::string> calls;
    PerlixSDK::instance()->SetAttributionInfoListener([&](const std::optional<AttributionInfo>& info) {
        calls.push_back(info ? info->network.value_or("null") : "none");
    });
    h.frames(3);
    // The desktop profile's attribution, stored as sent.
    EXPECT_EQ(calls, (std::vector<std::string>{"Organic"}));
    EXPECT_NE(stored().find("\"Organic\""), std::string::npos);
    send(R"({"network":"Other"})");
    EXPECT_EQ(calls.size(), 1u);
}

}  // namespace
