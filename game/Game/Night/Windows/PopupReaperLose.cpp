/*
 * Adds to the shared result window what is special to a lost reaper night: the negative sound, the
 * losing banner and the reaper icon. Rewards, buttons and the way home come from the base class
 * and ResultNightTemplates.
 */
#include "Game/Night/Windows/PopupReaperLose.h"

#include "Kestrum/Utility/FirstCall.h"
#include "Kestrum/Utility/SoundManager.h"
#include "Popup/PopupKit.h"

// Called from the base's awake, so listReward is filled before start hands it to the panel.
void PopupReaperLose::init() {
    showReward();
    if (SoundManager* sound = SoundManager::instance().get()) sound->playResultNegative();
}

namespace {

engine::GameObject* build(engine::GameObject* parent) {
    engine::GameObject* root = nullptr;
    auto* window = PopupKit::windowRoot<PopupReaperLose>(parent, ResultNightTemplates::SIZE, &root);
    ResultNightTemplates::decorate(root, window, {"result_reaper_lose_title", "Your monster fell", false});
    engine::GameObject* icon = UiBuild::element("Icon", root, {260, 260}, {0, 240});
    UiBuild::image(icon, "night-windows/Reaper", engine::Color::white(), false)->setRaycastTarget(false);
    return root;
}

}  // namespace

void PopupReaperLose::registerTemplate() {
    if (!firstCall<&PopupReaperLose::registerTemplate>()) return;
    ResultNightTemplates::registerCommon();
    PopupKit::registerWindow<PopupReaperLose>(build);
}
