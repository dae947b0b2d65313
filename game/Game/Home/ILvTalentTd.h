#pragma once
// One row of the tower-defence talent tree (see ILvTalentRow). A row can be bought only once the
// player's reached level is above its required value; its taps go to the open tree window.
#include <string_view>

#include "Game/Home/ILvTalentRow.h"

class ILvTalentTd : public ILvTalentRow {
public:
    static constexpr std::string_view PATH_TEMPLATE = "Item/ILvTalentTd";
    static constexpr GameModeKind MODE = GameModeKind::TowerDefense;

    ILvTalentTd() : ILvTalentRow(MODE) {}
    // Fills the row; `prevOwned`: the left talent of the row above is owned (true for the first row).
    ILvTalentTd* setData(const TalentAsset& asset, bool prevOwned);
    ILvTalentTd* setGroupLine(bool show);

    static void registerTemplate();
    const char* typeName() const override { return "ILvTalentTd"; }

protected:
    void showDetail(const TalentSingle& talent, engine::Vector3 position, bool canPay) override;
};
