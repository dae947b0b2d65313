/*
 * Builds the window for the tower-defence tree and gives the base class the rows and records it
 * asks for. The registered build function creates the panel and has the window lay out its tree in
 * an inner area; start then builds the rows through newRow and talentAssets. The instance_
 * reference lets the touch zone reach the open window.
 */
#include "Game/Home/Windows/PopupTalentTowerDefense.h"

#include "Helper/PersistenceAsset.h"
#include "Kestrum/Utility/FirstCall.h"
#include "Popup/PopupKit.h"
#include "engine/core/Resources.h"

void PopupTalentTowerDefense::awake() {
    Popup::awake();
    instance_ = this;
}

void PopupTalentTowerDefense::onDestroy() {
    // Cleared only while it still names this window, so the late destroy of an old window does not
    // drop a newer one.
    if (instance_.get() == this) instance_ = {};
    Popup::onDestroy();
}

void PopupTalentTowerDefense::start() { buildRows(); }

ILvTalentTd* PopupTalentTowerDefense::newRow(engine::GameObject* parent) {
    ILvTalentTd::registerTemplate();
    engine::GameObject* go = engine::Resources::instantiate(prefabItem, parent);
    return go ? go->getComponent<ILvTalentTd>() : nullptr;
}

const std::vector<TalentAsset>& PopupTalentTowerDefense::talentAssets() const { return PersistenceAsset::instance().listTalentTd; }

// ---- Template ----

namespace {

constexpr engine::Vector2 kPanel{1000, 1640};

engine::GameObject* build(engine::GameObject* parent) {
    engine::GameObject* root = nullptr;
    auto* window = PopupKit::titledWindow<PopupTalentTowerDefense>(
        parent, kPanel, PopupKit::localizedOr("talent_td_title", "Tower-defence talents"), &root);
    // The 1000 x 1640 panel leaves a 940 x 1420 area for the tree.
    engine::GameObject* area = UiBuild::element("Tree", root, {kPanel.x - 60, kPanel.y - 220}, {0, -70});
    window->layOutTree(area, false)->addComponent<TalentTdTouchZone>();
    window->capByCanvasCamera = true;
    return root;
}

}  // namespace

void PopupTalentTowerDefense::registerTemplate() {
    if (!firstCall<&PopupTalentTowerDefense::registerTemplate>()) return;
    ILvTalentTd::registerTemplate();
    PanelTalentDetail::registerTemplate();
    PopupKit::registerWindow<PopupTalentTowerDefense>(build);
}
