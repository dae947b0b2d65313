/*
 * Fills and places a bubble for one skill upgrade. The template builder creates the object tree
 * and hands the popup its picture, texts and pivot, and setData later writes the upgrade into them
 * and moves the pivot next to the tap. Template registration has to run before the window can be
 * opened by its type name.
 */
#include "Popup/PopupSkillUpgradeSingle.h"

#include "Helper/LocalizationHelper.h"
#include "Kestrum/Utility/FirstCall.h"
#include "Popup/PopupKit.h"

// The argument is moved into the member, so the code below reads upgradeAsset. With a null upgrade
// the picture and texts stay as they were, but the bubble is still moved.
void PopupSkillUpgradeSingle::setData(std::shared_ptr<SkillUpgradeAsset> upgrade, engine::Vector3 clickPosition) {
    upgradeAsset = std::move(upgrade);
    if (upgradeAsset) {
        if (engine::Image* i = itemIcon.get()) i->setSprite(upgradeAsset->sprite);
        PopupKit::setText(itemName, LocalizationHelper::getLocalizedText(upgradeAsset->displayName));
        PopupKit::setText(itemDescription, LocalizationHelper::getLocalizedText(upgradeAsset->description));
    }
    if (engine::Transform* pivot = pivotPoint.get()) {
        const float popupX = transform()->position().x;
        engine::Vector3 p = clickPosition;
        // The bubble goes right of the tap when the tap lies more than one unit left of the
        // popup's centre, otherwise left of it. With the centre at 0, a tap at -1.5 puts the pivot
        // at -0.55, and a tap at 0.4 also puts it at -0.55.
        p.x += clickPosition.x < popupX - 1.f ? PIVOT_SHIFT : -PIVOT_SHIFT;
        pivot->setPosition(p);
    }
}

namespace {

engine::GameObject* build(engine::GameObject* parent) {
    engine::GameObject* root = UiBuild::stretched("PopupSkillUpgradeSingle", parent);
    root->addComponent<engine::CanvasGroup>();
    auto* popup = root->addComponent<PopupSkillUpgradeSingle>();
    popup->hideOnTouchOut = true;
    UiBuild::applyPopupRecord(popup, PopupSkillUpgradeSingle::TYPE_NAME);
    engine::GameObject* pivot = UiBuild::element("PivotPoint", root, {600, 300});
    UiBuild::image(pivot, "UI/PanelLight");
    engine::GameObject* item = UiBuild::element("ItemSkillUpgrade", pivot, {560, 260});
    engine::GameObject* iconGo = UiBuild::element("Icon", item, {120, 120}, {-200, 50});
    popup->itemIcon = UiBuild::image(iconGo, "Icons/Skill/None", engine::Color::white(), false);
    popup->itemName = PopupKit::text("TextName", item, "", {380, 70}, {80, 70}, 40, UiBuild::titleColor(), true);
    popup->itemDescription = PopupKit::text("TextDescription", item, "", {520, 120}, {0, -60}, 32);
    popup->pivotPoint = pivot->transform();
    return root;
}

}  // namespace

void PopupSkillUpgradeSingle::registerTemplate() {
    // Later calls return here, so callers may register again freely.
    if (!firstCall<&PopupSkillUpgradeSingle::registerTemplate>()) return;
    PopupKit::registerWindow<PopupSkillUpgradeSingle>(build);
}
