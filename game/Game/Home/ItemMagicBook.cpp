/*
 * Fills one list item from its skill record and opens the skill's window on a tap. Data enters
 * through setData, and refresh then redraws from the stored record. The same refresh runs on
 * enable, on a level event and when the opened window closes, so it must stay repeatable and cope
 * with no record being set yet.
 */
#include "Game/Home/ItemMagicBook.h"

#include <algorithm>

#include "Helper/InventoryConstants.h"
#include "Helper/LocalizationHelper.h"
#include "Helper/MagicBookHelper.h"
#include "Helper/StageHelper.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/Utility/EventRegister.h"
#include "engine/ui/Button.h"

void ItemMagicBook::awake() {
    if (auto* button = getComponent<engine::Button>()) {
        // The listener holds a Ref and tests it when the tap arrives, so an item that is gone by
        // then is skipped.
        engine::Ref<ItemMagicBook> self(this);
        button->onClick().add([self] {
            if (self) self->onClick();
        });
    }
}

void ItemMagicBook::onEnable() {
    refresh();
    EventRegister::StartEventListener<OnMagicBookLevelUpdated>(this);
}

void ItemMagicBook::onDisable() { EventRegister::StopEventListener<OnMagicBookLevelUpdated>(this); }

void ItemMagicBook::setData(std::shared_ptr<const SkillAsset> skill) {
    skillAsset = std::move(skill);
    refresh();
}

// Reaching the unlock day is enough: with unlockLevel 5, day 4 is locked and day 5 is not. Without
// a record the item counts as unlocked.
bool ItemMagicBook::isLocked() const { return skillAsset && StageHelper::reachedDayNumber() < skillAsset->unlockLevel; }

void ItemMagicBook::refresh() {
    if (!skillAsset) return;
    const bool locked = isLocked();
    if (engine::GameObject* g = groupLocked.get()) g->setActive(locked);
    if (engine::GameObject* g = groupUnlocked.get()) g->setActive(!locked);
    if (locked) {
        if (engine::Text* text = textLocked.get())
            text->setText(LocalizationHelper::getLocalizedText(InventoryText::TERM_UNLOCK_AT_DAY, {std::to_string(skillAsset->unlockLevel)}));
        return;
    }
    const HeroSkillId id = skillAsset->skillId;
    const int32_t level = MagicBookHelper::getMagicBookLevel(id);
    if (engine::Text* text = textLevel.get()) text->setText(MagicBookHelper::getTextLevel(id, level));
    if (engine::Image* image = imageSkill.get()) image->setSprite(skillAsset->sprite);
    if (engine::Image* bar = barRune.get()) {
        const int32_t price = MagicBookHelper::getLevelUpPriceRune(level);
        // A price of 0 or less gives a full bar and avoids the division. 30 runes toward a price
        // of 120 fill 0.25, while 150 runes give 1.25, which the clamp below cuts to 1.
        const float fill = price > 0 ? static_cast<float>(MagicBookHelper::getMagicRune(id)) / static_cast<float>(price) : 1.f;
        bar->setFillAmount(std::clamp(fill, 0.f, 1.f));
    }
}

void ItemMagicBook::onClick() {
    if (!skillAsset) return;
    CanvasGlobal* canvas = CanvasGlobal::instance();
    if (!canvas) return;
    engine::Ref<ItemMagicBook> self(this);
    if (Popup* window = canvas->showPopupMagicBook(skillAsset))
        window->setOnClosedListener([self] {
            if (self) self->refresh();
        });
}
