/*
 * Fills and runs a two-tab window. Registering the templates gives the window and its rows their
 * builders and click names; building wires the buttons and panels, and the window's start picks
 * the spell tab. The spell panel makes a row for each unlocked skill and keeps the rows in display
 * order, which later decides where upgrade lines are inserted. A tap goes from the row to the
 * panel, which folds the open row and, if another one was tapped, unfolds that. The panel holds
 * one unfolded row at a time.
 */
#include "Game/Day/Windows/PopupSpellPreview.h"

#include <algorithm>
#include <string>

#include "Game/Day/Hero.h"
#include "Game/Day/SkillDirector/SkillDirector.h"
#include "Kestrum/Utility/FirstCall.h"
#include "Helper/StageHelper.h"
#include "Popup/PopupKit.h"
#include "engine/core/Resources.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

namespace {

// Only an empty term uses the fallback. Any other term is handed over as its own default text.
std::string termOr(const std::string& term, const std::string& fallback) {
    if (term.empty()) return fallback;
    return PopupKit::localizedOr(term, term);
}

// Casts before rebuilding, so a null transform or one that is not a rect is passed over. Called
// after rows are added or removed, so their positions are right at once.
void rebuild(engine::Transform* layout) {
    if (auto* rect = layout ? engine::RectTransform::cast(layout) : nullptr) engine::LayoutRebuilder::forceRebuildLayoutImmediate(rect);
}

}  // namespace

// ---- Skill rows ----

void ILvSpellPreview::setData(std::shared_ptr<SkillAsset> skill) {
    skillAsset_ = std::move(skill);
    if (!skillAsset_) return;
    if (engine::Image* image = icon.get()) image->setSprite(skillAsset_->sprite.empty() ? "day-windows/SkillIcon" : skillAsset_->sprite);
    PopupKit::setText(textSkillName, termOr(skillAsset_->displayName, enumName(skillAsset_->skillId)));
    const Hero* hero = Hero::instance();
    const SkillDirector* director = hero ? hero->getSkillDirector(skillAsset_->skillId) : nullptr;
    PopupKit::setText(textSkillLevel, std::to_string(director ? director->upgradedLevel() : 0));
}

void ILvSpellPreview::setStatusExpanded(bool expanded) {
    engine::Transform* t = arrow.get();
    if (!t) return;
    // Drops a turn still in progress, so that two tweens never pull the same arrow. The new one
    // reads the current angle as its start: an arrow stopped at 90 on its way to 180 turns back
    // from 90 to 0.
    engine::Tween::kill(t);
    // The tween outlives this call, so its callbacks hold a reference they can test rather than
    // the bare pointer.
    engine::Ref<engine::Transform> target(t);
    engine::Tween::to<float>([target] { return target ? target->localRotationZ() : 0.f; },
                             [target](float z) {
                                 if (target) target->setLocalRotationZ(z);
                             },
                             expanded ? 180.f : 0.f, ARROW_SECONDS)
        .setEase(engine::Ease::Linear)
        .setUpdate(true)
        .setId(t)
        .setLink(t->gameObject());
}

void ILvSpellPreview::onClick() {
    if (PanelSpellPreview* panel = PanelSpellPreview::instance()) panel->onClickItem(this);
}

void ILvSpellPreviewDetail::setData(const SkillUpgradeAsset& upgrade) {
    upgradeId = upgrade.id;
    PopupKit::setText(textName, termOr(upgrade.displayName, "Upgrade " + std::to_string(upgrade.id)));
    PopupKit::setText(textDescription, termOr(upgrade.description, std::string()));
}

// ---- Spell tab ----

void PanelSpellPreview::initUi() {
    const Hero* hero = Hero::instance();
    engine::Transform* parent = layout.get();
    if (!hero || !parent) return;
    for (const auto& skill : hero->listUnlockedSkill()) {
        if (!skill) continue;
        engine::GameObject* go = engine::Resources::instantiate(prefabItemSpellPreview, parent->gameObject());
        auto* item = go ? go->getComponent<ILvSpellPreview>() : nullptr;
        if (!item) continue;
        item->setData(skill);
        listItem.emplace_back(item);
    }
    // One rebuild after the loop covers all the new rows.
    rebuild(parent);
}

// With row A open, a tap on A folds it and stops here, while a tap on B folds A and goes on to
// unfold B. With nothing open, the tapped row unfolds directly.
void PanelSpellPreview::onClickItem(ILvSpellPreview* item) {
    if (!item) return;
    if (ILvSpellPreview* open = expandedItem.get()) {
        const bool isOther = open != item;
        collapseItem();
        if (!isOther) return;  // a second tap folds it
    }
    expandItem(item);
}

void PanelSpellPreview::expandItem(ILvSpellPreview* item) {
    // Must be set before the delayed call runs, because addDetails compares its row with this
    // field and drops out when they differ.
    expandedItem = item;
    item->setStatusExpanded(true);
    // Panel and row may both be gone by the next frame, so the callback carries references and the
    // panel is tested before use.
    engine::Ref<PanelSpellPreview> self(this);
    engine::Ref<ILvSpellPreview> row(item);
    // The details go in on the next frame.
    engine::Tween::delayedCall(0, [self, row] {
        if (PanelSpellPreview* panel = self.get()) panel->addDetails(row);
    }, true).setLink(gameObject());
}

// Creates one line for each upgrade of the row's skill and moves it under that row. Without a
// director for the skill nothing is added, though the row still counts as unfolded.
void PanelSpellPreview::addDetails(engine::Ref<ILvSpellPreview> row) {
    ILvSpellPreview* item = row.get();
    engine::Transform* parent = layout.get();
    // Folded again (or another row unfolded) before this frame: nothing to add.
    if (!item || item != expandedItem.get() || !parent || !item->skillAsset()) return;
    const Hero* hero = Hero::instance();
    const SkillDirector* director = hero ? hero->getSkillDirector(item->skillAsset()->skillId) : nullptr;
    if (!director) return;
    // The row's place in listItem doubles as its sibling index in the layout. This holds only
    // while the skill rows are the layout's other children, in the same order, so lines of a
    // previously open row must have been removed first.
    const auto at = std::find_if(listItem.begin(), listItem.end(), [item](const auto& r) { return r.get() == item; });
    const int32_t rowIndex = static_cast<int32_t>(at - listItem.begin());
    int32_t i = 0;
    for (const auto& upgradeRef : director->listUpgradedAsset()) {
        SkillUpgradeAsset* upgrade = upgradeRef.get();
        if (!upgrade) continue;
        engine::GameObject* go = engine::Resources::instantiate(prefabItemSpellPreviewDetail, parent->gameObject());
        auto* detail = go ? go->getComponent<ILvSpellPreviewDetail>() : nullptr;
        if (!detail) continue;
        // Counted only once a line really exists, so skipped upgrades leave no gaps in the
        // numbering.
        ++i;
        detail->setData(*upgrade);
        // With rows 0, 1 and 2 and row 1 unfolded, two upgrades go to indices 2 and 3, which
        // pushes the last row to 4.
        go->transform()->setSiblingIndex(rowIndex + i);
        listDetail.emplace_back(detail);
    }
    rebuild(parent);
}

// Undoes expandItem and addDetails together: lines, arrow and the record of the open row. Clearing
// expandedItem also makes a pending addDetails for that row do nothing. With no row open it only
// rebuilds the layout.
void PanelSpellPreview::collapseItem() {
    for (const auto& detail : listDetail)
        if (detail) engine::destroy(detail->gameObject());
    listDetail.clear();
    if (ILvSpellPreview* item = expandedItem.get()) item->setStatusExpanded(false);
    expandedItem = engine::Ref<ILvSpellPreview>();
    rebuild(layout.get());
}

// ---- Window ----

void PopupSpellPreview::selectTab(ButtonText* button) {
    if (!button || button == selectedButton.get()) return;
    if (ButtonText* old = selectedButton.get()) old->setColorTintNormal(colorInactive);
    button->setColorTintNormal(colorActive);
    selectedButton = button;
    if (engine::GameObject* spell = panelSpell.get()) spell->setActive(button == buttonSpell.get());
    if (engine::GameObject* monster = panelMonster.get()) monster->setActive(button == buttonMonster.get());
}

// ---- Templates ----

namespace {

constexpr engine::Vector2 SIZE{960, 1500};
constexpr engine::Vector2 PANEL{880, 1150};

engine::GameObject* buildSkillRow(engine::GameObject* parent) {
    ButtonText* button = UiBuild::textButton("ILvSpellPreview", parent, "day-windows/SkillRow", "", {820, 120}, {0, 0});
    // The click is bound by name. It reaches ILvSpellPreview::onClick through the registration
    // under the same name in registerTemplate, so the two must match.
    engine::bindClick(button, {std::string(ILvSpellPreview::ACTION_CLICK), ""});
    engine::GameObject* go = button->gameObject();
    auto* row = go->addComponent<ILvSpellPreview>();
    row->icon = PopupKit::picture("Icon", go, "day-windows/SkillIcon", {90, 90}, {-350, 0});
    row->textSkillName = PopupKit::text("TextSkillName", go, "", {480, 70}, {-40, 0}, 42, engine::Color::white(), true);
    row->textSkillLevel = PopupKit::text("TextSkillLevel", go, "", {120, 70}, {250, 0}, 44, UiBuild::titleColor(), true);
    // The picture sits in a child, so turning this element turns the shape. Angle 0 is the folded
    // state that setStatusExpanded(false) returns to.
    engine::GameObject* arrow = UiBuild::element("Arrow", go, {60, 60}, {355, 0});
    PopupKit::picture("Shape", arrow, "day-windows/Arrow", {50, 50}, {0, 0});
    arrow->transform()->setLocalRotationZ(0);
    row->arrow = arrow->transform();
    return go;
}

engine::GameObject* buildDetailRow(engine::GameObject* parent) {
    engine::GameObject* go = UiBuild::element("ILvSpellPreviewDetail", parent, {780, 100});
    PopupKit::picture("Frame", go, "day-windows/DetailRow", {780, 100}, {0, 0});
    auto* detail = go->addComponent<ILvSpellPreviewDetail>();
    detail->textName = PopupKit::text("TextName", go, "", {740, 46}, {0, 22}, 34, engine::Color::white(), true);
    detail->textDescription = PopupKit::text("TextDescription", go, "", {740, 40}, {0, -24}, 28, UiBuild::textDimColor());
    return go;
}

// Each path is tested before it is registered, so repeated calls are harmless and a template
// already present is kept.
void registerRows() {
    const auto reg = [](std::string_view path, engine::GameObject* (*fn)(engine::GameObject*)) {
        if (!engine::Resources::hasTemplate(std::string(path))) engine::Resources::registerTemplate(std::string(path), fn);
    };
    reg(ILvSpellPreview::TEMPLATE, buildSkillRow);
    reg(ILvSpellPreviewDetail::TEMPLATE, buildDetailRow);
    PanelMonsterPreview::registerRowTemplates();
}

engine::GameObject* build(engine::GameObject* parent) {
    engine::GameObject* root = nullptr;
    auto* window = PopupKit::titledWindow<PopupSpellPreview>(parent, SIZE, PopupKit::localizedOr("spell_preview_title", "Spells"), &root);
    window->preventCaching = true;
    ButtonText* spell = PopupKit::button(std::string(PopupSpellPreview::BUTTON_SPELL), root, "day-windows/Tab",
                                         PopupKit::localizedOr("spell_preview_tab_spell", "Spells"), {400, 120}, {-210, 540},
                                         PopupSpellPreview::ACTION_SPELL);
    ButtonText* monster = PopupKit::button(std::string(PopupSpellPreview::BUTTON_MONSTER), root, "day-windows/Tab",
                                           PopupKit::localizedOr("spell_preview_tab_monster", "Monsters"), {400, 120}, {210, 540},
                                           PopupSpellPreview::ACTION_MONSTER);
    // Both tabs start in the inactive tint; selectTab lights the first one when the window starts.
    spell->setColorTintNormal(window->colorInactive);
    monster->setColorTintNormal(window->colorInactive);
    window->buttonSpell = spell;
    window->buttonMonster = monster;

    // Both panels take the same place, since only one is shown at a time. Centred at -110 and 1150
    // high, their top edge is at 465, 15 below the tabs, whose lower edge is at 540 - 60 = 480.
    engine::GameObject* spellPanel = UiBuild::element("PanelSpell", root, PANEL, {0, -110});
    auto* spells = spellPanel->addComponent<PanelSpellPreview>();
    spells->layout = PopupKit::column(spellPanel, "Layout", PANEL, {0, 0}, 820, 14, true)->transform();
    window->panelSpell = spellPanel;

    engine::GameObject* monsterPanel = UiBuild::element("PanelMonster", root, PANEL, {0, -110});
    auto* monsters = monsterPanel->addComponent<PanelMonsterPreview>();
    monsters->layout = PopupKit::column(monsterPanel, "Layout", PANEL, {0, 0}, 820, 20, true)->transform();
    window->panelMonster = monsterPanel;
    return root;
}

}  // namespace

void PopupSpellPreview::registerTemplate() {
    // Stands before the first-call test on purpose: row templates are looked up at every call and
    // added where missing, while the window and click registrations below run once.
    registerRows();
    if (!firstCall<&PopupSpellPreview::registerTemplate>()) return;
    PopupKit::registerWindow<PopupSpellPreview>(build);
    PopupKit::registerClick<PopupSpellPreview, &PopupSpellPreview::onClickButtonSpell>(ACTION_SPELL);
    PopupKit::registerClick<PopupSpellPreview, &PopupSpellPreview::onClickButtonMonster>(ACTION_MONSTER);
    PopupKit::registerClick<ILvSpellPreview, &ILvSpellPreview::onClick>(ILvSpellPreview::ACTION_CLICK);
}
