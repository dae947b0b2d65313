/*
 * Fills one skill tile of the research window from a shared SkillAsset. build makes the parts with
 * no skill; setData stores one and calls updateUi, which writes level, picture and rune progress.
 * Without a skill updateUi leaves the tile untouched and progression is 0.
 */
#include "Popup/ILvResearchMagicBook.h"

#include <string>

#include "Helper/MagicBookHelper.h"
#include "Kestrum/UI/UiBuild.h"
#include "Popup/PopupKit.h"

void ILvResearchMagicBook::setData(std::shared_ptr<const SkillAsset> skill) {
    skillAsset_ = std::move(skill);
    updateUi();
}

float ILvResearchMagicBook::progression() const {
    if (!skillAsset_) return 0;
    const HeroSkillId id = skillAsset_->skillId;
    // The price is the one for the skill's present book level: 30 runes against a price of 40 give
    // 0.75, and 60 give 1.5. A price of zero or less gives 0 and avoids the division.
    const int32_t price = MagicBookHelper::getLevelUpPriceRune(MagicBookHelper::getMagicBookLevel(id));
    return price > 0 ? static_cast<float>(MagicBookHelper::getMagicRune(id)) / static_cast<float>(price) : 0.f;
}

void ILvResearchMagicBook::updateUi() {
    if (!skillAsset_) return;
    PopupKit::setText(textLevel, MagicBookHelper::getTextLevel(skillAsset_->skillId, -1));
    if (engine::Image* i = icon.get()) i->setSprite(skillAsset_->sprite);
    if (engine::Image* fill = progressionFill.get()) fill->setFillAmount(progression());
}

ILvResearchMagicBook* ILvResearchMagicBook::build(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* root = UiBuild::element(name, parent, {220, 280});
    UiBuild::image(root, "UI/Tile")->setRaycastTarget(false);
    auto* item = root->addComponent<ILvResearchMagicBook>();
    engine::GameObject* iconGo = UiBuild::element("Icon", root, {150, 150}, {0, 40});
    item->icon = UiBuild::image(iconGo, "Icons/Skill/None", engine::Color::white(), false);
    item->icon->setRaycastTarget(false);
    item->textLevel = PopupKit::text("TextLevel", root, "", {200, 50}, {0, -65}, 34, UiBuild::textColor(), true);
    UiBuild::image(UiBuild::element("BarBack", root, {180, 24}, {0, -110}), "UI/Bar/Back")->setRaycastTarget(false);
    auto* fill = UiBuild::image(UiBuild::element("ProgressionFill", root, {180, 24}, {0, -110}), "UI/Bar/Fill", engine::Color::white(), false);
    // Filled with the horizontal method lets setFillAmount show progress as a share of the width;
    // the bar has the same size and place as BarBack.
    fill->setType(engine::Image::Type::Filled);
    fill->setFillMethod(engine::Image::FillMethod::Horizontal);
    fill->setRaycastTarget(false);
    item->progressionFill = fill;
    return item;
}
