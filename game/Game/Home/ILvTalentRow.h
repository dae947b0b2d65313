#pragma once
// One row of a diamond talent tree (the citadel's or the tower defence's): the left talent on the
// main chain, the optional right talent of the side branch, and the tier line above the first row
// of each required value. A left talent can be bought once the row above owns its left one and the
// row's tier is open, a right one once its own left one is owned. The two trees' rows differ in
// their mode (whose store owns the talents, how a tier opens), their tier line's words and the
// tree their taps go to.
#include <string>

#include "Game/Home/ILvTalentSingle.h"
#include "Game/Home/PanelTalentDetail.h"
#include "Records/TalentAsset.h"
#include "Records/TalentSingle.h"
#include "engine/core/Core.h"
#include "engine/ui/Text.h"

class ILvTalentRow : public engine::Behaviour {
public:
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

    void onClickLeft();
    void onClickRight();
    // Makes the row's tier line and icons under its object and wires the icons to the clicks.
    void layOut();

protected:
    explicit ILvTalentRow(GameModeKind mode) : mode_(mode) {}

    struct Owned {
        bool left = false, right = false;
    };
    // Fills the icons, their notices and what can be paid; `prevOwned`: the left talent of the row
    // above is owned (true for the first row).
    Owned fill(const TalentAsset& asset, bool prevOwned);
    void showGroupLine(bool show, const std::string& words);
    // Opens the tree's bubble of a tapped talent.
    virtual void showDetail(const TalentSingle& talent, engine::Vector3 position, bool canPay) = 0;

private:
    GameModeKind mode_;
};
