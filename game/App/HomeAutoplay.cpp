// The automated player of the first start and the home screen (`--autoplay home`). It answers the
// windows a new player meets with pointer events on their buttons, as a person would: the intro
// story panel by panel up to its start button, which enters the first night; that night is played
// by the survival-night player (its policy, its checks, the result's confirm) back to the home
// screen; there the nickname window (typing a name) and the lobby tutorial's stage picker are
// answered, and the visit ends once it has settled on the play page with no window left open. A
// time cap (--seconds) too short for the night ends the run at the night's start instead: the
// player is not home, so that run fails and says why.
#include "App/HomeAutoplay.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "App/Autoplay.h"
#include "App/AutoplayExitReason.h"
#include "App/GameContent.h"
#include "App/HomeScene.h"
#include "App/NightAutoplay.h"
#include "Game/Home/MainUIPanel.h"
#include "Game/Night/VessimCitadelController.h"
#include "Helper/StageHelper.h"
#include "Kestrum/Utility/SceneHelper.h"
#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/ui/InputField.h"

namespace vessim {
namespace {

constexpr float kHomeSettleSeconds = 4.f;  // a visit is over when nothing asked for this long
constexpr float kHomeVisitSeconds = 30.f;  // what a visit after the night may take at most

struct PilotReport {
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
    std::vector<std::string> nightBroken;
    int32_t nightTutorialTaps = 0;  // the first night's overlay, tapped through
    bool settledHome = false;
    int homePage = -1;
    std::optional<float> capSeconds;
    int32_t aiLevel = 1;

    bool nightDone() const { return night != "None" || !nightBroken.empty(); }
};

class HomePilot : public engine::Behaviour {
public:
    std::shared_ptr<PilotReport> report;

    const char* typeName() const override { return "HomePilot"; }

protected:
    void update() override {
        pointer_.update();
        if (night_) {
            if (!night_->done()) return;  // the night player has the run until home is up
            takeNightOutcome();
        }
        if (pointer_.busy()) return;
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
    void tap(const engine::GameObject* go) { pointer_.tap(go); }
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
        night_ = std::make_unique<NightPlay>(gameObject(), VessimCitadelController::gameplayMapId, report->aiLevel);
    }

    void takeNightOutcome() {
        PilotReport& r = *report;
        r.night = night_->result();
        r.nightOk = night_->ok();
        r.nightBroken = night_->broken();
        r.nightTutorialTaps = night_->tutorialTaps();
        if (r.night == "None" && r.nightBroken.empty()) r.nightBroken.push_back("the night ended without a result");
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

    PointerTapper pointer_;
    FirstVisitWindows firstVisit_{pointer_};
    std::unique_ptr<NightPlay> night_;
    float quietSince_ = 0;
    bool startTapped_ = false;
};

}  // namespace

bool FirstVisitWindows::answerNickname() {
    engine::GameObject* window = PointerTapper::findActive("PopupNickName");
    if (!window) return false;
    engine::GameObject* fieldGo = PointerTapper::activeChild(window, "InputField");
    auto* field = fieldGo ? fieldGo->getComponent<engine::InputField>() : nullptr;
    if (field && field->text().empty()) {
        if (!field->isFocused()) {
            pointer_.tap(fieldGo);
            return true;
        }
        engine::Input::feedText(NICKNAME);
        pointer_.pause(PointerTapper::kGapFrames);
        return true;
    }
    if (engine::GameObject* save = PointerTapper::activeChild(window, "ButtonSave")) {
        pointer_.tap(save);
        nicknameAnswered_ = true;
    }
    return true;
}

bool FirstVisitWindows::answerTutorial() {
    engine::GameObject* window = PointerTapper::findActive("PopupTutorialSelectStage");
    if (!window) return false;
    if (engine::GameObject* night = PointerTapper::activeChild(window, "StepNight/ButtonNight")) {
        pointer_.tap(night);
    } else if (engine::GameObject* day = PointerTapper::activeChild(window, "StepDay/ButtonDay")) {
        pointer_.tap(day);
        tutorialAnswered_ = true;
    }
    return true;
}

namespace {

class HomeAutoplay : public AutoplayDriver {
public:
    // The run begins as every start does, with the first scene.
    bool start(const AutoplayOptions& options) override {
        report_->capSeconds = options.seconds;
        report_->aiLevel = options.aiLevel;
        if (!engine::SceneManager::loadSceneNow(firstSceneName())) {
            std::fprintf(stderr, "vessim: the first scene cannot be loaded\n");
            return false;
        }
        auto* go = engine::GameObject::create("HomePilot");
        engine::dontDestroyOnLoad(go);
        go->addComponent<HomePilot>()->report = report_;
        return true;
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
        if (!r.nightBroken.empty()) j["nightBroken"] = r.nightBroken;
        // The first night's failed checks, or what kept the visit from the play page.
        std::vector<std::string> why = r.nightBroken;
        if (r.nightLeft)
            why.push_back("not home: the run's time cap of " + std::to_string(static_cast<int>(*r.capSeconds)) +
                          " s leaves less than the " + std::to_string(static_cast<int>(r.nightNeeds)) +
                          " s the first night and the visit after it take; play the first start without --seconds");
        if (why.empty() && r.settledHome)
            why.push_back("home settled on page " + std::to_string(r.homePage) + ", not the play page");
        const std::vector<std::string> broken = brokenForExit(why, finished(), status() == 0, "not home", "not home: ");
        if (!finished() || status() != 0) j["broken"] = broken;
        return j.dump();
    }
    int status() const override {
        const PilotReport& r = *report_;
        if (r.nightLeft) return 1;
        if (r.nightDone() && !r.nightOk) return 1;
        return r.settledHome && r.homePage == MainUIPanel::PAGE_WORLD_INDEX ? 0 : 1;
    }

private:
    std::shared_ptr<PilotReport> report_ = std::make_shared<PilotReport>();
};

}  // namespace

void registerHomeAutoplay() {
    registerAutoplay("home", [] { return std::make_unique<HomeAutoplay>(); });
}

}  // namespace vessim
