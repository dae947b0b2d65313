/*
 * Ties the reaper win to the shared result window. registerTemplate binds the common actions and
 * the builder, the builder dresses the root with the winning look, and init credits the rewards
 * before it plays the positive sound.
 */
#include "Game/Night/Windows/PopupReaperWin.h"

#include "Kestrum/Utility/FirstCall.h"
#include "Kestrum/Utility/SoundManager.h"
#include "Popup/PopupKit.h"

void PopupReaperWin::init() {
    showReward();
    if (SoundManager* sound = SoundManager::instance().get()) sound->playResultPositive();
}

namespace {

engine::GameObject* build(engine::GameObject* parent) {
    engine::GameObject* root = nullptr;
    auto* window = PopupKit::windowRoot<PopupReaperWin>(parent, ResultNightTemplates::SIZE, &root);
    ResultNightTemplates::decorate(root, window, {"result_reaper_win_title", "The hunt is over!", true});
    engine::GameObject* icon = UiBuild::element("Icon", root, {260, 260}, {0, 240});
    UiBuild::image(icon, "night-windows/Reaper", engine::Color::white(), false)->setRaycastTarget(false);
    return root;
}

}  // namespace

void PopupReaperWin::registerTemplate() {
    // The guard is keyed by this method, so each result window registers once, independently of
    // the others.
    if (!firstCall<&PopupReaperWin::registerTemplate>()) return;
    ResultNightTemplates::registerCommon();
    PopupKit::registerWindow<PopupReaperWin>(build);
}
