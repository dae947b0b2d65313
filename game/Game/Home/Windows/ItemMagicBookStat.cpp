/*
 * Fills one stat row of the magic book page and opens its breakdown on a tap. updateUi takes the
 * skill and book level from the open PopupMagicBook, looks the stat up at this level and the next,
 * and shows the current total and the difference. The same figures stay in statDetail for onClick
 * to hand to the canvas. setData has to come before updateUi, because it picks the stat that is
 * looked up.
 */
#include "Game/Home/Windows/ItemMagicBookStat.h"

#include <algorithm>
#include <utility>

#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/Utility/TUtils.h"
#include "Popup/PopupKit.h"
#include "Game/Home/Windows/PopupMagicBook.h"
#include "engine/render/Palette.h"
#include "engine/ui/Button.h"

namespace {

// The row's format goes inside a placeholder: "0.##" gives the pattern "{0:0.##}".
std::string formatValue(float value, const std::string& format) { return TUtils::FormatString("{0:" + format + "}", value); }

// Scales the parts, not a finished total, so the breakdown opened from the row uses the same unit
// as the row.
void scaleParts(EnhancementStatDetail& d, float factor) {
    d.baseValue *= factor;
    d.upgradeValue *= factor;
    d.gemValue *= factor;
}

}  // namespace

void ItemMagicBookStat::setData(SkillStatType type) {
    statType = type;
    PopupKit::setText(textStatName, MagicBookHelper::getStatTypeLabel(type));
}

void ItemMagicBookStat::updateUi() {
    const PopupMagicBook* popup = PopupMagicBook::instance();
    // With no open page or no skill the row keeps its last texts and its last statDetail.
    if (!popup || !popup->skillAsset()) return;
    const SkillAsset& skill = *popup->skillAsset();
    EnhancementStatDetail d = MagicBookHelper::getStatValue(skill, statType, popup->bookLevel());
    EnhancementStatDetail n = MagicBookHelper::getStatValue(skill, statType, popup->bookLevel() + 1);
    // The explosion range reads as a percentage.
    if (statType == SkillStatType::DamageRange) {
        scaleParts(d, 100.f);
        scaleParts(n, 100.f);
    }
    // Stored after the scaling: a range part of 0.25 reaches the breakdown as 25.
    statDetail = d;
    const float gain = n.total() - d.total();
    PopupKit::setText(textCurrentValue, PopupKit::localizedOr("magic_book_stat_value", "{[VALUE]}", {formatValue(d.total(), format)}));
    if (engine::Text* t = textUpgradeAmount.get()) {
        // A gain of zero or less hides the label instead of printing "+0".
        t->gameObject()->setActive(gain > 0);
        if (gain > 0)
            t->setText(PopupKit::localizedOr("magic_book_stat_gain_sign", "+") +
                       PopupKit::localizedOr("magic_book_stat_gain", "{[VALUE]}", {formatValue(gain, format)}));
    }
}

void ItemMagicBookStat::onClick() {
    // Only the height of the row is passed on.
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupStatDetail(statDetail, transform()->position().y);
}

ItemMagicBookStat* ItemMagicBookStat::build(engine::GameObject* parent) {
    engine::GameObject* root = UiBuild::element("ItemMagicBookStat", parent, {860, 76});
    UiBuild::image(root, "Popup/MagicBook/StatRow");
    auto* row = root->addComponent<ItemMagicBookStat>();
    UiBuild::LabelStyle left;
    left.size = 38;
    left.color = UiBuild::textColor();
    left.alignment = engine::TextAnchor::MiddleLeft;
    row->textStatName = UiBuild::label("TextStatName", root, "", {400, 76}, {-200, 0}, left);
    row->textCurrentValue = PopupKit::text("TextCurrentValue", root, "", {220, 76}, {150, 0}, 40, UiBuild::textColor(), true);
    row->textUpgradeAmount = PopupKit::text("TextUpgradeAmount", root, "", {180, 76}, {340, 0}, 38, engine::Palette::get("success"), true);
    // The handler tests a Ref on each click rather than keeping the bare row pointer.
    engine::Ref<ItemMagicBookStat> ref(row);
    root->addComponent<engine::Button>()->onClick().add([ref] {
        if (ItemMagicBookStat* r = ref.get()) r->onClick();
    });
    return row;
}
