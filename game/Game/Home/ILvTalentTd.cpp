/*
 * Joins a talent row to the tower-defence tree window, which it looks up through instance() at
 * each use. Without a window the row still fills its icons, but ownership is not reported and taps
 * open nothing. Call setData before setGroupLine, whose words use the asset that fill stores.
 */
#include "Game/Home/ILvTalentTd.h"

#include <string>

#include "Kestrum/Utility/FirstCall.h"
#include "Popup/PopupKit.h"
#include "Game/Home/Windows/PopupTalentTowerDefense.h"
#include "engine/core/Resources.h"

ILvTalentTd* ILvTalentTd::setData(const TalentAsset& asset, bool prevOwned) {
    const Owned owned = fill(asset, prevOwned);
    if (PopupTalentTowerDefense* tree = PopupTalentTowerDefense::instance()) tree->markOwned(this, owned.left, owned.right);
    return this;
}

ILvTalentTd* ILvTalentTd::setGroupLine(bool show) {
    // For a required value of 5 the fallback words give "Level 5 won". The text is set even when
    // the line is hidden.
    showGroupLine(show, PopupKit::localizedOr("talent_tier_td_level", "Level {[VALUE]}", {std::to_string(talentAsset.requireReached)}) +
                            " " + PopupKit::localizedOr("talent_tier_td_won", "won", {""}));
    return this;
}

void ILvTalentTd::showDetail(const TalentSingle& talent, engine::Vector3 position, bool canPay) {
    if (PopupTalentTowerDefense* tree = PopupTalentTowerDefense::instance()) tree->showTalentDetail(talent, position, canPay);
}

namespace {

engine::GameObject* build(engine::GameObject* parent) {
    engine::GameObject* root = UiBuild::element("ILvTalentTd", parent, {ILvTalentTd::WIDTH, ILvTalentTd::HEIGHT});
    // layOut needs the row's game object, so it runs after the component is added.
    root->addComponent<ILvTalentTd>()->layOut();
    return root;
}

}  // namespace

void ILvTalentTd::registerTemplate() {
    if (!firstCall<&ILvTalentTd::registerTemplate>()) return;
    engine::Resources::registerTemplate(std::string(PATH_TEMPLATE), build);
}
