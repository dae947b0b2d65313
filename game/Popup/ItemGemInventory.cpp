/*
 * Builds the inventory tile on top of the shared gem tile and tracks which one is selected. A tap
 * moves the selection frame, opens the inlay popup for the gem and takes the gem off the new list.
 * The selection is a single static reference shared by the tiles, which is why its users check
 * that the tile still exists.
 */
#include "Popup/ItemGemInventory.h"

#include "Helper/GemHelper.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/UiBuild.h"
#include "engine/render/Palette.h"

namespace {

engine::GameObject* buildInventoryTile(engine::GameObject* parent) {
    constexpr engine::Vector2 size{170, 170};
    ItemGemInventory* tile = ItemResourceGem::buildTile<ItemGemInventory>(parent, "ItemGemInventory", size);
    // With this off, the base setData leaves the name and effect texts unfilled.
    tile->willShowDescription = false;
    engine::GameObject* selected = UiBuild::stretched("FrameSelected", tile->gameObject(), -6);
    UiBuild::image(selected, "Gems/FrameSelected")->setRaycastTarget(false);
    selected->setActive(false);
    tile->frameSelected = selected;
    // The dot's offset is 170 / 2 - 18 = 67 on both axes, towards the upper right corner.
    engine::GameObject* alarm = UiBuild::element("IconAlarm", tile->gameObject(), {40, 40}, {size.x / 2 - 18, size.y / 2 - 18});
    UiBuild::image(alarm, "UI/Dot", engine::Palette::get("danger"))->setRaycastTarget(false);
    alarm->setActive(false);
    tile->iconAlarm = alarm;
    return tile->gameObject();
}

}  // namespace

void ItemGemInventory::registerTemplate() {
    if (!engine::Resources::hasTemplate(std::string(TEMPLATE))) engine::Resources::registerTemplate(std::string(TEMPLATE), buildInventoryTile);
}

engine::Ref<ItemGemInventory>& ItemGemInventory::current() {
    static engine::Ref<ItemGemInventory> item;
    return item;
}

void ItemGemInventory::hideCurrentFrameSelected() {
    if (ItemGemInventory* item = current().get())
        if (engine::GameObject* f = item->frameSelected.get()) f->setActive(false);
}

void ItemGemInventory::setData(const GemData& data) {
    ItemResourceGem::setData(data);
    if (engine::GameObject* alarm = iconAlarm.get()) alarm->setActive(GemHelper::isNewGem(data.rawData));
}

void ItemGemInventory::onClick() {
    // Must run before current() is reassigned; afterwards the reference would name this tile and
    // the old one would stay lit.
    hideCurrentFrameSelected();
    current() = engine::Ref<ItemGemInventory>(this);
    if (engine::GameObject* f = frameSelected.get()) f->setActive(true);
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupInlayGem(gemData_, transform()->position().y);
    GemHelper::removeFromListNewGem(gemData_.rawData);
    if (engine::GameObject* alarm = iconAlarm.get()) alarm->setActive(false);
}
