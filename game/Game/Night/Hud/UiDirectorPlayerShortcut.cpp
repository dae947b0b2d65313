/*
 * Rebuilds the whole survivor list on the night's start event: the old children are cleared, then
 * the survivors in the night's list get their items. start removes the object when there is no
 * night or its mode is neither survival nor reaper.
 */
#include "Game/Night/Hud/UiDirectorPlayerShortcut.h"

#include "Game/Night/Hud/ILvPlayerShortcut.h"
#include "Game/Night/VessimCitadelController.h"
#include "engine/core/Resources.h"

void UiDirectorPlayerShortcut::start() {
    const VessimCitadelController* night = VessimCitadelController::instance();
    if (!night || !(night->isModeSurvival() || night->isModeReaper())) engine::destroy(gameObject());
}

void UiDirectorPlayerShortcut::OnEvent(int32_t event) {
    if (event == VessimCitadelController::EVENT_GAME_START) rebuild();
}

void UiDirectorPlayerShortcut::rebuild() {
    engine::Transform* list = transform();
    // Going backwards keeps the remaining indices valid even if a child leaves the list.
    for (int i = list->childCount() - 1; i >= 0; --i) {
        engine::GameObject* child = list->getChild(i)->gameObject();
        // Out of the layout at once; destroyed at the end of the frame.
        child->setActive(false);
        engine::destroy(child);
    }
    const VessimCitadelController* night = VessimCitadelController::instance();
    if (!night) return;
    for (const engine::Ref<Player>& survivor : night->listPlayer()) {
        if (!survivor) continue;
        engine::GameObject* go = engine::Resources::instantiate(listItemTemplate, gameObject());
        auto* item = go ? go->getComponent<ILvPlayerShortcut>() : nullptr;
        if (!item) continue;
        item->setPlayer(survivor.get());
        // The others keep their order: A, main, B becomes main, A, B.
        if (survivor->isMain()) go->transform()->setAsFirstSibling();
    }
}
