/*
 * Turns the time a lost night lasted into minutes, seconds and a percentage, and shows it with the
 * reward and the defeat sound. init asks the night controller for the mode, picks survivalTime or
 * endlessTime by it, and passes the result through formatTime into the text. These three helpers
 * are static and work from their arguments alone, so they can be checked without a window. The
 * wave group is built hidden and init switches it by mode.
 */
#include "Game/Night/Windows/PopupPlayerLose.h"

#include <algorithm>
#include <cmath>

#include "Game/Night/VessimCitadelController.h"
#include "Helper/AchievementHelper.h"
#include "Kestrum/Utility/FirstCall.h"
#include "Kestrum/Utility/SoundManager.h"
#include "Popup/PopupKit.h"

// Example: 125 s of a 600 s night give 2 min 5 s; the share 0.208 less 0.01 is 0.198, which is cut
// to 19%.
PopupPlayerLose::TimeSurvived PopupPlayerLose::survivalTime(float elapsed, float duration) {
    const float e = std::max(elapsed, 0.f);
    TimeSurvived t;
    t.minutes = static_cast<int32_t>(e / 60.f);
    t.seconds = static_cast<int32_t>(std::fmod(e, 60.f));
    // Without a length the share cannot be reckoned: the least share shows.
    const float share = duration > 0.f ? e / duration : 0.f;
    // One point is taken off before the cut, so a loss right at the end shows 99% and not 100%.
    // The lower bound keeps the figure at 1% or more.
    t.percent = static_cast<int32_t>(std::max(share - 0.01f, 0.01f) * 100.f);
    return t;
}

PopupPlayerLose::TimeSurvived PopupPlayerLose::endlessTime(float elapsed) {
    // The fraction is dropped first, so time and share rest on the same whole seconds: 450.7 s
    // become 450, that is 7 min 30 s and 50% of 900 s.
    const int32_t s = static_cast<int32_t>(std::max(elapsed, 0.f));
    TimeSurvived t;
    t.minutes = s / 60;
    t.seconds = s % 60;
    const float share = static_cast<float>(s) / ENDLESS_SHARE_SECONDS;
    // Under 9 s the figure is 1%, and it is held at 99% however long the night ran: 1200 s still
    // show 99%.
    t.percent = share < 0.01f ? 1 : static_cast<int32_t>(std::min(share, 0.99f) * 100.f);
    return t;
}

std::string PopupPlayerLose::formatTime(const TimeSurvived& time) {
    // The placeholders are filled by position: minutes, seconds, percent. Translations may reorder
    // them but must keep their numbers.
    return PopupKit::localizedOr(TERM_TIME, "You held out {[VALUE]} min {[VALUE2]} s: {[VALUE3]}% of the night",
                                 {std::to_string(time.minutes), std::to_string(time.seconds), std::to_string(time.percent)});
}

void PopupPlayerLose::init() {
    showReward();
    const VessimCitadelController* controller = nightController();
    // Without a controller the time text stays empty and the wave group hidden, while the reward
    // and the sound still come.
    if (controller) {
        AchievementHelper::setAchivementKillReaper(controller->killedBossCount());
        const float elapsed = controller->elapsedTime();
        const bool endless = controller->isModeEndless() || controller->isModeChristmas();
        if (endless) {
            PopupKit::setText(textEndlessWave, std::to_string(controller->bossWaveIndex()));
            PopupKit::setText(textTime, formatTime(endlessTime(elapsed)));
        } else {
            const auto& stage = controller->survivalAsset();
            // A missing stage record passes a length of 0, which survivalTime turns into 1%
            // instead of dividing by it.
            PopupKit::setText(textTime, formatTime(survivalTime(elapsed, stage ? static_cast<float>(stage->duration) : 0.f)));
        }
        if (engine::GameObject* group = groupEndlessWave.get()) group->setActive(endless);
    }
    if (SoundManager* sound = SoundManager::instance().get()) sound->playResultNegative();
}

namespace {

engine::GameObject* build(engine::GameObject* parent) {
    engine::GameObject* root = nullptr;
    auto* window = PopupKit::windowRoot<PopupPlayerLose>(parent, ResultNightTemplates::SIZE, &root);
    ResultNightTemplates::decorate(root, window, {"result_lose_title", "Defeated", false});
    engine::GameObject* skull = UiBuild::element("Icon", root, {200, 200}, {0, 300});
    UiBuild::image(skull, "night-windows/Fallen", engine::Color::white(), false)->setRaycastTarget(false);
    window->textTime = PopupKit::text("TextTime", root, "", {860, 90}, {0, 150}, 42, UiBuild::textColor(), true);
    engine::GameObject* wave = UiBuild::element("GroupEndlessWave", root, {600, 70}, {0, 60});
    PopupKit::text("Caption", wave, PopupKit::localizedOr("result_wave", "Wave"), {300, 70}, {-110, 0}, 40,
                   UiBuild::textDimColor(), true);
    window->textEndlessWave = PopupKit::text("TextEndlessWave", wave, "", {200, 70}, {130, 0}, 46, UiBuild::titleColor(), true);
    wave->setActive(false);
    window->groupEndlessWave = wave;
    return root;
}

}  // namespace

void PopupPlayerLose::registerTemplate() {
    if (!firstCall<&PopupPlayerLose::registerTemplate>()) return;
    ResultNightTemplates::registerCommon();
    PopupKit::registerWindow<PopupPlayerLose>(build);
}
