/*
 * Joins a talent row to the citadel tree held in host. build leaves host empty, so the caller must
 * set it before setData, or the ownership marks never reach the tree.
 */
#include "Game/Home/ILvTalentVessim.h"

#include <string>

#include "Game/Home/TalentTreeVessim.h"
#include "Popup/PopupKit.h"

ILvTalentVessim* ILvTalentVessim::setData(const TalentAsset& asset, bool prevOwned) {
    const Owned owned = fill(asset, prevOwned);
    if (TalentTreeVessim* tree = host.get()) tree->markOwned(this, owned.left, owned.right);
    return this;
}

ILvTalentVessim* ILvTalentVessim::setGroupLine(bool show) {
    // Reads talentAsset, so setData has to come first; a required value of 3 gives "Night 3
    // unlocks" in the fallback words.
    showGroupLine(show, PopupKit::localizedOr("talent_tier_night", "Night {[VALUE]}", {std::to_string(talentAsset.requireReached)}) +
                            " " + PopupKit::localizedOr("talent_tier_unlock", "unlocks"));
    return this;
}

void ILvTalentVessim::showDetail(const TalentSingle& talent, engine::Vector3 position, bool canPay) {
    if (TalentTreeVessim* tree = host.get()) tree->showTalentDetail(talent, position, canPay);
}

ILvTalentVessim* ILvTalentVessim::build(engine::GameObject* parent) {
    auto* row = UiBuild::element("ILvTalentVessim", parent, {WIDTH, HEIGHT})->addComponent<ILvTalentVessim>();
    row->layOut();
    return row;
}
