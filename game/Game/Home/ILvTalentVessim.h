#pragma once
// One row of the citadel talent tree: the left talent on the main chain, the optional right talent
// of the side branch, and the tier line above the first row of each required night. The row
// reports taps to the tree that built it.
#include "Game/Home/ILvTalentSingle.h"
#include "Game/TalentAsset.h"
#include "engine/core/Core.h"
#include "engine/ui/Text.h"

class TalentTreeVessim;

class ILvTalentVessim : public engine::Behaviour {
public:
    // How far the detail bubble sits beside the tapped icon, in world units.
    static constexpr float DETAIL_OFFSET = 0.3f;

    engine::Ref<ILvTalentSingle> itemLeft;
    engine::Ref<ILvTalentSingle> itemRight;
    engine::Ref<engine::GameObject> groupLine;
    engine::Ref<engine::Text> textNight;
    TalentAsset talentAsset;
    bool canPayLeft = false;
    bool canPayRight = false;
    engine::Ref<TalentTreeVessim> host;

    // Fills the row; `prevOwned`: the left talent of the row above is owned (true for the first row).
    ILvTalentVessim* setData(const TalentAsset& asset, bool prevOwned);
    ILvTalentVessim* setGroupLine(bool show);
    void onClickLeft();
    void onClickRight();

    // A row under `parent` with its icons wired.
    static ILvTalentVessim* build(engine::GameObject* parent);
    static constexpr float WIDTH = 900;
    static constexpr float HEIGHT = 270;
    static constexpr float COLUMN_X = 250;
    const char* typeName() const override { return "ILvTalentVessim"; }
};
