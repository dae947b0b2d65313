/*
 * Moves the first-visit windows along by at most one action per call, judging progress from what
 * is active on screen and not from a stored step. The caller has to keep calling until no window
 * is found.
 */
#include "Autoplay/FirstVisitWindows.h"

#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/ui/InputField.h"

namespace vessim {

bool FirstVisitWindows::answerNickname() {
    engine::GameObject* window = PointerTapper::findActive("PopupNickName");
    if (!window) return false;
    engine::GameObject* fieldGo = PointerTapper::activeChild(window, "InputField");
    auto* field = fieldGo ? fieldGo->getComponent<engine::InputField>() : nullptr;
    // An empty field takes two calls, one to focus it and one to type; a later call finds the text
    // and goes on to save.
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
        // Only the day step, the last one, marks the picker as answered.
        tutorialAnswered_ = true;
    }
    return true;
}

}  // namespace vessim
