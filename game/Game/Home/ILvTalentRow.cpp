/*
 * Works out, for one talent row, what is owned and what can be paid, and shows it on two icons.
 * layOut must run first, as it makes the icons and wires their clicks; fill then stores the asset
 * and the two pay flags, which the click handlers later pass to the subclass's showDetail. The
 * subclasses add the tier line's words and tell their tree what fill returned.
 */
#include "Game/Home/ILvTalentRow.h"

#include "Popup/PopupKit.h"

namespace {
// The player's words for a talent: its authored name term in the current language.
std::string talentName(const TalentSingle& talent) {
    // An empty result makes setIcon build the label from the picture's name instead.
    return talent.description.empty() ? std::string() : PopupKit::localizedOr(talent.description, "");
}
}  // namespace

ILvTalentRow::Owned ILvTalentRow::fill(const TalentAsset& asset, bool prevOwned) {
    talentAsset = asset;
    const bool tierOpen = PanelTalentDetail::isTierOpen(mode_, asset.requireReached);
    Owned owned;
    // Ownership is chained: a talent counts as owned here only if the one before it does, whatever
    // the store says. The tier plays no part in this, only in payment.
    owned.left = prevOwned && PanelTalentDetail::isOwnedIn(mode_, asset.talentLeft.id);
    ILvTalentSingle* left = itemLeft.get();
    if (left) left->setIcon(asset.talentLeft.icon, talentName(asset.talentLeft))->setOwned(owned.left);
    // With the tier open and the row above owned, an unowned left talent is payable and the right
    // one is not; once the left is owned, the right becomes payable.
    canPayLeft = prevOwned && !owned.left && tierOpen;
    if (left) left->setRedNotice(canPayLeft);

    ILvTalentSingle* right = itemRight.get();
    if (asset.hasRight) {
        owned.right = owned.left && PanelTalentDetail::isOwnedIn(mode_, asset.talentRight.id);
        if (right) {
            right->gameObject()->setActive(true);
            right->setIcon(asset.talentRight.icon, talentName(asset.talentRight))->setOwned(owned.right);
        }
        canPayRight = owned.left && !owned.right && tierOpen;
        if (right) right->setRedNotice(canPayRight);
    } else {
        // Cleared so that a row filled again with an asset without a right talent keeps no old
        // flag.
        canPayRight = false;
        if (right) right->gameObject()->setActive(false);
    }
    return owned;
}

void ILvTalentRow::showGroupLine(bool show, const std::string& words) {
    if (engine::GameObject* line = groupLine.get()) line->setActive(show);
    if (engine::Text* t = textNight.get()) t->setText(words);
}

void ILvTalentRow::onClickLeft() {
    const ILvTalentSingle* left = itemLeft.get();
    if (!left) return;
    const engine::Vector3 p = left->transform()->position();
    // The bubble opens towards the row's middle: an icon at x -1.0 puts it at -0.7, and the right
    // icon's handler subtracts the offset instead.
    showDetail(talentAsset.talentLeft, {p.x + DETAIL_OFFSET, p.y, p.z}, canPayLeft);
}

void ILvTalentRow::onClickRight() {
    const ILvTalentSingle* right = itemRight.get();
    if (!right || !talentAsset.hasRight) return;
    const engine::Vector3 p = right->transform()->position();
    showDetail(talentAsset.talentRight, {p.x - DETAIL_OFFSET, p.y, p.z}, canPayRight);
}

void ILvTalentRow::layOut() {
    engine::GameObject* root = gameObject();
    // The line is centred at y 105 and spans 75 to 135, the row's upper edge. The icons, 170 high
    // and centred at -30, reach up to 55 and so stay clear of it.
    engine::GameObject* line = UiBuild::element("GroupLine", root, {WIDTH, 60}, {0, HEIGHT / 2 - 30});
    engine::GameObject* bar = UiBuild::element("Line", line, {WIDTH - 40, 6}, {0, 0});
    UiBuild::image(bar, "Home/Talent/TierLine", engine::Color::white(), false)->setRaycastTarget(false);
    engine::GameObject* plate = UiBuild::element("Plate", line, {420, 56}, {0, 0});
    UiBuild::image(plate, "Home/Talent/TierPlate")->setRaycastTarget(false);
    textNight = PopupKit::text("TextNight", plate, "", {400, 56}, {0, 0}, 34, UiBuild::titleColor(), true);
    groupLine = line;
    itemLeft = ILvTalentSingle::build("ItemLeft", root, {170, 170}, {-COLUMN_X, -30});
    itemRight = ILvTalentSingle::build("ItemRight", root, {170, 170}, {COLUMN_X, -30});
    engine::Ref<ILvTalentRow> ref(this);
    itemLeft->button->onClick().add([ref] {
        if (ILvTalentRow* r = ref.get()) r->onClickLeft();
    });
    itemRight->button->onClick().add([ref] {
        if (ILvTalentRow* r = ref.get()) r->onClickRight();
    });
}
