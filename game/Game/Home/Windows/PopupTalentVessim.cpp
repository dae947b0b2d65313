/*
 * Builds the citadel window around a TalentTreeVessim, which is a component of its own in an inner
 * area and not a base of the window. The build function creates the tree and then stores it in the
 * window's tree field for later access.
 */
#include "Game/Home/Windows/PopupTalentVessim.h"

#include "Kestrum/Utility/FirstCall.h"
#include "Popup/PopupKit.h"

namespace {

constexpr engine::Vector2 kPanel{1000, 1640};

engine::GameObject* build(engine::GameObject* parent) {
    engine::GameObject* root = nullptr;
    auto* window = PopupKit::titledWindow<PopupTalentVessim>(parent, kPanel, PopupKit::localizedOr("talent_vessim_title", "Citadel talents"), &root);
    engine::GameObject* area = UiBuild::element("Tree", root, {kPanel.x - 60, kPanel.y - 220}, {0, -70});
    TalentTreeVessim* tree = TalentTreeVessim::buildInto<TalentTreeVessim>(area);
    tree->capByCanvasCamera = true;
    window->tree = tree;
    return root;
}

}  // namespace

void PopupTalentVessim::registerTemplate() {
    if (!firstCall<&PopupTalentVessim::registerTemplate>()) return;
    PopupKit::registerWindow<PopupTalentVessim>(build);
}
