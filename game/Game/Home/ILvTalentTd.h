#pragma once
// One row of the tower-defence talent tree: the left talent on the main chain, the optional right
// talent of the side branch, and the tier line above the first row of each required level. A row
// can be bought only once the player's reached level is above its required value.
#include "Game/Home/ILvTalentSingle.h"
#include "Game/TalentAsset.h"
#include "engine/core/Core.h"
#include "engine/ui/Text.h"

class ILvTalentTd : public engine::Behaviour {
public:
    static constexpr std::string_view PATH_TEMPLATE = "Item/ILvTalentTd";
    // How far the detail bubble sits beside the tapped icon, in world units.
    static constexpr float DETAIL_OFFSET = 0.3f;
    static constexpr float WIDTH = 900;
    static constexpr float HEIGHT = 270;
    static constexpr float COLUMN_X = 250;

    engine::Ref<ILvTalentSingle> itemLeft;
    engine::Ref<ILvTalentSingle> itemRight;
    engine::Ref<engine::GameObject> groupLine;
    engine::Ref<engine::Text> textNight;
    TalentAsset talentAsset;
    bool canPayLeft = false;
    bool canPayRight = false;

    // Fills the row; `prevOwned`: the left talent of the row above is owned (true for the first row).
    ILvTalentTd* setData(const TalentAsset& asset, bool prevOwned);
    ILvTalentTd* setGroupLine(bool show);
    void onClickLeft();
    void onClickRight();

    static void registerTemplate();
    const char* typeName() const override { return "ILvTalentTd"; }
};
