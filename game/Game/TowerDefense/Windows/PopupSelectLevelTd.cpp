/*
 * Starts a tower-defence run from the level list. A tap passes the damaged-data, repeat and lock
 * checks, then the level goes into the controller's static map id and the session before the scene
 * changes. Rows work out their own lock from their place in the list.
 */
#include "Game/TowerDefense/Windows/PopupSelectLevelTd.h"

#include "Game/TowerDefense/TdController.h"
#include "Helper/TdLevelHelper.h"
#include "Helper/DamagedDataGate.h"
#include "Kestrum/Utility/FirstCall.h"
#include "Kestrum/Utility/SceneHelper.h"
#include "Kestrum/Utility/SessionRecorder.h"
#include "Popup/PopupKit.h"

void PopupSelectLevelTd::onClickLevel(int32_t level) {
    if (refusedForDamagedData("a tower-defence level")) return;  // before the level is recorded
    if (starting_ || TdLevelHelper::isLocked(level)) return;
    // Raised only after the checks, so a refused tap leaves the list usable.
    starting_ = true;
    TdController::gameplayMapId = level;
    if (SessionRecorder* session = SessionRecorder::instance().get()) {
        session->setLastGameMode(GameplayType::TowerDefense);
        session->setLastPlayLevel(level);
    }
    Close();
    SceneHelper::performSceneTransition(SceneHelper::SCENE_TOWER_DEFENSE, FADE_IN, STAY, FADE_OUT);
}

// Rows count from 0 and levels from 1, so the first row, sibling index 0, asks about level 1. The
// rows must therefore stay in level order under their parent.
void ILvSelectLevelTd::start() {
    if (engine::GameObject* lock = iconLock.get())
        lock->setActive(TdLevelHelper::isLocked(static_cast<int32_t>(transform()->getSiblingIndex()) + 1));
}

namespace {

constexpr engine::Vector2 kPanel{900, 1500};

engine::GameObject* build(engine::GameObject* parent) {
    engine::GameObject* root = nullptr;
    auto* window = PopupKit::titledWindow<PopupSelectLevelTd>(parent, kPanel, PopupKit::localizedOr("td_select_level_title", "Tower defence"), &root);
    LevelListTemplate::fill(root, window, [](engine::GameObject* item, engine::GameObject* lock) {
        item->addComponent<ILvSelectLevelTd>()->iconLock = lock;
    });
    return root;
}

}  // namespace

void PopupSelectLevelTd::registerTemplate() {
    if (!firstCall<&PopupSelectLevelTd::registerTemplate>()) return;
    PopupSelectLevel::registerTemplate();  // the level action both lists share
    PopupKit::registerWindow<PopupSelectLevelTd>(build);
}
