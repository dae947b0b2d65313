/*
 * Binds a slot to one skill and keeps its widgets up to date. The first non-null skill given to
 * show() stays bound, and later calls with a skill only refresh the level count. Until then, each
 * UpgradeSkillEvent makes showFromHero() look for a skill at the slot's index in the hero's
 * unlocked list. Binding also starts a per-frame routine for the cooldown fill.
 */
#include "Game/Day/ItemHeroSkill.h"

#include "Game/Day/Hero.h"
#include "Helper/MagicBookHelper.h"
#include "Kestrum/Utility/EventRegister.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"

void ItemHeroSkill::onEnable() { EventRegister::StartEventListener<UpgradeSkillEvent>(this); }

void ItemHeroSkill::onDisable() { EventRegister::StopEventListener<UpgradeSkillEvent>(this); }

void ItemHeroSkill::start() { show(nullptr); }

void ItemHeroSkill::show(std::shared_ptr<const SkillAsset> skill) {
    if (!skillAsset_ && skill) {
        skillAsset_ = skill;
        if (icon) {
            // A skill with no sprite name of its own gets a path built from its enum name.
            icon->setSprite(engine::Sprite::named(skill->sprite.empty() ? "Icons/Skill/" + enumName(skill->skillId) : skill->sprite));
            icon->gameObject()->setActive(true);
        }
        if (textName) {
            textName->setText(MagicBookHelper::getSkillName(*skill));
            textName->gameObject()->setActive(true);
        }
        // The flag is never cleared, so a slot runs at most one cooldown routine.
        if (!hasCooldownRoutine_) {
            hasCooldownRoutine_ = true;
            startRoutine(cooldownRoutine());
        }
    }
    if (skill) {
        Hero* hero = Hero::instance();
        SkillDirector* director = hero ? hero->getSkillDirector(skill->skillId) : nullptr;
        const int32_t level = director ? director->upgradedLevel() : 0;
        if (textCount) {
            textCount->setText(std::to_string(level));
            textCount->gameObject()->setActive(level > 0);
        }
    } else {
        if (icon) icon->gameObject()->setActive(false);
        if (textName) textName->gameObject()->setActive(false);
        if (textCount) textCount->gameObject()->setActive(false);
        if (cooldownFill) cooldownFill->setFillAmount(0);
    }
}

void ItemHeroSkill::showFromHero() {
    if (skillAsset_) {
        show(skillAsset_);
        return;
    }
    Hero* hero = Hero::instance();
    // One branch is a temporary, so the whole expression yields one; binding it to a const
    // reference keeps the list alive until the function ends.
    const auto& skills = hero ? hero->listUnlockedSkill() : std::vector<std::shared_ptr<SkillAsset>>{};
    // An index past the list leaves the slot blank: with 2 unlocked skills, index 1 shows the
    // second and index 2 shows nothing.
    show(index >= 0 && index < static_cast<int32_t>(skills.size()) ? skills[static_cast<size_t>(index)] : nullptr);
}

void ItemHeroSkill::OnEvent(UpgradeSkillEvent) {
    // The call runs later, when the slot may be gone, so the lambda tests a Ref instead of using a
    // raw this.
    engine::Ref<ItemHeroSkill> self(this);
    engine::Tween::delayedCall(0, [self] {
        if (self) self->showFromHero();
    });
}

engine::Routine ItemHeroSkill::cooldownRoutine() {
    Hero* hero = Hero::instance();
    // Looked up once, before the loop; the fill then follows this director for as long as it
    // exists.
    engine::Ref<SkillDirector> director = hero && skillAsset_ ? hero->getSkillDirector(skillAsset_->skillId) : nullptr;
    while (true) {
        if (director && cooldownFill) cooldownFill->setFillAmount(director->getCooldownProgress());
        co_await engine::nextFrame();
    }
}

void ItemHeroSkill::onTouchDown() {
    Hero* hero = Hero::instance();
    if (!skillAsset_ || !hero) return;
    const auto it = hero->mapSkillRangeDetector.find(skillAsset_->skillId);
    // A skill with no detector, or a null one, shows no border.
    if (it != hero->mapSkillRangeDetector.end() && it->second) it->second->setBorderActive(true);
}

void ItemHeroSkill::onTouchUp() {
    Hero* hero = Hero::instance();
    if (!skillAsset_ || !hero) return;
    const auto it = hero->mapSkillRangeDetector.find(skillAsset_->skillId);
    if (it != hero->mapSkillRangeDetector.end() && it->second) it->second->setBorderActive(false);
}
