/*
 * Fills a combine entry by placing a gem tile in its holder and letting that tile draw into the
 * entry's own images. setData creates the tile and starts the count at 1, and addCount raises the
 * number afterwards. The stored tile reference is also what gemData() reads, so that returns null
 * until setData has run with a live holder.
 */
#include "Popup/ItemCombineGem.h"

#include <string>

#include "Helper/ProductPackageHelper.h"
#include "Kestrum/UI/UiBuild.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "Popup/PopupKit.h"

void ItemCombineGem::setData(const GemData& gem) {
    ItemResourceGem::registerTemplates();
    engine::Transform* holder = iconHolder.get();
    if (!holder) return;
    ItemResourceGem* icon = nullptr;
    // The grade selects the template path. With no path, or no gem tile on the new object, the
    // tile built in code below takes over.
    if (const auto path = ResourceLoader::getItemResource(ProductPackageHelper::gemGradeToRewardType(gem.gemId.grade)))
        if (engine::GameObject* go = engine::Resources::instantiate(*path, holder->gameObject())) icon = go->getComponent<ItemResourceGem>();
    if (!icon) icon = ItemResourceGem::build(holder->gameObject());
    itemResourceGem = engine::Ref<ItemResourceGem>(icon);
    icon->willShowDescription = true;
    icon->showFrame = true;
    icon->alwaysAlignCenter = true;
    // The entry's own frame and gear badge are drawn by the icon.
    if (frame) icon->frame = frame;
    if (frameMini) icon->frameMini = frameMini;
    if (iconMini) icon->iconMini = iconMini;
    icon->hideTextAmount();
    // Has to come after the flags and image references above: the tile's setData checks showFrame
    // and paints whichever images it refers to at that moment.
    icon->setData(gem);
    count_ = 1;
    PopupKit::setText(textAmount, std::to_string(count_));
}

void ItemCombineGem::addCount(int32_t amount) {
    count_ += amount;
    PopupKit::setText(textAmount, std::to_string(count_));
}

namespace {

engine::GameObject* buildEntry(engine::GameObject* parent) {
    const engine::Vector2 size = ItemCombineGem::SIZE;
    engine::GameObject* root = UiBuild::element("ItemCombineGem", parent, size);
    auto* item = root->addComponent<ItemCombineGem>();
    engine::GameObject* holder = UiBuild::element("IconHolder", root, {180, 180}, {0, 25});
    item->iconHolder = holder->transform();
    item->textAmount = PopupKit::text("TextAmount", root, "1", {size.x, 44}, {0, -size.y / 2 + 22}, 38, UiBuild::textColor(), true);
    return root;
}

}  // namespace

void ItemCombineGem::registerTemplate() {
    if (!engine::Resources::hasTemplate(std::string(TEMPLATE))) engine::Resources::registerTemplate(std::string(TEMPLATE), buildEntry);
}
