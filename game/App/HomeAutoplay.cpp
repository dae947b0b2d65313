// The automated player of the first start and the home screen (`--autoplay home`). It answers the
// windows a new player meets with pointer events on their buttons, as a person would: the intro
// story panel by panel up to its start button (the run ends when the first night loads), and on
// the home screen the nickname window (typing a name) and the lobby tutorial's stage picker; a
// visit of the home screen ends once it has settled on the play page with no window left open.
#include <cstdio>
#include <memory>
#include <string>

#include "App/Autoplay.h"
#include "App/AutoplayPointer.h"
#include "App/GameContent.h"
#include "App/HomeScene.h"
#include "Game/Home/MainUIPanel.h"
#include "Kestrum/Utility/SceneHelper.h"
#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"

namespace vessim {
namespace {

constexpr float kHomeSettleSeconds = 4.f;  // a visit is over when nothing asked for this long
constexpr const char* kNickname = "Nightwatch";

struct PilotReport {
    bool storyShown = false;
    int storyTaps = 0;
    bool nicknameAnswered = false;
    bool tutorialAnswered = false;
    bool enteredNight = false;
    bool settledHome = false;
    int homePage = -1;
};

class HomePilot : public engine::Behaviour {
public:
    std::shared_ptr<PilotReport> report;

    const char* typeName() const override { return "HomePilot"; }

protected:
    void update() override {
        pointer_.update();
        if (pointer_.busy()) return;
        const std::string& scene = engine::SceneManager::activeSceneName();
        if (scene == SceneHelper::SCENE_GAME_NIGHT) {
            report->enteredNight = true;
            return;
        }
        if (answerStory() || answerNickname() || answerTutorial()) {
            quietSince_ = engine::Time::unscaledTime();
            return;
        }
        if (scene != SceneHelper::SCENE_HOME) {
            quietSince_ = engine::Time::unscaledTime();
            return;
        }
        if (engine::Time::unscaledTime() - quietSince_ >= kHomeSettleSeconds) {
            if (MainUIPanel* panel = MainUIPanel::instance()) report->homePage = panel->currentPage();
            report->settledHome = true;
        }
    }

private:
    void tap(const engine::GameObject* go) { pointer_.tap(go); }
    static engine::GameObject* child(engine::GameObject* root, std::string_view path) {
        return PointerTapper::activeChild(root, path);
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

    bool answerNickname() {
        engine::GameObject* window = engine::GameObject::find("PopupNickName");
        if (!window || !window->activeInHierarchy()) return false;
        engine::GameObject* fieldGo = child(window, "InputField");
        auto* field = fieldGo ? fieldGo->getComponent<engine::InputField>() : nullptr;
        if (field && field->text().empty()) {
            if (!field->isFocused()) {
                tap(fieldGo);
                return true;
            }
            engine::Input::feedText(kNickname);
            pointer_.pause(PointerTapper::kGapFrames);
            return true;
        }
        if (engine::GameObject* save = child(window, "ButtonSave")) {
            tap(save);
            report->nicknameAnswered = true;
        }
        return true;
    }

    bool answerTutorial() {
        engine::GameObject* window = engine::GameObject::find("PopupTutorialSelectStage");
        if (!window || !window->activeInHierarchy()) return false;
        if (engine::GameObject* night = child(window, "StepNight/ButtonNight")) tap(night);
        else if (engine::GameObject* day = child(window, "StepDay/ButtonDay")) {
            tap(day);
            report->tutorialAnswered = true;
        }
        return true;
    }

    PointerTapper pointer_;
    float quietSince_ = 0;
    bool startTapped_ = false;
};

class HomeAutoplay : public AutoplayDriver {
public:
    // The run begins as every start does, with the first scene.
    bool start(const AutoplayOptions&) override {
        if (!engine::SceneManager::loadSceneNow(firstSceneName())) {
            std::fprintf(stderr, "vessim: the first scene cannot be loaded\n");
            return false;
        }
        auto* go = engine::GameObject::create("HomePilot");
        engine::dontDestroyOnLoad(go);
        go->addComponent<HomePilot>()->report = report_;
        return true;
    }
    bool finished() const override { return report_->enteredNight || report_->settledHome; }
    std::string resultLine() const override {
        const PilotReport& r = *report_;
        auto flag = [](bool b) { return b ? "true" : "false"; };
        return std::string("{\"mode\":\"home\",\"storyShown\":") + flag(r.storyShown) +
               ",\"storyTaps\":" + std::to_string(r.storyTaps) + ",\"enteredNight\":" + flag(r.enteredNight) +
               ",\"nickname\":" + flag(r.nicknameAnswered) + ",\"tutorial\":" + flag(r.tutorialAnswered) +
               ",\"home\":" + flag(r.settledHome) + ",\"page\":" + std::to_string(r.homePage) + "}";
    }
    int status() const override {
        const PilotReport& r = *report_;
        if (r.enteredNight) return 0;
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
