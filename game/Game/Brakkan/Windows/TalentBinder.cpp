/*
 * Shows one talent track in the detail panel and sells its next step. bindItem caches the item,
 * its level and its maxed state, then rebuilds the rows through bindSkillRows or bindStatRows,
 * depending on the track's type. The unlock handler works from that cached state, pays, raises the
 * level and calls bindItem again. The cache is therefore as fresh as the last bind, and any other
 * change to a talent level needs a new bind to show here.
 */
#include "Game/Brakkan/Windows/TalentBinder.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "Game/Brakkan/TalentHelperSvv.h"
#include "Game/Brakkan/Windows/ILvTalentBinder.h"
#include "Helper/AnalyticHelper.h"
#include "Helper/CurrencyType.h"
#include "Helper/DiamondHelper.h"
#include "Helper/SkillHelperSurvivor.h"
#include "Helper/SvvDifficultyHelper.h"
#include "Kestrum/UI/ItemNode.h"
#include "Kestrum/UI/UiBuild.h"
#include "Kestrum/Utility/SaturatingCast.h"
#include "Kestrum/Utility/TUtils.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {
// A stream drops trailing zeros, so 1.5 gives "1.5" and 2 gives "2", where std::to_string would
// print six decimals.
std::string floatText(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
}
// The fraction is cut off, not rounded: 12.7 gives "12". Infinity and NaN have no whole value and
// give "0".
std::string wholeText(float v) { return std::to_string(std::isfinite(v) ? truncateToInt32(v) : 0); }
std::string suffix(const std::string& value) { return TUtils::FormatString(TalentBinder::FORMAT_SUFFIX, value); }
}  // namespace

// Rows already being destroyed and rows without a text are left out, so the result can be shorter
// than the list of children.
std::vector<std::string> TalentBinder::rowTexts() const {
    std::vector<std::string> out;
    if (const engine::Transform* content = layoutContent.get())
        for (engine::Transform* child : content->children())
            if (const ILvTalentBinder* row = child->gameObject()->getComponent<ILvTalentBinder>(); row && !row->isDestroying())
                if (const engine::Text* t = row->textContent.get()) out.push_back(t->text());
    return out;
}

void TalentBinder::setVisible(bool visible) {
    if (engine::GameObject* r = root.get()) r->setActive(visible);
}

void TalentBinder::addRow(const std::string& text) {
    engine::Transform* content = layoutContent.get();
    if (!content) return;
    engine::GameObject* go = UiBuild::element("Row", content->gameObject(), {700, 60});
    auto* row = go->addComponent<ILvTalentBinder>();
    UiBuild::LabelStyle style;
    style.size = 36;
    style.color = UiBuild::textColor();
    row->textContent = UiBuild::label("TextContent", go, "", {700, 60}, {0, 0}, style);
    row->setTextContent(text);
}

// A null item clears the cached item and leaves the panel's contents as they were; the unlock
// button then does nothing. For a real item the maxed state must be read before the rows are
// built, as both row builders use it to decide on a next step. Old rows are removed by walking a
// copy of the child list, because destroying a child at once changes the list itself.
void TalentBinder::bindItem(ILvTalentSurvivor* item) {
    item_ = item;
    if (!item) return;
    const SvvUpgradeType type = item->skillType();
    if (engine::Text* t = textName.get())
        if (const engine::Text* n = item->textName.get()) t->setText(n->text());
    if (engine::Image* i = icon.get())
        if (const engine::Image* src = item->icon.get()) i->setSprite(src->sprite());
    itemMaxed_ = TalentHelperSvv::isMaxed(type);
    if (ItemNode* node = nodeBuyable.get()) node->setPositive(!itemMaxed_);
    itemLevel_ = TalentHelperSvv::getCurrentTalentLevel(type);
    // A maxed track has no next price, so the old text stays in the label while the node shows its
    // negative item.
    if (!itemMaxed_)
        if (engine::Text* t = textPrice.get()) t->setText(TUtils::FormatString(FORMAT_PRICE, TalentHelperSvv::diamondPriceForLevel(itemLevel_)));
    // Rows removed now, not at the end of the frame, so the rebuilt list is the only one.
    if (engine::Transform* content = layoutContent.get())
        for (engine::Transform* child : std::vector<engine::Transform*>(content->children())) engine::destroyImmediate(child->gameObject());
    const UpgradeSingleTypeAsset* track = TalentHelperSvv::findTrack(type);
    if (!track) return;
    // The next step's index is also the number of steps owned. Capping it at the list's size keeps
    // the summing loops inside the list: index 7 with 5 steps counts as 5 owned.
    const int32_t owned = std::min<int32_t>(TalentHelperSvv::getNextTalentIndex(type), int32_t(track->listStep.size()));
    if (SkillHelperSurvivor::isSkill(type)) bindSkillRows(track, owned);
    else bindStatRows(track, owned);
}

// Stat steps add up to a single row. With steps 5, 5 and 10 and two owned, the description is
// built for 10 and the suffix is " (+10%)". With all three owned there is no step to read, so no
// suffix is added.
void TalentBinder::bindStatRows(const UpgradeSingleTypeAsset* track, int32_t owned) {
    float sum = 0;
    for (int32_t i = 0; i < owned; ++i) sum += track->listStep[size_t(i)].numberValue;
    std::string text = SkillHelperSurvivor::getNonstakableTalentDescription(track->type, sum);
    if (!itemMaxed_ && owned < int32_t(track->listStep.size()))
        text += suffix(floatText(track->listStep[size_t(owned)].numberValue) + std::string(UNIT));
    addRow(text);
}

// Skill steps hold several fields, so the owned ones are stacked into one total and each field
// gets its own row. When no step is left, next is a default SkillUpgrade, and the tests against
// zero rely on its fields being zero.
void TalentBinder::bindSkillRows(const UpgradeSingleTypeAsset* track, int32_t owned) {
    SkillUpgrade have;
    for (int32_t i = 0; i < owned; ++i) have.stack(track->listStep[size_t(i)].skillValue);
    const bool hasNext = !itemMaxed_ && owned < int32_t(track->listStep.size());
    const SkillUpgrade next = hasNext ? track->listStep[size_t(owned)].skillValue : SkillUpgrade{};
    const SvvUpgradeType t = track->type;
    using H = SkillHelperSurvivor;
    // A field gets a row if it is owned or comes with the next step, and the suffix only if the
    // next step changes it. An owned count of 2 with a next count of 0 shows the plain line; 0
    // owned and 1 next shows the line for 0 with " (+1)".
    auto row = [this](bool show, std::string line, bool withNext, const std::string& nextText) {
        if (!show) return;
        addRow(withNext ? line + suffix(nextText) : line);
    };
    const std::string unit(UNIT), seconds(UNIT_SECONDS);
    row(have.count != 0 || next.count != 0, H::getUpgradeDescriptionCountTalent(t, float(have.count)), next.count != 0, std::to_string(next.count));
    row(have.damage != 0 || next.damage != 0, H::getUpgradeDescriptionDamage(t, have.damage), next.damage != 0, floatText(next.damage));
    row(have.interval != 0 || next.interval != 0, H::getUpgradeDescriptionInterval(t, have.interval), next.interval != 0, floatText(next.interval) + seconds);
    // Duration, range and speed gains are shown as whole percentages, while the interval gain
    // above keeps its decimals and is in seconds.
    row(have.duration != 0 || next.duration != 0, H::getUpgradeDescriptionDuration(t, have.duration), next.duration != 0, wholeText(next.duration) + unit);
    row(have.range != 0 || next.range != 0, H::getUpgradeDescriptionRange(t, have.range), next.range != 0, wholeText(next.range) + unit);
    row(have.speed != 0 || next.speed != 0, H::getUpgradeDescriptionSpeed(t, have.speed), next.speed != 0, wholeText(next.speed) + unit);
    row(have.goThroughCount != 0 || next.goThroughCount != 0, H::getUpgradeDescriptionGoThroughCount(t, float(have.goThroughCount)),
        next.goThroughCount != 0, std::to_string(next.goThroughCount));
}

void TalentBinder::onClickButtonUnlock() {
    ILvTalentSurvivor* shown = item_.get();
    if (!shown || itemMaxed_) return;
    const SvvUpgradeType type = shown->skillType();
    // The price is taken before the purchase. bindItem below moves itemLevel_ on to the new level,
    // yet the log must report what was paid.
    const int32_t price = TalentHelperSvv::diamondPriceForLevel(itemLevel_);
    // Payment comes first: if it is refused, neither the level nor the log is touched.
    if (!DiamondHelper::tryToConsume(price)) return;
    TalentHelperSvv::increaseTalentLevel(type);
    shown->refresh();
    bindItem(shown);
    // The reached difficulty minus one, held inside the difficulty values.
    const int32_t difficulty = std::clamp(SvvDifficultyHelper::reached() - 1, 0, 2);
    AnalyticHelper::logEventUpgradeTalent("Survivor", enumName(static_cast<SvvDifficulty>(difficulty)), enumName(type));
    AnalyticHelper::logEventResourceFlowTypeSink(enumName(CurrencyType::Diamond), price, ITEM_TYPE, enumName(type));
}
