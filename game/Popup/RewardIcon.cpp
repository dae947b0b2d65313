/*
 * Makes reward icons, either from a registered template or as a plain tile built in code. Both
 * routes of place meet in one ItemResource, which is then centred, given a gem face if it is a
 * gem, and last given its count. The PackageItem overload only unpacks its fields into the main
 * one.
 */
#include "Popup/RewardIcon.h"

#include <string>

#include "Popup/GemItems.h"
#include "Helper/GemHelper.h"
#include "Helper/GemRecords.h"
#include "Helper/GemGradeInfo.h"
#include "Helper/GemData.h"
#include "Kestrum/UI/ItemSprite.h"
#include "Kestrum/UI/UiBuild.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "Popup/PopupKit.h"
#include "engine/ui/RectTransform.h"

namespace {

// A range test, so the gem grades must stay contiguous in the enum, with GemCommon first and
// GemMythic last.
bool isGemGrade(PackageRewardType t) { return t >= PackageRewardType::GemCommon && t <= PackageRewardType::GemMythic; }

ItemResource* buildPlainTile(engine::GameObject* parent, PackageRewardType rewardType, int32_t itemId) {
    engine::GameObject* root = UiBuild::element("ItemResource" + enumName(rewardType), parent, RewardIcon::SIZE);
    engine::Image* picture = UiBuild::image(root, "");
    picture->setRaycastTarget(false);
    ItemSprite::paint(picture, rewardType, itemId);
    UiBuild::LabelStyle style;
    style.size = 40;
    style.bold = true;
    style.color = UiBuild::textColor();
    // The label hangs under the picture: with a height of 180 its y is -90 - 24 = -114. Its text
    // stays empty until place calls setCount.
    engine::Text* amount = UiBuild::label("TextAmount", root, "", {RewardIcon::SIZE.x, 56}, {0, -RewardIcon::SIZE.y / 2 - 24}, style);
    auto* icon = root->addComponent<ItemResource>();
    icon->textAmount = amount;
    icon->willShowDescription = false;
    return icon;
}

}  // namespace

namespace RewardIcon {

engine::Image* picture(const std::string& name, engine::GameObject* parent, PackageRewardType rewardType, engine::Vector2 size,
                       engine::Vector2 pos, int32_t itemId) {
    engine::Image* image = PopupKit::picture(name, parent, "", size, pos);
    ItemSprite::paint(image, rewardType, itemId);
    return image;
}

ItemResource* place(engine::Transform* holder, PackageRewardType rewardType, int32_t amount, int32_t itemId) {
    if (!holder) return nullptr;
    engine::GameObject* parent = holder->gameObject();
    ItemResource* icon = nullptr;
    // Gem templates are registered before the lookup below, so that the lookup can find them.
    if (isGemGrade(rewardType)) ItemResourceGem::registerTemplates();
    if (const auto path = ResourceLoader::getItemResource(rewardType)) {
        if (engine::GameObject* go = engine::Resources::instantiate(*path, parent)) icon = go->getComponent<ItemResource>();
    }
    // The plain tile covers three cases: no template path, a failed instantiate, and a template
    // without an ItemResource.
    if (!icon) icon = buildPlainTile(parent, rewardType, itemId);
    if (auto* rt = engine::RectTransform::cast(icon->transform())) {
        rt->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rt->setAnchoredPosition({0, 0});
    }
    icon->alwaysAlignCenter = true;
    // A gem shows its own face: grade colour, effect mark, gear badge.
    if (auto* gem = dynamic_cast<ItemResourceGem*>(icon); gem && isGemGrade(rewardType)) {
        // For a gem, itemId is the packed raw data of one particular gem, not an index, and it is
        // decoded only after this check.
        if (isValidGemNumber(itemId)) {
            gem->setData(GemData::fromRawData(itemId));
        } else {
            // A gem of a grade not drawn yet: the grade's face, no effect or gear.
            GemData face;
            // The grade is the distance from Gem in the enum: a kind three places after Gem gives
            // grade 3. Reordering either enum breaks this.
            face.gemId.grade = static_cast<GemGrade>(static_cast<int32_t>(rewardType) - static_cast<int32_t>(PackageRewardType::Gem));
            // A grade without a record keeps the default gradeInfo.
            if (const GemGradeInfo* info = GemHelper::getGemGradeInfo(face.gemId.grade)) face.gradeInfo = *info;
            // There is no particular gem to describe yet, so the description is switched off.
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
