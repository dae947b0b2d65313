#include "Popup/RewardIcon.h"

#include <string>

#include "Game/Home/GemItems.h"
#include "Records/SkillAsset/SkillEnums.h"
#include "Helper/GemHelper.h"
#include "Helper/GemRecords.h"
#include "Kestrum/UI/UiBuild.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "Popup/PopupKit.h"
#include "Popup/RewardKindMark.h"
#include "engine/ui/RectTransform.h"

namespace {

bool isGemGrade(PackageRewardType t) { return t >= PackageRewardType::GemCommon && t <= PackageRewardType::GemMythic; }

ItemResource* buildPlainTile(engine::GameObject* parent, PackageRewardType rewardType, int32_t itemId) {
    engine::GameObject* root = UiBuild::element("ItemResource" + enumName(rewardType), parent, RewardIcon::SIZE);
    engine::Image* picture = UiBuild::image(root, "");
    picture->setRaycastTarget(false);
    RewardIcon::paint(picture, rewardType, itemId);
    UiBuild::LabelStyle style;
    style.size = 40;
    style.bold = true;
    style.color = UiBuild::textColor();
    engine::Text* amount = UiBuild::label("TextAmount", root, "", {RewardIcon::SIZE.x, 56}, {0, -RewardIcon::SIZE.y / 2 - 24}, style);
    auto* icon = root->addComponent<ItemResource>();
    icon->textAmount = amount;
    icon->willShowDescription = false;
    return icon;
}

}  // namespace

namespace RewardIcon {

std::string spriteOf(PackageRewardType rewardType, int32_t itemId) {
    using R = PackageRewardType;
    if (isGemGrade(rewardType)) {
        // A drawn gem shows its own grade; a gem of a grade not drawn yet, the grade's face.
        const GemGrade grade = isValidGemNumber(itemId) ? rawDataToGemId(itemId).grade
                                                        : static_cast<GemGrade>(static_cast<int32_t>(rewardType) - static_cast<int32_t>(R::Gem));
        return "Icons/Gem/" + enumName(grade);
    }
    if (rewardType >= R::BlueprintHood && rewardType <= R::BlueprintNecklace)
        return "Icons/Gear/" + enumName(static_cast<GearType>(static_cast<int32_t>(rewardType) - 10));
    switch (rewardType) {
        // The currencies look as their counters do.
        case R::Gold: return "Currency/Gold";
        case R::Diamond: return "Currency/Diamond";
        case R::Crystal: return "Currency/Crystal";
        case R::Stamina: return "Currency/Stamina";
        case R::FreeAdTicket: return "Currency/Ticket";
        case R::MagicScroll: return "Currency/MagicBook";
        case R::SoulStone: return "Currency/SoulStone";
        // A gem box looks the same in the shop, in a reward list and while it opens.
        case R::GemRandomCommon: return "Gems/ChestCommon";
        case R::GemRandomSparkling: return "Gems/ChestSparkling";
        case R::MagicRune:  // the rune of its skill; the generic rune when none is named yet
            if (itemId > 0) return "Icons/Skill/" + enumName(static_cast<HeroSkillId>(itemId));
            return "Icons/Reward/MagicRune";
        default: return "Icons/Reward/" + enumName(rewardType);
    }
}

engine::Image* paint(engine::Image* image, PackageRewardType rewardType, int32_t itemId) {
    if (!image) return nullptr;
    image->setSprite(spriteOf(rewardType, itemId));
    auto* mark = image->gameObject()->getComponent<RewardKindMark>();
    if (!mark) mark = image->gameObject()->addComponent<RewardKindMark>();
    mark->kind = rewardType;
    mark->itemId = itemId;
    return image;
}

engine::Image* picture(const std::string& name, engine::GameObject* parent, PackageRewardType rewardType, engine::Vector2 size,
                       engine::Vector2 pos, int32_t itemId) {
    engine::Image* image = PopupKit::picture(name, parent, spriteOf(rewardType, itemId), size, pos);
    paint(image, rewardType, itemId);
    return image;
}

ItemResource* place(engine::Transform* holder, PackageRewardType rewardType, int32_t amount, int32_t itemId) {
    if (!holder) return nullptr;
    engine::GameObject* parent = holder->gameObject();
    ItemResource* icon = nullptr;
    if (isGemGrade(rewardType)) ItemResourceGem::registerTemplates();
    if (const auto path = ResourceLoader::getItemResource(rewardType)) {
        if (engine::GameObject* go = engine::Resources::instantiate(*path, parent)) icon = go->getComponent<ItemResource>();
    }
    if (!icon) icon = buildPlainTile(parent, rewardType, itemId);
    if (auto* rt = engine::RectTransform::cast(icon->transform())) {
        rt->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rt->setAnchoredPosition({0, 0});
    }
    icon->alwaysAlignCenter = true;
    // A gem shows its own face: grade colour, effect mark, gear badge.
    if (auto* gem = dynamic_cast<ItemResourceGem*>(icon); gem && isGemGrade(rewardType)) {
        if (isValidGemNumber(itemId)) {
            gem->setData(GemData::fromRawData(itemId));
        } else {
            // A gem of a grade not drawn yet: the grade's face, no effect or gear.
            GemData face;
            face.gemId.grade = static_cast<GemGrade>(static_cast<int32_t>(rewardType) - static_cast<int32_t>(PackageRewardType::Gem));
            if (const GemGradeInfo* info = GemHelper::getGemGradeInfo(face.gemId.grade)) face.gradeInfo = *info;
            gem->willShowDescription = false;
            gem->setData(face);
        }
    }
    icon->setCount(isGemGrade(rewardType) ? 1 : amount);
    return icon;
}

ItemResource* place(engine::Transform* holder, const PackageItem& item) {
    return place(holder, item.rewardType, item.amount, item.itemId);
}

}  // namespace RewardIcon
