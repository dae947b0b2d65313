// The automated player of the first start and the home screen (`--autoplay home`). It answers the
// windows a new player meets with pointer events on their buttons, as a person would: the intro
// story panel by panel up to its start button, which enters the first night; that night is played
// by the survival-night player (its policy, its checks, the result's confirm) back to the home
// screen; there the nickname window (typing a name) and the lobby tutorial's stage picker are
// answered, and the visit ends once it has settled on the play page with no window left open. A
// time cap (--seconds) too short for the night ends the run at the night's start instead: the
// player is not home, so that run fails and says why.
#include "Autoplay/HomeAutoplay.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "App/GameContent.h"
#include "Autoplay/FirstVisitWindows.h"
#include "Autoplay/NightAutoplay.h"
#include "Autoplay/ReportDriver.h"
#include "Autoplay/ReportingPilot.h"
#include "Autoplay/RunReport.h"
#include "Game/Home/MainUIPanel.h"
#include "Game/Night/VessimCitadelController.h"
#include "Helper/StageHelper.h"
#include "Kestrum/Utility/SceneHelper.h"
#include "engine/core/Core.h"

namespace vessim {
namespace {

constexpr float kHomeSettleSeconds = 4.f;  // a visit is over when nothing asked for this long
constexpr float kHomeVisitSeconds = 30.f;  // what a visit after the night may take at most

// The home run writes no events into its trace; its `broken` holds the first night's failed checks.
struct PilotReport : RunReport {
    bool storyShown = false;
    int storyTaps = 0;
    bool nicknameAnswered = false;
    bool tutorialAnswered = false;
    bool enteredNight = false;
    // The run's time cap cannot hold the first night: the run ends at the night's start, short of
    // home, and `nightNeeds` is the game time the night and the visit after it would have taken.
    bool nightLeft = false;
    float nightNeeds = 0;
    std::string night = "None";  // the first night's result, once it was played
    bool nightOk = false;        // one result, confirmed, home reached, every check held
    int32_t nightTutorialTaps = 0;  // the first night's overlay, tapped through
    bool settledHome = false;
    int homePage = -1;
    std::optional<float> capSeconds;
    int32_t aiLevel = 1;

    bool nightDone() const { return night != "None" || !broken.empty(); }
};

class HomePilot : public ReportingPilot<PilotReport, "HomePilot"> {
protected:
    // The home player's run is the first start itself, with no way in before it, so this pilot
    // plays its own frame.
    void play() override {
        if (night_) {
            if (!night_->done()) return;  // the night player has the run until home is up
            takeNightOutcome();
        }
        if (pointer.busy()) return;
        const std::string& scene = engine::SceneManager::activeSceneName();
        if (scene == SceneHelper::SCENE_GAME_NIGHT) {
            report->enteredNight = true;
            if (!report->nightDone() && !report->nightLeft) playNight();
            return;
        }
        if (answerStory() || answerFirstVisit()) {
            quietSince_ = engine::Time::time();
            return;
        }
        // Quiet is measured in game time: an advertisement over the lobby stops it, and the
        // windows of a visit wait for it.
        if (scene != SceneHelper::SCENE_HOME) {
            quietSince_ = engine::Time::time();
            return;
        }
        if (engine::Time::time() - quietSince_ >= kHomeSettleSeconds) {
            if (MainUIPanel* panel = MainUIPanel::instance()) report->homePage = panel->currentPage();
            report->settledHome = true;
        }
    }

private:
    void tap(const engine::GameObject* go) { pointer.tap(go); }
    static engine::GameObject* child(engine::GameObject* root, std::string_view path) {
        return PointerTapper::activeChild(root, path);
    }

    // The story's start has entered the first night: the survival-night player plays it to its
    // result and home, unless the run's cap leaves it no time for that.
    void playNight() {
        VessimCitadelController* night = VessimCitadelController::instance();
        if (!night) return;
        const std::optional<float>& cap = report->capSeconds;
        const float needed = NightPlay::secondsToPlay(*night) + kHomeVisitSeconds;
        if (cap && *cap - engine::Time::unscaledTime() < needed) {
            report->nightLeft = true;
            report->nightNeeds = needed;
            return;
        }
        night_ = std::make_unique<NightPlay>(gameObject(), RunEntry::nightMapId, report->aiLevel);
    }

    void takeNightOutcome() {
        PilotReport& r = *report;
        r.night = night_->result();
        r.nightOk = night_->ok();
        r.broken = night_->broken();
        r.nightTutorialTaps = night_->tutorialTaps();
        if (r.night == "None" && r.broken.empty()) r.broken.push_back("the night ended without a result");
        night_.reset();
        quietSince_ = engine::Time::time();
    }

    bool answerStory() {
        engine::GameObject* story = engine::GameObject::find("PopupStory");
        if (!story || !story->activeInHierarchy()) return false;
        report->storyShown = true;
        if (startTapped_) return true;  // the window is closing into the night
        if (engine::GameObject* start = child(story, "ButtonStart")) {
            tap(start);
            ++report->storyTaps;
            startTapped_ = true;
            return true;
        }
        for (int i = 1; i <= 16; ++i) {
            engine::GameObject* panel = child(story, "UiStory" + std::to_string(i));
            if (!panel) continue;
            if (engine::GameObject* next = child(panel, "ButtonNext")) {
                tap(next);
                ++report->storyTaps;
                return true;
            }
        }
        return true;  // the text is still typing itself in, or a picture is moving
    }

    bool answerFirstVisit() {
        const bool open = firstVisit_.answer();
        report->nicknameAnswered = firstVisit_.nicknameAnswered();
        report->tutorialAnswered = firstVisit_.tutorialAnswered();
        return open;
    }

    FirstVisitWindows firstVisit_{pointer};
    std::unique_ptr<NightPlay> night_;
    float quietSince_ = 0;
    bool startTapped_ = false;
};

class HomeAutoplay : public ReportDriver<PilotReport> {
public:
    // The run begins as every start does, with the first scene.
    bool start(const AutoplayOptions& options) override {
        report_->capSeconds = options.seconds;
        report_->aiLevel = options.aiLevel;
        if (!engine::SceneManager::loadSceneNow(firstSceneName())) {
            std::fprintf(stderr, "vessim: the first scene cannot be loaded\n");
            return false;
        }
        return placePilot<HomePilot>("HomePilot", options, report_) != nullptr;
    }
    bool finished() const override {
        const PilotReport& r = *report_;
        return r.nightLeft || r.settledHome || (r.nightDone() && !r.nightOk);
    }
    std::string resultLine() const override {
        const PilotReport& r = *report_;
        nlohmann::ordered_json j = {{"mode", "home"},
                                    {"storyShown", r.storyShown},
                                    {"storyTaps", r.storyTaps},
                                    {"enteredNight", r.enteredNight},
                                    {"night", r.night},
                                    {"nightTutorialTaps", r.nightTutorialTaps},
                                    {"reachedStage", StageHelper::reachedNightNumber()},
                                    {"nickname", r.nicknameAnswered},
                                    {"tutorial", r.tutorialAnswered},
                                    {"home", r.settledHome},
                                    {"page", r.homePage}};
        if (!r.broken.empty()) j["nightBroken"] = r.broken;
        // The first night's failed checks, or what kept the visit from the play page.
        std::vector<std::string> why = r.broken;
        if (r.nightLeft)
            why.push_back("not home: the run's time cap of " + std::to_string(static_cast<int>(*r.capSeconds)) +
                          " s leaves less than the " + std::to_string(static_cast<int>(r.nightNeeds)) +
                          " s the first night and the visit after it take; play the first start without --seconds");
        if (why.empty() && r.settledHome && r.homePage != MainUIPanel::PAGE_WORLD_INDEX)
            why.push_back("home settled on page " + std::to_string(r.homePage) + ", not the play page");
        return RunReport::resultLine(std::move(j), std::move(why), finished(), status() == 0, "not home", "not home: ");
    }
    int status() const override {
        const PilotReport& r = *report_;
        if (r.nightLeft) return 1;
        if (r.nightDone() && !r.nightOk) return 1;
        return r.settledHome && r.homePage == MainUIPanel::PAGE_WORLD_INDEX ? 0 : 1;
    }

};

}  // namespace

std::unique_ptr<AutoplayDriver> makeHomeAutoplay() { return std::make_unique<HomeAutoplay>(); }

}  // namespace vessim
