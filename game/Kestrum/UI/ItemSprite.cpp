#include "Kestrum/UI/ItemSprite.h"

#include "Helper/GearType.h"
#include "Helper/GemGrade.h"
#include "Helper/GemRecords.h"
#include "Kestrum/UI/RewardKindMark.h"
#include "Records/SkillAsset/SkillEnums.h"

namespace ItemSprite {

std::string of(PackageRewardType rewardType, int32_t itemId) {
    using R = PackageRewardType;
    if (rewardType >= R::GemCommon && rewardType <= R::GemMythic) {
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
    image->setSprite(of(rewardType, itemId));
    auto* mark = image->gameObject()->getComponent<RewardKindMark>();
    if (!mark) mark = image->gameObject()->addComponent<RewardKindMark>();
    mark->kind = rewardType;
    mark->itemId = itemId;
    return image;
}

}  // namespace ItemSprite
