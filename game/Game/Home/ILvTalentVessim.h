#pragma once
// One row of the citadel talent tree (see ILvTalentRow). A row can be bought from its required
// night on; its taps go to the tree that built it.
#include "Game/Home/ILvTalentRow.h"

class TalentTreeVessim;

class ILvTalentVessim : public ILvTalentRow {
public:
    static constexpr GameModeKind MODE = GameModeKind::VessimCitadel;

    engine::Ref<TalentTreeVessim> host;

    ILvTalentVessim() : ILvTalentRow(MODE) {}
    // Fills the row; `prevOwned`: the left talent of the row above is owned (true for the first row).
    ILvTalentVessim* setData(const TalentAsset& asset, bool prevOwned);
    ILvTalentVessim* setGroupLine(bool show);

    // A row under `parent` with its icons wired.
    static ILvTalentVessim* build(engine::GameObject* parent);
    const char* typeName() const override { return "ILvTalentVessim"; }

protected:
    void showDetail(const TalentSingle& talent, engine::Vector3 position, bool canPay) override;
};
