/*
 * Builds gem pictures and paints the effect, amount and colours on them. buildGemIcon lays out
 * nodes with fixed names, and paintEffect later finds the amount tag through those names, so the
 * two must change together. The amount is not stored as a number: effectAmount asks for the gem's
 * description in the selected game mode, and firstFigure cuts the figure out of that text.
 */
#include "Popup/GemLook.h"

#include <algorithm>
#include <cctype>

#include "Helper/GemDatabase.h"
#include "Helper/GemHelper.h"
#include "Helper/StageHelper.h"
#include "Kestrum/UI/UiBuild.h"
#include "engine/render/Palette.h"

namespace GemLook {

engine::Color gradeColor(GemGrade grade) {
    const int32_t g = static_cast<int32_t>(grade);
    // The range test comes first, so a palette name is built only from a grade between the lowest
    // and the highest; None and stray values get the empty slot's colour.
    if (g < GEM_GRADE_LOWEST || g > GEM_GRADE_HIGHEST) return engine::Palette::get("gemEmpty", engine::Color{0.35f, 0.37f, 0.42f, 1});
    return engine::Palette::get("gemGrade" + enumName(grade), engine::Color::white());
}

std::string effectSprite(GemEffect effect) { return "Gems/Effect/" + enumName(effect); }

const GemGradeInfo& emptyGradeInfo() {
    // Static, so the returned reference stays valid after the call.
    static const GemGradeInfo empty{GemGrade::None, "Gems/EmptySlot", "UI/Frame", "UI/Frame", "UI/Frame", "UI/Dot", "UI/PanelLight"};
    return empty;
}

const GearAsset* gearAsset(GearType type) {
    // Bound by reference, so the returned pointer leads into the database's own list and not to a
    // copy.
    for (const GearAsset& g : GemDatabase::instance().listGear)
        if (g.type == type) return &g;
    return nullptr;
}

void buildGemIcon(engine::GameObject* parent, float side, engine::Vector2 pos, engine::Ref<engine::Image>& icon,
                  engine::Ref<engine::Image>& iconEffect) {
    engine::GameObject* iconGo = UiBuild::element("Icon", parent, {side, side}, pos);
    icon = UiBuild::image(iconGo, "Icons/Gem/Common", engine::Color::white(), false);
    icon->setRaycastTarget(false);
    engine::GameObject* markGo = UiBuild::element("Effect", iconGo, {side * 0.5f, side * 0.5f}, {0, -side * 0.04f});
    iconEffect = UiBuild::image(markGo, "Gems/Effect/None", engine::Color::white(), false);
    iconEffect->setRaycastTarget(false);
    // The tag hangs from the mark so that whoever paints the mark finds it.
    const engine::Vector2 tagSize{side * 1.1f, side * 0.32f};
    engine::GameObject* tag = UiBuild::element("EffectAmount", markGo, tagSize, {0, -side * 0.44f});
    UiBuild::image(tag, "UI/PanelDark", engine::Color::white().withAlpha(0.85f))->setRaycastTarget(false);
    UiBuild::LabelStyle style;
    // The text never goes below 24: a side of 60 would give 16.2 and gets 24, while a side of 200
    // gets 54.
    style.size = std::max(24.f, side * 0.27f);
    style.bold = true;
    UiBuild::label("TextEffectAmount", tag, "", tagSize, {0, 0}, style)->setWrapping(false);
    // Hidden until paintEffect has an amount to put on it.
    tag->setActive(false);
}

void paintEffect(const engine::Ref<engine::Image>& iconEffect, const GemId& gem) {
    engine::Image* mark = iconEffect.get();
    if (!mark) return;
    mark->setSprite(effectSprite(gem.effect));
    mark->setColor(engine::Color::white());
    // A mark without this child is still painted; it just shows no amount.
    engine::Transform* tag = mark->transform()->find("EffectAmount");
    if (!tag) return;
    const std::string amount = gem.effect == GemEffect::None ? std::string() : effectAmount(gem);
    tag->gameObject()->setActive(!amount.empty());
    if (engine::Transform* t = tag->find("TextEffectAmount"))
        if (auto* text = t->gameObject()->getComponent<engine::Text>()) text->setText(amount);
}

std::string effectAmount(const GemId& gem) {
    // The list holds this gem alone, so the first figure in the text is its own.
    return firstFigure(GemHelper::getGemDescription(StageHelper::selectingGameMode(), {gem}));
}

std::string firstFigure(const std::string& text) {
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    // With "+20% turret critical damage", begin stops at index 1 and end at 3; the sign moves
    // begin back to 0 and the unit moves end to 4, which gives "+20%".
    size_t begin = 0;
    while (begin < text.size() && !digit(text[begin])) ++begin;
    if (begin == text.size()) return {};
    // In "1,200." the comma stays, since a digit follows it, and the last dot is left out.
    size_t end = begin;
    // Decimal marks belong to the figure only between digits ("1.5", not the sentence's last dot).
    while (end < text.size() && (digit(text[end]) || ((text[end] == '.' || text[end] == ',') && end + 1 < text.size() && digit(text[end + 1]))))
        ++end;
    // A sign counts only when it touches the figure: "+ 20" gives "20".
    if (begin > 0 && (text[begin - 1] == '+' || text[begin - 1] == '-')) --begin;
    if (end < text.size() && (text[end] == '%' || text[end] == 's' || text[end] == 'x')) {
        // A unit is one letter standing alone ("5s", not "5 shots" nor "50seconds").
        const bool alone = text[end] == '%' || end + 1 == text.size() || !std::isalpha(static_cast<unsigned char>(text[end + 1]));
        if (alone) ++end;
    }
    return text.substr(begin, end - begin);
}

void paint(const engine::Ref<engine::Image>& image, const std::string& sprite, engine::Color tint) {
    engine::Image* i = image.get();
    if (!i) return;
    // An empty name keeps the sprite already there, but the tint below is still applied.
    if (!sprite.empty()) i->setSprite(sprite);
    i->setColor(tint);
}

}  // namespace GemLook
