#pragma once
// A test screen for the SDK bridge (reached only through `vessim --scene SdkDemo`): a log panel
// over the top quarter of the screen and, below it, a scrolling column of one button per SDK
// operation. Every answer, failure, listener event and start-up message is written to the engine
// log and to the panel. It registers its own delegates and ad listeners when it starts (each
// replaces the one held before) and needs the SDK front to exist by then.
//
// Secrets never reach the log: a login's session token and a generated transfer code (which moves
// the account to another device) are masked; the code itself is kept only in `lastTransferCode`
// for the two bind rows.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PerlixSDK/bean/AccountRecords.h"
#include "PerlixSDK/bean/InitRecords.h"
#include "PerlixSDK/bean/AttributionInfo.h"
#include "PerlixSDK/bean/SdkJson.h"
#include "PerlixSDK/bridge/PerlixSDKAd.h"
#include "engine/core/Core.h"

class PerlixSDKDemo : public engine::Behaviour {
public:
    // The screen is drawn only while this is set; nothing in the game clears it.
    static inline bool onFront = true;

    bool hasTestWeb = false;
    std::vector<std::string> logLines;  // oldest first
    int32_t maxLogLines = 30;
    int32_t buttonWidth = 0;
    int32_t buttonHeight = 0;
    int32_t buttonListHeight = 1000;
    engine::Vector2 buttonScroll;
    engine::Vector2 logScroll;
    SdkText lastTransferCode;

    // Writes the line to the engine log and keeps it for the panel.
    void log(const std::string& s);

    // ---- the screen's own delegates ----
    void InitCallback(const std::optional<InitSuccessResult>& result);
    void AttationInfoCallback(const std::optional<AttributionInfo>& info);
    void AppJumpCallback(const SdkAnyMap& dataDict);
    void onRemoteConfig(const OnlineConfigResult& result);
    void onAdvertisingActive(const std::string& ignored);

    // One pass of the screen's GUI (the engine runs one per frame); public for tests.
    void onGui();
    // The frame's touch scrolling (before the pass).
    void touchScroll();

    // What the panel shows: the default text, then the kept lines newest first.
    std::string panelText() const;

    // The listeners the screen registers; each writes its events through the screen's log.
    class DemoWebAdListener;
    class DemoAppOpenListener;
    class DemoRewardListener;
    class DemoInterListener;
    class DemoBannerListener;

    // Texts the rows and handlers use, for tests.
    static constexpr const char* NO_DATA = "(no data)";
    static constexpr const char* MASK = "******";

    const char* typeName() const override { return "PerlixSDKDemo"; }

protected:
    void start() override;
    void update() override;

private:
    struct RowPlace {
        float top = 0;
        float last = 0;
        bool any = false;
    };
    // One button of the column: what it says, the name its failure lines give, whether it needs
    // the SDK front (without it a press says so and does nothing), and what a press does.
    struct Row {
        std::string label;
        const char* what = "";
        bool needsFront = false;
        std::function<void()> action;
    };
    // The column, top to bottom (the web rows only with the test web).
    std::vector<Row> rows();
    // Draws one row at the place's top and moves it down; true when it was pressed.
    bool row(RowPlace& place, const char* label);
    void drawRows(RowPlace& place);

    template <class Record>
    std::function<void(const std::optional<Record>&)> success(const char* prefix);
    std::function<void(const std::optional<State>&)> failure(const char* prefix);
    // The account id line; false (and nothing more) when the SDK could not answer.
    bool logAccountId();

    bool started_ = false;
    bool touchWasDown_ = false;
    engine::Vector2 lastTouch_;
};

// Registers the "SdkDemo" scene: a camera, the SDK front when none exists, and the screen.
void registerSdkDemoScene();
