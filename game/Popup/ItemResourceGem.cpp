/*
 * Builds gem tiles in code and paints a gem into them. buildTile in the header adds the component
 * between buildTileRoot and buildTileParts, and the parts step stores each child it makes in the
 * tile's references. setData later paints through those references, so an owner may point them at
 * its own images first. registerTemplates offers the same tile under the path of each gem reward,
 * for callers that create tiles by path.
 */
#include "Popup/ItemResourceGem.h"

#include <array>

#include "Helper/GemHelper.h"
#include "Records/PackageRewardType.h"
#include "Helper/StageHelper.h"
#include "Kestrum/UI/UiBuild.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "engine/ui/Button.h"
#include "Popup/GemLook.h"

void ItemResourceGem::setData(const GemData& data) {
    gemData_ = data;
    // A gem without grade info is painted from the empty info, so the lines below need no null
    // check.
    const GemGradeInfo& info = data.gradeInfo ? *data.gradeInfo : GemLook::emptyGradeInfo();
    const engine::Color tint = GemLook::gradeColor(data.gemId.grade);
    GemLook::paint(icon1, info.icon, engine::Color::white());
    GemLook::paint(icon2, info.icon, engine::Color::white());
    GemLook::paintEffect(iconEffect, data.gemId);
    // When off, the frames and the gear badge keep their present look, including whether they are
    // visible.
    if (showFrame) {
        GemLook::paint(frame, info.frameInventory, tint);
        GemLook::paint(frameMini, info.frameMini, tint);
        const GearAsset* gear = GemLook::gearAsset(data.gemId.gear);
        GemLook::paint(iconMini, gear ? gear->iconMini : std::string(), engine::Color::white());
        // A gem without a known gear hides both the badge and its frame, so no empty badge is left
        // over from an earlier gem.
        if (engine::Image* mini = iconMini.get()) mini->gameObject()->setActive(gear != nullptr);
        if (engine::Image* mini = frameMini.get()) mini->gameObject()->setActive(gear != nullptr);
    }
    // New data restarts the count, so addCount must come after setData or its amount is lost.
    count_ = 1;
    setCount(1);
    // The effect text is made for the game mode selected at this moment; a later change of mode
    // shows only after another setData.
    if (willShowDescription) {
        if (engine::Text* name = textName.get()) name->setText(GemHelper::buildGemName(data.gemId));
        if (engine::Text* effect = textEffect.get())
            effect->setText(GemHelper::getGemDescription(StageHelper::selectingGameMode(), {data.gemId}));
    }
}

void ItemResourceGem::addCount(int32_t amount) {
    count_ += amount;
    setCount(count_);
}

namespace {

// The gem kinds that get a tile template. The length is part of the type, so a new kind needs both
// an entry and a larger number.
constexpr std::array<PackageRewardType, 7> kGemRewards{
    PackageRewardType::GemCommon, PackageRewardType::GemRefined, PackageRewardType::GemRare, PackageRewardType::GemEpic,
    PackageRewardType::GemLegendary, PackageRewardType::GemNonpareil, PackageRewardType::GemMythic};

engine::GameObject* buildRewardTile(engine::GameObject* parent) {
    ItemResourceGem* tile = ItemResourceGem::buildTile<ItemResourceGem>(parent, "ItemResourceGem", {180, 180});
    return tile->gameObject();
}

}  // namespace

engine::GameObject* ItemResourceGem::buildTileRoot(engine::GameObject* parent, const std::string& name, engine::Vector2 size) {
    engine::GameObject* root = UiBuild::element(name, parent, size);
    // This picture must exist before buildTileParts runs, which looks it up on the root as the
    // button's target graphic.
    UiBuild::image(root, "Gems/TileBack");
    return root;
}

void ItemResourceGem::buildTileParts(ItemResourceGem* tile, engine::Vector2 size) {
    engine::GameObject* root = tile->gameObject();
    tile->gameObject()->addComponent<engine::Button>()->setTargetGraphic(root->getComponent<engine::Image>());
    engine::GameObject* frameGo = UiBuild::stretched("Frame", root, 0);
    tile->frame = UiBuild::image(frameGo, "UI/Frame");
    tile->frame->setRaycastTarget(false);
    // Parts scale with the tile's width or height. At 180 x 180 the gem is 180 * 0.62 = 111.6 wide
    // and sits 18 above the centre.
    const float gem = size.x * 0.62f;
    GemLook::buildGemIcon(root, gem, {0, size.y * 0.1f}, tile->icon1, tile->iconEffect);
    const float badge = size.x * 0.34f;
    // Keeps the badge 4 units inside the upper left corner. At size 180 the badge is 61.2, so x is
    // -90 + 30.6 + 4 = -55.4 and y is 55.4.
    engine::GameObject* miniGo = UiBuild::element("FrameMini", root, {badge, badge}, {-size.x / 2 + badge / 2 + 4, size.y / 2 - badge / 2 - 4});
    tile->frameMini = UiBuild::image(miniGo, "UI/Frame");
    tile->frameMini->setRaycastTarget(false);
    // A child of the badge frame, so hiding the frame hides the gear picture too.
    engine::GameObject* gearGo = UiBuild::element("IconMini", miniGo, {badge * 0.8f, badge * 0.8f});
    tile->iconMini = UiBuild::image(gearGo, "Icons/Gear/Hood", engine::Color::white(), false);
    tile->iconMini->setRaycastTarget(false);
    UiBuild::LabelStyle amount;
    amount.size = size.x * 0.2f;
    amount.bold = true;
    amount.alignment = engine::TextAnchor::LowerRight;
    tile->textAmount = UiBuild::label("TextAmount", root, "1", {size.x - 16, size.y * 0.22f}, {0, -size.y * 0.37f}, amount);
    // The description box: hidden until the tile is tapped.
    engine::GameObject* box = UiBuild::element("GroupDescription", root, {520, 200}, {0, size.y / 2 + 120});
    UiBuild::image(box, "UI/PanelDark")->setRaycastTarget(false);
    UiBuild::LabelStyle nameStyle;
    nameStyle.size = 40;
    nameStyle.bold = true;
    tile->textName = UiBuild::label("TextName", box, "", {500, 60}, {0, 50}, nameStyle);
    UiBuild::LabelStyle effectStyle;
    effectStyle.size = 34;
    effectStyle.color = UiBuild::textDimColor();
    tile->textEffect = UiBuild::label("TextEffect", box, "", {500, 110}, {0, -30}, effectStyle);
    tile->textEffect->setWrapping(true);
    tile->groupDescription = box;
    box->setActive(false);
}

ItemResourceGem* ItemResourceGem::build(engine::GameObject* parent, engine::Vector2 size) {
    // Without this check the tile would be requested with no parent; callers get null instead.
    if (!parent) return nullptr;
    return buildTile<ItemResourceGem>(parent, "ItemResourceGem", size);
}

void ItemResourceGem::registerTemplates() {
    for (PackageRewardType kind : kGemRewards) {
        const std::string path = ResourceLoader::pathOf(ResourceLoader::FOLDER_ITEM_RESOURCE, kind);
        // The check makes repeated calls harmless, which matters because ItemCombineGem::setData
        // calls this for every entry it fills.
        if (!engine::Resources::hasTemplate(path)) engine::Resources::registerTemplate(path, buildRewardTile);
    }
}
