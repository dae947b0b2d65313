/*
 * Builds a rampart row in code and paints it as locked or open. build creates the widgets and
 * wires them to the item, and setData then fills them from a record. The lock state is painted
 * only in setData, so a later change of the rampart level needs another call.
 */
#include "Game/Home/ItemRampartAsset.h"

#include <string>

#include "Game/Home/PanelTalentDay.h"
#include "Popup/PopupKit.h"

bool ItemRampartAsset::isLocked() const { return RampartHelper::rampartLevel() < rampartAsset.levelToUnlock; }

void ItemRampartAsset::setData(const RampartAsset& asset) {
    // Stored first because isLocked compares with the stored record; in the other order it would
    // judge the previous one.
    rampartAsset = asset;
    const bool locked = isLocked();
    if (ItemNode* node = nodeLocked_Upgrade.get()) node->setPositive(locked);
    if (engine::Text* t = textUnlockingLevel.get()) t->setText(std::to_string(asset.levelToUnlock));
    // The frame pictures belong to the day panel; without a panel the frame keeps the sprite it
    // has, which build sets to the active one.
    if (engine::Image* f = frame.get())
        if (const PanelTalentDay* panel = PanelTalentDay::instance())
            f->setSprite(locked ? panel->spriteFrameInactive : panel->spriteFrameActive);
}

ItemRampartAsset* ItemRampartAsset::build(engine::GameObject* parent) {
    engine::GameObject* root = UiBuild::element("ItemRampartAsset", parent, {900, 160});
    auto* item = root->addComponent<ItemRampartAsset>();
    item->frame = UiBuild::image(root, "Home/Castle/FrameActive");
    item->textDescription = PopupKit::text("TextDescription", root, "", {560, 120}, {-120, 0}, 36);
    engine::GameObject* locked = UiBuild::element("GroupLocked", root, {220, 120}, {320, 0});
    PopupKit::picture("IconLock", locked, "Home/Castle/Lock", {56, 56}, {-70, 0});
    item->textUnlockingLevel = PopupKit::text("TextUnlockingLevel", locked, "", {120, 80}, {40, 0}, 40, UiBuild::textDimColor(), true);
    engine::GameObject* upgrade = UiBuild::element("GroupUpgrade", root, {220, 120}, {320, 0});
    PopupKit::picture("IconOpen", upgrade, "UI/Check", {64, 64}, {0, 0});
    auto* node = root->addComponent<ItemNode>();
    // The locked group is the positive side because setData passes `locked` to setPositive. Both
    // groups sit at the same place, so they are meant to be shown in turn.
    node->itemPositive = locked;
    node->itemNegative = upgrade;
    item->nodeLocked_Upgrade = node;
    return item;
}
