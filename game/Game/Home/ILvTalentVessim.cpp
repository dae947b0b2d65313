#include "Game/Home/ILvTalentVessim.h"

#include <string>

#include "Game/Home/PanelTalentDetail.h"
#include "Game/Home/TalentTreeVessim.h"
#include "Helper/TalentHelperVc.h"
#include "Popup/PopupKit.h"
#include "engine/render/Palette.h"

ILvTalentVessim* ILvTalentVessim::setData(const TalentAsset& asset, bool prevOwned) {
    talentAsset = asset;
    const bool tierOpen = PanelTalentDetail::isTierOpen(GameModeKind::VessimCitadel, asset.requireReached);
    const bool leftOwned = prevOwned && TalentHelperVc::isOwned(asset.talentLeft.id);
    ILvTalentSingle* left = itemLeft.get();
    if (left) left->setIcon(asset.talentLeft.icon)->setOwned(leftOwned);
    canPayLeft = prevOwned && !leftOwned && tierOpen;
    if (left) left->setRedNotice(canPayLeft);

    TalentTreeVessim* tree = host.get();
    ILvTalentSingle* right = itemRight.get();
    if (asset.hasRight) {
        const bool rightOwned = leftOwned && TalentHelperVc::isOwned(asset.talentRight.id);
        if (right) {
            right->gameObject()->setActive(true);
            right->setIcon(asset.talentRight.icon)->setOwned(rightOwned);
        }
        canPayRight = leftOwned && !rightOwned && tierOpen;
        if (right) right->setRedNotice(canPayRight);
        if (rightOwned && tree) tree->lastItemOwnedRight = this;
    } else {
        canPayRight = false;
        if (right) right->gameObject()->setActive(false);
    }
    if (leftOwned && tree) tree->lastItemOwnedLeft = this;
    return this;
}

ILvTalentVessim* ILvTalentVessim::setGroupLine(bool show) {
    if (engine::GameObject* line = groupLine.get()) line->setActive(show);
    if (engine::Text* t = textNight.get())
        t->setText(PopupKit::localizedOr("talent_tier_night", "Night {[VALUE]}", {std::to_string(talentAsset.requireReached)}) +
                   " " + PopupKit::localizedOr("talent_tier_unlock", "unlocks"));
    return this;
}

void ILvTalentVessim::onClickLeft() {
    TalentTreeVessim* tree = host.get();
    ILvTalentSingle* left = itemLeft.get();
    if (!tree || !left) return;
    const engine::Vector3 p = left->transform()->position();
    tree->showTalentDetail(talentAsset.talentLeft, {p.x + DETAIL_OFFSET, p.y, p.z}, canPayLeft);
}

void ILvTalentVessim::onClickRight() {
    TalentTreeVessim* tree = host.get();
    ILvTalentSingle* right = itemRight.get();
    if (!tree || !right || !talentAsset.hasRight) return;
    const engine::Vector3 p = right->transform()->position();
    tree->showTalentDetail(talentAsset.talentRight, {p.x - DETAIL_OFFSET, p.y, p.z}, canPayRight);
}

ILvTalentVessim* ILvTalentVessim::build(engine::GameObject* parent) {
    engine::GameObject* root = UiBuild::element("ILvTalentVessim", parent, {WIDTH, HEIGHT});
    auto* row = root->addComponent<ILvTalentVessim>();
    engine::GameObject* line = UiBuild::element("GroupLine", root, {WIDTH, 60}, {0, HEIGHT / 2 - 30});
    engine::GameObject* bar = UiBuild::element("Line", line, {WIDTH - 40, 6}, {0, 0});
    UiBuild::image(bar, "Home/Talent/TierLine", engine::Color::white(), false)->setRaycastTarget(false);
    engine::GameObject* plate = UiBuild::element("Plate", line, {420, 56}, {0, 0});
    UiBuild::image(plate, "Home/Talent/TierPlate")->setRaycastTarget(false);
    row->textNight = PopupKit::text("TextNight", plate, "", {400, 56}, {0, 0}, 34, UiBuild::titleColor(), true);
    row->groupLine = line;
    ILvTalentSingle* left = ILvTalentSingle::build("ItemLeft", root, {170, 170}, {-COLUMN_X, -30});
    ILvTalentSingle* right = ILvTalentSingle::build("ItemRight", root, {170, 170}, {COLUMN_X, -30});
    row->itemLeft = left;
    row->itemRight = right;
    engine::Ref<ILvTalentVessim> ref(row);
    left->button->onClick().add([ref] {
        if (ILvTalentVessim* r = ref.get()) r->onClickLeft();
    });
    right->button->onClick().add([ref] {
        if (ILvTalentVessim* r = ref.get()) r->onClickRight();
    });
    return row;
}
