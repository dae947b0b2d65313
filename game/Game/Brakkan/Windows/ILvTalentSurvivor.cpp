/*
 * Fills a talent row from its type and keeps one row framed at a time through the static
 * selectedItem, which all rows share. setData stores the type before it writes the level, because
 * the level is looked up by that stored type.
 */
#include "Game/Brakkan/Windows/ILvTalentSurvivor.h"

#include "Game/Brakkan/Skill/SkillTemplates.h"
#include "Game/Brakkan/TalentHelperSvv.h"
#include "Game/Brakkan/Windows/PopupTalentSurvivor.h"
#include "Helper/LocalizationHelper.h"
#include "Helper/SkillHelperSurvivor.h"
#include "Kestrum/Utility/TUtils.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void ILvTalentSurvivor::setData(SvvUpgradeType type, const std::string& iconSprite) {
    skillType_ = type;
    if (engine::Text* t = textName.get()) t->setText(SkillHelperSurvivor::getUpgradingTitle(type));
    // A talent without a picture of its own shows its kind's, as the level-up offer does.
    if (engine::Image* i = icon.get())
        i->setSprite(iconSprite.empty() ? std::string(SvvSkillTemplates::iconOf(static_cast<int32_t>(type))) : iconSprite);
    updateLevelText();
}

void ILvTalentSurvivor::updateLevelText() {
    const int32_t level = TalentHelperSvv::getCurrentTalentLevel(skillType_);
    // Level 1 reads as the localized "new"; any other level fills the format, so 4 gives "Lv.4".
    if (engine::Text* t = textLevel.get())
        t->setText(level == 1 ? LocalizationHelper::getLocalizedText("new") : TUtils::FormatString(FORMAT_LEVEL, level));
}

void ILvTalentSurvivor::onClick() {
    if (PopupTalentSurvivor* popup = PopupTalentSurvivor::instance()) popup->onClickItem(this);
    // The old frame goes off before the new one goes on: when the selected row is tapped again
    // both are the same frame, and the other order would leave it hidden.
    if (ILvTalentSurvivor* previous = selectedItem.get())
        if (engine::GameObject* f = previous->frameSelected.get()) f->setActive(false);
    if (engine::GameObject* f = frameSelected.get()) f->setActive(true);
    selectedItem = this;
}
