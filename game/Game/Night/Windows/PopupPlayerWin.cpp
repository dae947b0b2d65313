/*
 * Shows the win window for two kinds of play, told apart by whether a night controller exists.
 * init makes that test once, keeps the answer in isNightResult_ and either credits the night or
 * strips the window down for a tower-defence win. setWinningReason relies on that answer, so it
 * has to be called after init; before it, a night's title would not be written.
 */
#include "Game/Night/Windows/PopupPlayerWin.h"

#include <string>
#include <string_view>

#include "Game/Night/VessimCitadelController.h"
#include "Helper/AchievementHelper.h"
#include "Helper/LocalizationHelper.h"
#include "Helper/RunEntry.h"
#include "Helper/StageHelper.h"
#include "Kestrum/Utility/FirstCall.h"
#include "Kestrum/Utility/SoundManager.h"
#include "Popup/PopupKit.h"
#include "engine/ui/RectTransform.h"

void PopupPlayerWin::init() {
    showReward();
    const VessimCitadelController* controller = nightController();
    isNightResult_ = controller != nullptr;
    if (controller) {
        AchievementHelper::setAchivementKillReaper(controller->killedBossCount());
        AchievementHelper::setAchivementPassNight(RunEntry::nightMapId);
        // The call takes the map id less one, so a win on map 3 marks index 2; 1.0f stands for the
        // whole stage.
        StageHelper::setStageRetainedPercent(RunEntry::nightMapId - 1, 1.0f);
    } else {
        // A tower-defence win earns the next level and nothing to credit: no empty reward box and no
        // doubling button.
        for (std::string_view part : {std::string_view("CaptionReward"), std::string_view("RewardBack"), BUTTON_DOUBLE})
            if (engine::Transform* t = transform()->find(part)) t->gameObject()->setActive(false);
        // With the doubling button hidden, the confirm button moves to x 0 so that it stands alone
        // in the middle.
        if (engine::Transform* t = transform()->find(BUTTON_CONFIRM))
            if (auto* rect = t->gameObject()->getComponent<engine::RectTransform>()) rect->setAnchoredPositionX(0);
        PopupKit::setText(textWin, PopupKit::localizedOr(TERM_TD_LEVEL, "Level {[VALUE]} cleared!",
                                                         {std::to_string(RunEntry::tdLevel)}));
    }
    if (SoundManager* sound = SoundManager::instance().get()) sound->playResultPositive();
}

void PopupPlayerWin::setWinningReason(WinningReason reason) {
    // The reason is kept before the early return, so winningReason() reports it after a
    // tower-defence win as well.
    winningReason_ = reason;
    if (!isNightResult_) return;  // the tower-defence title names the level
    // Any reason other than DefeatBosses gets the evaded title; a new reason with its own wording
    // needs its own case here.
    PopupKit::setText(textWin, LocalizationHelper::getLocalizedText(reason == WinningReason::DefeatBosses ? TERM_DEFEATED
                                                                                                         : TERM_EVADED));
}

namespace {

engine::GameObject* build(engine::GameObject* parent) {
    engine::GameObject* root = nullptr;
    auto* window = PopupKit::windowRoot<PopupPlayerWin>(parent, ResultNightTemplates::SIZE, &root);
    ResultNightTemplates::decorate(root, window, {"result_win_title", "Victory!", true});
    engine::GameObject* star = UiBuild::element("Star", root, {240, 240}, {0, 290});
    UiBuild::image(star, "UI/Star", engine::Color::white(), false)->setRaycastTarget(false);
    // Built empty: init fills it after a tower-defence win, setWinningReason after a night.
    window->textWin = PopupKit::text("TextWin", root, "", {840, 90}, {0, 110}, 50, UiBuild::textColor(), true);
    return root;
}

}  // namespace

void PopupPlayerWin::registerTemplate() {
    if (!firstCall<&PopupPlayerWin::registerTemplate>()) return;
    ResultNightTemplates::registerCommon();
    PopupKit::registerWindow<PopupPlayerWin>(build);
}
