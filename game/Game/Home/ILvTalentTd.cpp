#include "Game/Home/ILvTalentTd.h"

#include <string>

#include "Game/Home/PanelTalentDetail.h"
#include "Helper/TalentHelperTd.h"
#include "Popup/PopupKit.h"
#include "Popup/PopupTalentTowerDefense.h"
#include "engine/core/Resources.h"

ILvTalentTd* ILvTalentTd::setData(const TalentAsset& asset, bool prevOwned) {
    talentAsset = asset;
    PopupTalentTowerDefense* tree = PopupTalentTowerDefense::instance();
    const bool tierOpen = PanelTalentDetail::isTierOpen(GameModeKind::TowerDefense, asset.requireReached);
    const bool leftOwned = prevOwned && TalentHelperTd::isOwned(asset.talentLeft.id);
    ILvTalentSingle* left = itemLeft.get();
    if (left) left->setIcon(asset.talentLeft.icon)->setOwned(leftOwned);
    canPayLeft = prevOwned && !leftOwned && tierOpen;
    if (left) left->setRedNotice(canPayLeft);

    ILvTalentSingle* right = itemRight.get();
    if (asset.hasRight) {
        const bool rightOwned = leftOwned && TalentHelperTd::isOwned(asset.talentRight.id);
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

ILvTalentTd* ILvTalentTd::setGroupLine(bool show) {
    if (engine::GameObject* line = groupLine.get()) line->setActive(show);
    if (engine::Text* t = textNight.get())
        t->setText(PopupKit::localizedOr("talent_tier_td_level", "Level {[VALUE]}", {std::to_string(talentAsset.requireReached)}) +
                   " " + PopupKit::localizedOr("talent_tier_td_won", "won", {""}));
    return this;
}

void ILvTalentTd::onClickLeft() {
    PopupTalentTowerDefense* tree = PopupTalentTowerDefense::instance();
    ILvTalentSingle* left = itemLeft.get();
    if (!tree || !left) return;
    const engine::Vector3 p = left->transform()->position();
    tree->showTalentDetail(talentAsset.talentLeft, {p.x + DETAIL_OFFSET, p.y, p.z}, canPayLeft);
}

void ILvTalentTd::onClickRight() {
    PopupTalentTowerDefense* tree = PopupTalentTowerDefense::instance();
    ILvTalentSingle* right = itemRight.get();
    if (!tree || !right || !talentAsset.hasRight) return;
    const engine::Vector3 p = right->transform()->position();
    tree->showTalentDetail(talentAsset.talentRight, {p.x - DETAIL_OFFSET, p.y, p.z}, canPayRight);
}

namespace {

engine::GameObject* build(engine::GameObject* parent) {
    using R = ILvTalentTd;
    engine::GameObject* root = UiBuild::element("ILvTalentTd", parent, {R::WIDTH, R::HEIGHT});
    auto* row = root->addComponent<ILvTalentTd>();
    engine::GameObject* line = UiBuild::element("GroupLine", root, {R::WIDTH, 60}, {0, R::HEIGHT / 2 - 30});
    engine::GameObject* bar = UiBuild::element("Line", line, {R::WIDTH - 40, 6}, {0, 0});
    UiBuild::image(bar, "Home/Talent/TierLine", engine::Color::white(), false)->setRaycastTarget(false);
    engine::GameObject* plate = UiBuild::element("Plate", line, {420, 56}, {0, 0});
    UiBuild::image(plate, "Home/Talent/TierPlate")->setRaycastTarget(false);
    row->textNight = PopupKit::text("TextNight", plate, "", {400, 56}, {0, 0}, 34, UiBuild::titleColor(), true);
    row->groupLine = line;
    row->itemLeft = ILvTalentSingle::build("ItemLeft", root, {170, 170}, {-R::COLUMN_X, -30});
    row->itemRight = ILvTalentSingle::build("ItemRight", root, {170, 170}, {R::COLUMN_X, -30});
    engine::Ref<ILvTalentTd> ref(row);
    row->itemLeft->button->onClick().add([ref] {
        if (ILvTalentTd* r = ref.get()) r->onClickLeft();
    });
    row->itemRight->button->onClick().add([ref] {
        if (ILvTalentTd* r = ref.get()) r->onClickRight();
    });
    return root;
}

}  // namespace

void ILvTalentTd::registerTemplate() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::Resources::registerTemplate(std::string(PATH_TEMPLATE), build);
}
