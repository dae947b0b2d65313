// The SDK test screen, on the desktop stand-in: its row column and log panel as the GUI pass lays
// them out, its scrolling by touch, its start-up registrations, what its rows log for the SDK's answers
// and failures (and without the front), and that no secret reaches its log.
#include "PerlixSDK/PerlixSDKDemo.h"
#include "PerlixSDK/PerlixSDKUserPayment.h"
#include "Sdk2Support.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/TextMetrics.h"
#include "engine/ui/ImmediateGui.h"

namespace {

using namespace sdk2;
namespace M = PerlixSDKConstants::Method;
using engine::GuiRecord;
using engine::ImmediateGui;

// Drives the SDK test screen through GUI passes and judges it by the records a pass leaves in
// ImmediateGui and by the lines the screen keeps in logLines. The usual order is startFront,
// startDemo, press, then more frames, since an SDK answer can come some frames after the click.
// Replies are scripted before the press, and bridgeCalls then tells which calls went out.
// startFront has to come before startDemo: a screen started without the front registers nothing,
// which is the state the last test checks.
class SdkDemoTest : public Sdk2Test {
protected:
    // The expected positions depend on this size: a quarter of the height is 480, a row is 1920 /
    // 13 = 147 high and 540 wide, and the touch test picks its points by the same measures.
    void SetUp() override {
        Sdk2Test::SetUp();
        engine::Screen::setSize(1080, 1920);
    }

    PerlixSDKDemo* startDemo(bool web = false) {
        auto* go = engine::GameObject::create("PerlixSDKDemo");
        auto* demo = go->addComponent<PerlixSDKDemo>();
        // The flag has to be set before the first frame, because the screen starts in that frame
        // and decides there on its web rows and web listener. The same frame runs a GUI pass, so
        // the records can be read as soon as startDemo returns.
        demo->hasTestWeb = web;
        h.frames(1);
        return demo;
    }

    // Copies the records, so a list taken here outlives later passes; the web row test compares
    // two screens that way. The order is that of drawing, which the layout test relies on as top
    // to bottom.
    static std::vector<GuiRecord> buttons() {
        std::vector<GuiRecord> out;
        for (const GuiRecord& r : ImmediateGui::records())
            if (r.kind == GuiRecord::Kind::Button) out.push_back(r);
        return out;
    }
    // Matches the whole label and returns the first hit, or null. The pointer leads into the
    // records of the latest pass, so it has to be fetched again after a frame, as press does on
    // each try.
    static const GuiRecord* buttonNamed(const std::string& label) {
        for (const GuiRecord& r : ImmediateGui::records())
            if (r.kind == GuiRecord::Kind::Button && r.text == label) return &r;
        return nullptr;
    }
    // Scrolls the row into view, then clicks its middle; the next pass takes the click.
    void press(PerlixSDKDemo* demo, const std::string& label) {
        // Each try either clicks the row or scrolls and draws again, because a new scroll offset
        // shows in the records only after another pass. The bound turns a row that cannot be
        // reached into a failure instead of an endless loop.
        for (int tries = 0; tries < 200; ++tries) {
            const GuiRecord* r = buttonNamed(label);
            ASSERT_NE(r, nullptr) << label;
            // The clip is the visible part of the row. Only a row visible in its full height is
            // clicked; one cut by the edge of the column is scrolled first.
            if (r->clip.height >= r->screen.height) {
                ImmediateGui::click(r->clip.center());
                h.frames(1);
                return;
            }
            // Aims the row's top at the top of the column's view, 480 + 5 = 485. The first row, at
            // 642, gives an offset of 157. The offset is assigned outright, so earlier scrolling
            // does not add up.
            demo->buttonScroll.y = r->rect.y - float(engine::Screen::height() / 4 + 5);
            h.frames(1);
        }
        FAIL() << "row never came into view: " << label;
    }
    // Searches the screen's own lines for a part of the text. This is a different log from the one
    // h.logged searches: the account id test expects its failure there while logLines stays empty.
    static bool logged(const PerlixSDKDemo* demo, const std::string& part) {
        for (const auto& l : demo->logLines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
};

TEST_F(SdkDemoTest, RowsStackBelowTheLogPanelAndTheColumnGrowsToTheLastRow) {
    startFront();
    PerlixSDKDemo* demo = startDemo();
    const int32_t W = 1080, H = 1920;
    EXPECT_EQ(demo->buttonWidth, W / 2);
    EXPECT_EQ(demo->buttonHeight, H / 13);
    const std::vector<GuiRecord> rows = buttons();
    ASSERT_GT(rows.size(), 50u);
    EXPECT_EQ(rows[0].text, "Launch app or store");
    // 480 for the panel, 147 for one row height and 15 more put the first row at 642. Each further
    // row lies 157 lower, so the second is at 799.
    EXPECT_FLOAT_EQ(rows[0].rect.y, float(H / 4 + H / 13 + 15));
    for (size_t i = 1; i < rows.size(); ++i) {
        EXPECT_FLOAT_EQ(rows[i].rect.y - rows[i - 1].rect.y, float(H / 13 + 10)) << rows[i].text;
        EXPECT_FLOAT_EQ(rows[i].rect.width, float(W / 2));
        EXPECT_FLOAT_EQ(rows[i].rect.x, 0);
    }
    EXPECT_EQ(demo->buttonListHeight, int32_t(rows.back().rect.y) + 100);
    // The log panel fills the top quarter; the rows below it are clipped to the lower three.
    EXPECT_GE(rows[0].clip.y, float(H / 4 + 5));
    // With more than 50 rows the last one starts at 642 + 50 * 157 = 8492 or lower, far beyond the
    // screen height of 1920, so nothing of it is visible at scroll 0.
    EXPECT_EQ(rows.back().clip.height, 0) << "the last row lies below the screen until scrolled";
}

TEST_F(SdkDemoTest, WebRowsAppearOnlyWithTheTestWebAndMoveTheRestDown) {
    startFront();
    PerlixSDKDemo* plain = startDemo(false);
    const std::vector<GuiRecord> without = buttons();
    EXPECT_EQ(buttonNamed("Web ad ready"), nullptr);
    // The adapter is shared by both screens of this test, so the missing listener has to be
    // checked before the second screen registers one.
    EXPECT_EQ(PerlixSDKAd::bridgeAdapter().getPerlixSDKWebAdListener(), nullptr);
    // The first screen has to be gone, with a frame run, before the second one draws. Otherwise
    // the records would hold the rows of both and the count of two extra rows would mean nothing.
    engine::destroy(plain->gameObject());
    h.frames(1);
    startDemo(true);
    const std::vector<GuiRecord> with = buttons();
    ASSERT_EQ(with.size(), without.size() + 2);
    EXPECT_NE(PerlixSDKAd::bridgeAdapter().getPerlixSDKWebAdListener(), nullptr);
    const GuiRecord* appOpenWith = buttonNamed("App-open ad");
    ASSERT_NE(appOpenWith, nullptr);
    size_t before = 0;
    for (; before < without.size() && without[before].text != "App-open ad"; ++before) {}
    // Both web rows stand above the app-open row and push it down by two steps of 147 + 10, which
    // is 314.
    EXPECT_FLOAT_EQ(appOpenWith->rect.y - without[before].rect.y, 2.f * float(1920 / 13 + 10));
}

TEST_F(SdkDemoTest, ThePanelKeepsThirtyLinesNewestFirst) {
    startFront();
    PerlixSDKDemo* demo = startDemo();
    h.frames(10);  // the start-up's answers are in
    demo->logLines.clear();
    for (int i = 1; i <= 31; ++i) demo->log("line " + std::to_string(i));
    demo->onGui();
    ASSERT_EQ(demo->logLines.size(), 30u);
    EXPECT_EQ(demo->logLines.front(), "line 2");
    const std::string panel = demo->panelText();
    EXPECT_EQ(panel.rfind("default\nline 31\nline 30\n", 0), 0u) << panel.substr(0, 60);
    EXPECT_EQ(panel.find("line 1\n"), std::string::npos);
}

TEST_F(SdkDemoTest, TheLogPanelWrapsLongRecordsBetweenFieldsInsideEqualMarginsAndScrollsToLaterLines) {
    startFront();
    PerlixSDKDemo* demo = startDemo();
    demo->logLines.clear();
    // The record has no spaces inside its braces, so wrapping at spaces alone could not break it.
    // Its length forces several cuts, which is what the check at the end of each line needs.
    demo->log(R"(login ok: {"gameId":"vessim-desktop","gameAccountId":9007199254740993,"saveGameId":"save-1",)"
              R"("saveId":4503599627370497,"loginType":"GOOGLE_PLAY","isNew":true,"campaign":"","creative":""})");
    h.frames(1);
    const GuiRecord* panel = nullptr;
    const GuiRecord* view = nullptr;
    for (const GuiRecord& r : ImmediateGui::records()) {
        // Takes the first label and the first scroll view of the pass, which relies on the log
        // panel being drawn before other labels and views.
        if (r.kind == GuiRecord::Kind::Label && !panel) panel = &r;
        if (r.kind == GuiRecord::Kind::ScrollView && !view) view = &r;
    }
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(view, nullptr);
    const float W = float(engine::Screen::width());
    // The text keeps clear of both side edges alike, inside the panel's view.
    EXPECT_GT(panel->screen.x, 5.f);
    EXPECT_FLOAT_EQ(panel->screen.x, W - panel->screen.xMax());
    EXPECT_GE(panel->screen.x, view->screen.x);
    EXPECT_LE(panel->screen.xMax(), view->screen.xMax());
    // Wraps the text again with the width and font size the label was drawn with, to get the
    // single lines that the record itself does not hold.
    const auto lines = ImmediateGui::wrapLines(panel->text, panel->screen.width, panel->style.fontSize);
    ASSERT_GT(lines.size(), 4u);
    for (const std::string& line : lines) {
        EXPECT_LE(engine::TextMetrics::current().lineWidth(line, panel->style.fontSize, false), panel->screen.width) << line;
        // Every cut of the record falls after a field's comma or a name's colon.
        if (line.find("\"") != std::string::npos && line != lines.back() && line.back() != '}') {
            // Three sorts of line are exempt: one without a quote holds no field, the last line is
            // not cut, and one ending in a closing brace is the end of the record.
            EXPECT_TRUE(line.back() == ',' || line.back() == ':') << line;
        }
    }
    // Scrolled down past the first screenful, the panel still shows text.
    const float viewHeight = view->clip.height;
    // 600 is more than the panel's 480, so the first screenful has scrolled away. A label whose
    // visible part is still as high as the view covers all of it. The view's height was copied
    // before this frame because the pointer leads into the earlier records.
    demo->logScroll.y = 600;
    h.frames(1);
    for (const GuiRecord& r : ImmediateGui::records())
        if (r.kind == GuiRecord::Kind::Label) {
            EXPECT_FLOAT_EQ(r.clip.height, viewHeight);
            break;
        }
}

TEST_F(SdkDemoTest, ATouchScrollsTheColumnBelowAndTheLogAbove) {
    startFront();
    PerlixSDKDemo* demo = startDemo();
    for (int i = 0; i < 40; ++i) demo->log("filler " + std::to_string(i));
    // Pointer positions count from the bottom: y 200 lies in the button column.
    engine::Input::feedPointerDown({500, 200});
    // A frame after each pointer step lets the screen see the press before the move. Moving from
    // 200 to 320 then scrolls the column by the difference, 120.
    h.frames(1);
    engine::Input::feedPointerMove({500, 320});
    h.frames(1);
    EXPECT_FLOAT_EQ(demo->buttonScroll.y, 120);
    EXPECT_FLOAT_EQ(demo->logScroll.y, 0);
    engine::Input::feedPointerUp({500, 320});
    h.frames(1);
    // y 1800 lies in the top quarter: the log panel.
    engine::Input::feedPointerDown({500, 1800});
    h.frames(1);
    engine::Input::feedPointerMove({500, 1850});
    h.frames(1);
    // Pointer y 1800 is 120 from the top, inside the panel's 480. The drag of 50 moves the log
    // only; the column keeps its 120 from the first touch.
    EXPECT_FLOAT_EQ(demo->logScroll.y, 50);
    EXPECT_FLOAT_EQ(demo->buttonScroll.y, 120);
    engine::Input::feedPointerUp({500, 1850});
    h.frames(1);
}

TEST_F(SdkDemoTest, AStartUpAnswerGivenBeforeTheScreenRunsItsInitCallbackAtOnce) {
    startFront();  // the SDK has answered its start-up by now
    PerlixSDKDemo* demo = startDemo();
    // Only the one frame of startDemo has run, so the answer came with the registration itself.
    // The opening brace shows that a real record was passed and not the text for missing data.
    EXPECT_TRUE(logged(demo, "init answered: {")) << (demo->logLines.empty() ? "" : demo->logLines.front());
    h.frames(3);
    EXPECT_TRUE(logged(demo, "remote config: "));
}

TEST_F(SdkDemoTest, MissingRecordsAreLoggedAsNoData) {
    startFront();
    PerlixSDKDemo* demo = startDemo();
    demo->logLines.clear();
    demo->AttationInfoCallback(std::nullopt);
    demo->InitCallback(std::nullopt);
    // The count is a minimum and the second line is compared by its start only, which leaves
    // InitCallback free to log more after its answer.
    ASSERT_GE(demo->logLines.size(), 2u);
    EXPECT_EQ(demo->logLines[0], std::string("attribution: ") + PerlixSDKDemo::NO_DATA);
    EXPECT_EQ(demo->logLines[1].rfind(std::string("init answered: ") + PerlixSDKDemo::NO_DATA, 0), 0u);
}

TEST_F(SdkDemoTest, TheSessionTokenAndTheTransferCodeNeverReachTheLog) {
    startFront();
    PerlixSDKDemo* demo = startDemo();
    press(demo, "Login DEVICE");
    h.frames(5);
    ASSERT_TRUE(logged(demo, "login ok: ")) << "no login answer";
    const SdkText token = PerlixSDKUserPayment::instance().getSessionToken();
    // An empty token would be found in any line, so the search below means something only for a
    // token with text. The login line asserted before shows that an answer had its chance to leak
    // it.
    ASSERT_TRUE(token && !token->empty());
    EXPECT_FALSE(logged(demo, *token));
    EXPECT_TRUE(logged(demo, PerlixSDKDemo::MASK));

    // Without a generated code the bind rows do nothing and log nothing.
    const size_t lines = demo->logLines.size();
    press(demo, "Bind transfer code");
    h.frames(3);
    // No code has been generated yet, so lastTransferCode is empty and the row stops before it
    // logs. After the generation below the same row does log, which shows that the kept code makes
    // the difference.
    EXPECT_EQ(demo->logLines.size(), lines);

    press(demo, "Generate transfer code");
    h.frames(5);
    ASSERT_TRUE(demo->lastTransferCode.has_value()) << "no code generated";
    EXPECT_TRUE(logged(demo, "generate transfer code ok: "));
    EXPECT_FALSE(logged(demo, *demo->lastTransferCode));
    press(demo, "Bind transfer code");
    h.frames(5);
    // The text ends before the outcome, so a bind that the SDK accepts and one it refuses both
    // count. The point is that the row made its call with the kept code.
    EXPECT_TRUE(logged(demo, "bind transfer code ")) << "the kept code was not used";
}

TEST_F(SdkDemoTest, ARowWhoseCallFailsLogsTheFailureAndTheScreenGoesOn) {
    startFront();
    PerlixSDKDemo* demo = startDemo();
    // The reply is scripted for this one method, so the rows pressed later get their ordinary
    // answers. The failure line names the row's task, the method and the reason.
    StandIn::setReply(M::getLoadingStatusSummary, engine::native::Value("not json"));
    press(demo, "Ad loading status");
    EXPECT_TRUE(logged(demo, "ad status could not run: GetLoadingStatusSummary: the answer is not JSON"));
    EXPECT_FALSE(logged(demo, "info: "));
    press(demo, "Consent parameters");
    // Six consent values are read, each true or false; none is missing.
    int consent = 0;
    // Adds 1 for each line that starts with "consent " and holds an equals sign. The line "reading
    // the consent parameters" starts differently and is not counted.
    for (const auto& l : demo->logLines) consent += l.rfind("consent ", 0) == 0 && l.find(" = ") != std::string::npos;
    EXPECT_EQ(consent, 6);
    press(demo, "Device information");
    EXPECT_TRUE(logged(demo, "info: "));
    h.frames(2);
    EXPECT_FALSE(ImmediateGui::records().empty());
}

TEST_F(SdkDemoTest, ThePrivacyFormIsOkOnlyAtCode200) {
    startFront();
    PerlixSDKDemo* demo = startDemo();
    h.frames(10);  // the start-up's answers are in
    struct Case {
        bool ok;  // the stand-in's own answer for a form that went through
        int32_t code;
        std::string msg;
        std::string line;
    };
    // The first case goes through with code 0 and no message, and the row shows code 200 with a
    // text of its own. The last has the same code and message but did not go through, and stays a
    // failure with code 0. The second is judged by its code 200 alone.
    const Case cases[] = {
        {true, 0, "", "privacy form ok: code 200, the privacy options form was closed"},
        {false, 200, "done", "privacy form ok: code 200, done"},
        {false, 5, "dismissed", "privacy form failed: code 5, dismissed"},
        {false, 0, "", "privacy form failed: code 0, "},
    };
    for (const Case& c : cases) {
        StandIn::setPrivacyFormResult(c.ok, c.code, c.msg);
        demo->logLines.clear();  // the panel keeps 30 lines: count from an empty one
        press(demo, "Privacy options form");
        h.frames(3);
        const std::vector<std::string> lines = demo->logLines;
        ASSERT_EQ(lines.size(), 2u) << c.line;
        EXPECT_EQ(lines[0], "showing the privacy options form");
        EXPECT_EQ(lines[1], c.line);
    }
}

TEST_F(SdkDemoTest, ConsentValuesAreTrueOnlyAsBooleansOfAJsonObject) {
    startFront();
    PerlixSDKDemo* demo = startDemo();
    h.frames(10);  // the start-up's answers are in
    const char* keys[] = {"canShowAds", "canShowPersonalizedAds", "isGDPR", "isCCPA", "consentGathered",
                          "privacyOptionsRequired"};
    struct Case {
        std::optional<std::string> parameters;
        std::string trueKeys;  // the keys read as true, in order, joined by spaces
    };
    // In the second case only canShowAds is a JSON true: 1 and "true" are of other types, false is
    // false, two keys are absent and "other" is not among the six. The remaining cases are no JSON
    // object at all, so none of the keys reads as true.
    const Case cases[] = {
        {R"({"canShowAds":true,"canShowPersonalizedAds":true,"isGDPR":true,"isCCPA":true,)"
         R"("consentGathered":true,"privacyOptionsRequired":true})",
         "canShowAds canShowPersonalizedAds isGDPR isCCPA consentGathered privacyOptionsRequired"},
        {R"({"canShowAds":true,"isGDPR":1,"isCCPA":"true","consentGathered":false,"other":true})", "canShowAds"},
        {std::nullopt, ""},
        {"not json", ""},
        {"", ""},
        {R"([{"canShowAds":true}])", ""},
        {R"("canShowAds")", ""},
        {"true", ""},
    };
    for (const Case& c : cases) {
        StandIn::setUmpParameters(c.parameters);
        demo->logLines.clear();  // the panel keeps 30 lines: count from an empty one
        press(demo, "Consent parameters");
        const std::vector<std::string> lines = demo->logLines;
        const std::string shown = c.parameters.value_or("(none)");
        // One heading line and six values make seven, whatever the parameters were: a missing or
        // unreadable answer still logs each key, as false. The loop below therefore reads key i
        // from line i + 1.
        ASSERT_EQ(lines.size(), 7u) << shown;
        EXPECT_EQ(lines[0], "reading the consent parameters");
        std::string trueKeys;
        for (size_t i = 0; i < std::size(keys); ++i) {
            const std::string prefix = std::string("consent ") + keys[i] + " = ";
            ASSERT_EQ(lines[i + 1].rfind(prefix, 0), 0u) << shown << ": " << lines[i + 1];
            const std::string value = lines[i + 1].substr(prefix.size());
            EXPECT_TRUE(value == "true" || value == "false") << lines[i + 1];
            if (value == "true") trueKeys += (trueKeys.empty() ? "" : " ") + std::string(keys[i]);
        }
        EXPECT_EQ(trueKeys, c.trueKeys) << shown;
    }
}

TEST_F(SdkDemoTest, AnAccountIdTheSdkCannotGiveStopsTheAccountAndUserInfoRows) {
    startFront();
    PerlixSDKDemo* demo = startDemo();
    h.frames(10);  // the start-up's answers are in
    press(demo, "Login DEVICE");
    h.frames(5);
    ASSERT_TRUE(logged(demo, "login ok: "));
    struct Case {
        const char* name;
        std::function<void()> script;
        const char* reason;
    };
    // The id can be missing in two ways: the call throws, or it answers with text that does not
    // parse in full, as "12x" does. Both have to stop the two rows in the same manner.
    const Case cases[] = {
        {"the call fails", [] { StandIn::setThrow(M::getGameAccountId, "the SDK is not ready"); }, "the SDK is not ready"},
        {"the answer is no number", [] { StandIn::setReply(M::getGameAccountId, engine::native::Value("12x")); },
         "is not a 64-bit integer"},
    };
    for (const Case& c : cases) {
        c.script();
        engine::native::NativeRegistry::clearCalls();
        demo->logLines.clear();  // the panel keeps 30 lines: count from an empty one
        press(demo, "Account");
        press(demo, "User info");
        h.frames(5);
        // The message calls front() on the lines, which is sound because a streamed message is
        // evaluated only when the check fails, and then there is a line.
        EXPECT_TRUE(demo->logLines.empty()) << c.name << ": " << demo->logLines.front();
        EXPECT_TRUE(bridgeCalls(M::getUserInfoAsync).empty()) << c.name;
        // One id request for each of the two rows, counted from the clearCalls above. The user
        // info row asks for the id first and gives up before its own request goes out.
        EXPECT_EQ(bridgeCalls(M::getGameAccountId).size(), 2u) << c.name;
        EXPECT_TRUE(h.logged(std::string("account id not read: "))) << c.name;
        EXPECT_TRUE(h.logged(c.reason)) << c.name;
        // Clears both the throw and the reply, whichever the case had set, so the next case and
        // the presses after the loop start from the ordinary answer.
        StandIn::clearThrow(M::getGameAccountId);
        StandIn::clearReply(M::getGameAccountId);
    }
    // Once the SDK answers again, both rows go on.
    demo->logLines.clear();
    press(demo, "Account");
    press(demo, "User info");
    h.frames(5);
    EXPECT_TRUE(logged(demo, "session token: present"));
    EXPECT_TRUE(logged(demo, "user info ok: "));
    EXPECT_GE(demo->logLines.size(), 3u);
}

TEST_F(SdkDemoTest, WithoutTheFrontItsRowsSaySoAndTheOthersStillCallTheSdk) {
    PerlixSDKDemo* demo = startDemo();
    ASSERT_TRUE(logged(demo, "the SDK front is missing: nothing registered"));
    struct Case {
        const char* row;
        const char* line;  // the first line the press logs
    };
    // The first six rows need the front and end with one line and no SDK call. The last two reach
    // the SDK without it, so their cases give only the start of the line.
    const Case cases[] = {
        {"Launch app or store", "launch: the SDK front is missing"},
        {"Consent parameters", "consent: the SDK front is missing"},
        {"Privacy options form", "privacy form: the SDK front is missing"},
        {"demo_event_a", "event: the SDK front is missing"},
        {"Revenue event purchase", "revenue event: the SDK front is missing"},
        {"Share image", "share: the SDK front is missing"},
        {"Banner TOP", "showing the banner: Banner TOP"},
        {"Has rewarded ad (default)", "rewarded ad (default) ready: "},
    };
    for (const Case& c : cases) {
        engine::native::NativeRegistry::clearCalls();
        demo->logLines.clear();  // the panel keeps 30 lines: count from an empty one
        press(demo, c.row);
        const std::vector<std::string> lines = demo->logLines;
        ASSERT_FALSE(lines.empty()) << c.row;
        EXPECT_EQ(lines[0].rfind(c.line, 0), 0u) << c.row << ": " << lines[0];
        // The expected text itself picks the branch, so a new case for a row that needs the front
        // must contain "front is missing" to get the stricter checks.
        if (std::string(c.line).find("front is missing") != std::string::npos) {
            EXPECT_EQ(lines.size(), 1u) << c.row;
            EXPECT_TRUE(bridgeCalls().empty()) << c.row << " reached the SDK";
        } else {
            EXPECT_FALSE(bridgeCalls().empty()) << c.row << " did not reach the SDK";
        }
    }
}

}  // namespace
