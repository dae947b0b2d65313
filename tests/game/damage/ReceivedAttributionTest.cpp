// An attribution message from the SDK is stored for later runs only while it fits the size a
// later run reads; a longer one is refused whole, so the stored entry can never grow past it.
#include <string>

#include "PerlixSDK/base/AttributionHelper.h"
#include "game/sdk2/Sdk2Support.h"

namespace {

using namespace sdk2;
namespace C = PerlixSDKConstants;
namespace Msg = PerlixSDKMessage;

class ReceivedAttributionTest : public Sdk2Test {
protected:
    static std::string stored() { return engine::Prefs::getString(C::kAttributionPrefKey, "(none)"); }
    void send(const std::string& payload) {
        StandIn::sendMessage(Msg::setAttributionInfo, payload);
        h.frames(1);
    }
    int loggedSince(size_t from, const std::string& part) const {
        int n = 0;
        for (size_t i = from; i < h.logLines().size(); ++i) n += h.logLines()[i].find(part) != std::string::npos;
        return n;
    }
};

TEST_F(ReceivedAttributionTest, APayloadPastTheStoredSizeIsNeitherStoredNorHeldAndTheEarlierOneStays) {
    const std::string earlier = R"({"attrid":"a1","network":"Ads Net","campaign":"spring"})";
    const std::string record = R"({"attrid":"a2","network":"Ads Net","campaign":"summer"})";
    const size_t cap = AttributionHelper::MAX_STORED_TEXT;
    struct Case {
        const char* name;
        size_t size;  // the whole payload: white space before the record
        bool kept;    // stored and handed to the listener
    };
    const Case cases[] = {
        {"exactly the stored size", cap, true},
        {"one byte past it", cap + 1, false},
        {"a megabyte", size_t{1} << 20, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A run that stored an earlier attribution; this run's start-up sends none.
        engine::Prefs::setString(C::kAttributionPrefKey, earlier);
        ASSERT_TRUE(engine::Prefs::save());
        h.restart();
        StandIn::setAttributionPayload(std::nullopt);
        PerlixSDK* front = startFront();
        std::vector<std::string> calls;
        front->SetAttributionInfoListener([&](const std::optional<AttributionInfo>& info) {
            calls.push_back(info ? info->campaign.value_or("null") : "none");
        });

        const std::string payload = std::string(c.size - record.size(), ' ') + record;
        const size_t from = h.logLines().size();
        send(payload);
        EXPECT_EQ(stored(), c.kept ? payload : earlier);
        EXPECT_EQ(loggedSince(from, "the received attribution holds"), c.kept ? 0 : 1);
        // What was refused never reaches the holder: the listener's single call is still unused.
        EXPECT_EQ(calls, c.kept ? std::vector<std::string>{"summer"} : std::vector<std::string>{});

        // The file holds it too: the next run reads back the one that was kept.
        h.restart();
        StandIn::setAttributionPayload(std::nullopt);
        front = startFront();
        const std::optional<AttributionInfo> info = front->GetAttributionInfo();
        ASSERT_TRUE(info.has_value());
        EXPECT_EQ(info->campaign, c.kept ? "summer" : "spring");
        EXPECT_EQ(loggedSince(from, "the stored attribution holds"), 0);
    }
    EXPECT_EQ(h.exceptions(), 0);
}

}  // namespace
