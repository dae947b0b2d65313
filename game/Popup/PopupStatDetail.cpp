/*
 * Shows the three parts that make up one stat and hangs them under a given height. The builder
 * creates the labels and the pivot, and setData writes the label texts and moves the pivot.
 * Registration runs once and makes the window available by its type name.
 */
#include "Popup/PopupStatDetail.h"

#include "Kestrum/Utility/FirstCall.h"
#include "Popup/PopupKit.h"

// Each line is a localized prefix, with an English fallback, followed by the value as
// MagicBookHelper formats it.
void PopupStatDetail::setData(const EnhancementStatDetail& detail, float posY) {
    PopupKit::setText(textBasic, PopupKit::localizedOr("stat_detail_basic", "Basic: ") + MagicBookHelper::statValueToString(detail.baseValue));
    PopupKit::setText(textUpgrade, PopupKit::localizedOr("stat_detail_upgrade", "Upgrade: ") + MagicBookHelper::statValueToString(detail.upgradeValue));
    PopupKit::setText(textGem, PopupKit::localizedOr("stat_detail_gem", "Gem: ") + MagicBookHelper::statValueToString(detail.gemValue));
    if (engine::Transform* pivot = pivotPoint.get()) {
        engine::Vector3 p = pivot->position();
        // Only the height follows the row; x and z keep their place from the template. A row at
        // 2.0 puts the pivot at 1.8.
        p.y = posY - PIVOT_DROP;
        pivot->setPosition(p);
    }
}

namespace {

engine::GameObject* build(engine::GameObject* parent) {
    engine::GameObject* root = UiBuild::stretched("PopupStatDetail", parent);
    root->addComponent<engine::CanvasGroup>();
    auto* popup = root->addComponent<PopupStatDetail>();
    popup->hideOnTouchOut = true;
    UiBuild::applyPopupRecord(popup, PopupStatDetail::TYPE_NAME);
    engine::GameObject* pivot = UiBuild::element("PivotPoint", root, {560, 260});
    // With the pivot on the top edge, the height set in setData is that of the panel's top, and
    // the panel extends downwards from there. A centred pivot would cover the tapped row.
    engine::RectTransform::cast(pivot->transform())->setPivot({0.5f, 1.f});
    UiBuild::image(pivot, "UI/PanelLight");
    popup->textBasic = PopupKit::text("TextBasic", pivot, "", {520, 70}, {0, 75}, 36);
    popup->textUpgrade = PopupKit::text("TextUpgrade", pivot, "", {520, 70}, {0, 0}, 36, engine::Color::rgb(124, 214, 124));
    popup->textGem = PopupKit::text("TextGem", pivot, "", {520, 70}, {0, -75}, 36, engine::Color::rgb(140, 200, 255));
    popup->pivotPoint = pivot->transform();
    return root;
}

}  // namespace

void PopupStatDetail::registerTemplate() {
    if (!firstCall<&PopupStatDetail::registerTemplate>()) return;
    PopupKit::registerWindow<PopupStatDetail>(build);
}
