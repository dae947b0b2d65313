/*
 * Supplies the shared tree with citadel rows and records, and builds them at start unless
 * buildRows has already run.
 */
#include "Game/Home/TalentTreeVessim.h"

#include "Game/Home/TalentTreeTouchZone.h"
#include "Helper/PersistenceAsset.h"

void TalentTreeVessim::start() {
    if (!built()) buildRows();
}

ILvTalentVessim* TalentTreeVessim::newRow(engine::GameObject* parent) {
    ILvTalentVessim* row = ILvTalentVessim::build(parent);
    // Set before buildRows fills the row, so setData already finds its host.
    row->host = this;
    return row;
}

const std::vector<TalentAsset>& TalentTreeVessim::talentAssets() const { return PersistenceAsset::instance().listTalentVessim; }

void TalentTreeVessim::layOut(TalentTreeVessim* tree, engine::GameObject* area) {
    tree->layOutTree(area, true)->addComponent<TalentTreeTouchZone>()->host = tree;
}
