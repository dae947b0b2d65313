/*
 * Builds the level-up window and fills it for one skill. The build function stores the item view,
 * the level line and an empty column in the popup's fields, and setData writes through those
 * fields, so it belongs after the build. It can be called again, because it empties the column
 * before adding a row.
 */
#include "Game/Home/Windows/PopupUpgradedMagicBook.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Helper/MagicBookHelper.h"
#include "Kestrum/Utility/FirstCall.h"
#include "Popup/PopupKit.h"

void PopupUpgradedMagicBook::setData(std::shared_ptr<const SkillAsset> skill) {
    skillAsset = std::move(skill);
    if (engine::Transform* holder = layoutUnlocked.get()) {
        // The loop walks a copy of the child list, so it does not depend on the holder's own list
        // while children are being destroyed.
        const std::vector<engine::Transform*> old = holder->children();
        for (engine::Transform* c : old) engine::destroy(c->gameObject());
    }
    // A null skill leaves the column empty, while the item and the level line keep what they
    // showed before.
    if (!skillAsset) return;
    if (ILvResearchMagicBook* item = itemMagicBook.get()) item->setData(skillAsset);
    const int32_t level = MagicBookHelper::getMagicBookLevel(skillAsset->skillId);
    // The level read is taken as the one just reached: at level 5 the default text shows 4 and 5.
    PopupKit::setText(textLevelUp, PopupKit::localizedOr("magic_book_level_up", "Level {[VALUE]} > {[VALUE2]}",
                                                         {std::to_string(level - 1), std::to_string(level)}));
    const auto& table = MagicBookHelper::enhancementUnlockLevels;
    // The position in the table is also the enhancement's index: a level found at position 2 shows
    // listEnhancementAsset[2]. A level not in the table adds no row, and neither does a position
    // past the skill's own list.
    const auto it = std::find(table.begin(), table.end(), level);
    if (it == table.end()) return;
    const size_t i = static_cast<size_t>(it - table.begin());
    engine::Transform* holder = layoutUnlocked.get();
    if (!holder || i >= skillAsset->listEnhancementAsset.size()) return;
    ItemMagicBookEnhancement* row = ItemMagicBookEnhancement::build(holder->gameObject());
    row->setData(skillAsset->listEnhancementAsset[i], static_cast<int32_t>(i), skillAsset)->updateUi();
}

namespace {

constexpr engine::Vector2 kPanel{940, 900};

engine::GameObject* build(engine::GameObject* parent) {
    engine::GameObject* root = nullptr;
    auto* popup = PopupKit::titledWindow<PopupUpgradedMagicBook>(parent, kPanel, PopupKit::localizedOr("magic_book_upgraded_title", "Level up!"), &root);
    popup->itemMagicBook = ILvResearchMagicBook::build(root, "ItemMagicBook");
    if (auto* rt = engine::RectTransform::cast(popup->itemMagicBook->transform())) rt->setAnchoredPosition({0, 150});
    popup->textLevelUp = PopupKit::text("TextLevelUp", root, "", {800, 80}, {0, -50}, 48, UiBuild::titleColor(), true);
    engine::GameObject* unlocked = PopupKit::column(root, "LayoutUnlocked", {860, 200}, {0, -200}, 860, 8, false);
    popup->layoutUnlocked = unlocked->transform();
    PopupKit::button("ButtonOk", root, "UI/ButtonGreen", "OK", {320, 120}, {0, -360}, UiConstants::ACTION_POPUP_CLOSE);
    return root;
}

}  // namespace

void PopupUpgradedMagicBook::registerTemplate() {
    if (!firstCall<&PopupUpgradedMagicBook::registerTemplate>()) return;
    PopupKit::registerWindow<PopupUpgradedMagicBook>(build);
}
