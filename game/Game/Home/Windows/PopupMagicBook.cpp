/*
 * Fills the page of one skill's magic book and carries out its upgrade. setData builds what
 * depends on the skill, such as texts, rows and price icons, and ends in updateUi, which reads the
 * book level and derives everything that changes with it. The upgrade button only opens a
 * confirmation; its answer runs tryUpgrade, which checks both balances, pays, raises the level and
 * calls updateUi again. The prices stored by updateUi are the ones shown, passed to the dialog and
 * paid, so it must run after each change of level.
 */
#include "Game/Home/Windows/PopupMagicBook.h"

#include <algorithm>
#include <utility>

#include "Helper/GameToast.h"
#include "Helper/GoldHelper.h"
#include "Helper/LocalizationHelper.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/DialogListener.h"
#include "Kestrum/Utility/FirstCall.h"
#include "Kestrum/Utility/UiHelper.h"
#include "Popup/PopupKit.h"
#include "Popup/RewardIcon.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"

namespace {

void clearChildren(engine::Transform* holder) {
    if (!holder) return;
    // Works on a copy of the child list, so destroying the children cannot disturb the loop.
    const std::vector<engine::Transform*> old = holder->children();
    for (engine::Transform* c : old) engine::destroy(c->gameObject());
}

void rebuild(const engine::Ref<engine::Transform>& layout) {
    if (auto* rt = engine::RectTransform::cast(layout.get())) engine::LayoutRebuilder::forceRebuildLayoutImmediate(rt);
}

}  // namespace

// Can be called again for another skill: old rows and icons are removed before new ones are built.
// Rows go before the null check, so a null skill leaves the page without rows.
void PopupMagicBook::setData(std::shared_ptr<const SkillAsset> skill) {
    skillAsset_ = std::move(skill);
    for (const auto& row : listItemStat)
        if (row) engine::destroy(row->gameObject());
    for (const auto& row : listItemEnhancement)
        if (row) engine::destroy(row->gameObject());
    // The lists are emptied together with the rows, since updateUi walks them and should meet only
    // rows of the present skill.
    listItemStat.clear();
    listItemEnhancement.clear();
    if (!skillAsset_) return;
    const SkillAsset& s = *skillAsset_;
    PopupKit::setText(textName, LocalizationHelper::getLocalizedText(s.displayName));
    PopupKit::setText(textDescription, LocalizationHelper::getLocalizedText(s.description));
    if (engine::Image* i = icon.get()) i->setSprite(s.sprite);
    if (engine::Transform* layout = layoutStat.get())
        for (SkillStatType type : s.listEnhancementStat) {
            ItemMagicBookStat* row = ItemMagicBookStat::build(layout->gameObject());
            row->setData(type);
            listItemStat.emplace_back(row);
        }
    if (engine::Transform* layout = layoutEnhancement.get())
        for (size_t i = 0; i < s.listEnhancementAsset.size(); ++i) {
            ItemMagicBookEnhancement* row = ItemMagicBookEnhancement::build(layout->gameObject());
            // The row gets its index in the skill's enhancement list as well as the asset, so the
            // order of that list matters here.
            row->setData(s.listEnhancementAsset[i], static_cast<int32_t>(i), skillAsset_);
            listItemEnhancement.emplace_back(row);
        }
    // Without this, each further setData would put another icon on top of the last one in the same
    // holder.
    clearChildren(iconPriceHolderGold.get());
    clearChildren(iconPriceHolderRune.get());
    // The icon serves as a picture only: its amount is a dummy 0 and is hidden, while the price
    // stands in a text of its own. The rune icon also takes the skill id, because runes belong to
    // a skill.
    if (ItemResource* gold = RewardIcon::place(iconPriceHolderGold.get(), PackageRewardType::Gold, 0)) gold->hideTextAmount();
    if (ItemResource* rune = RewardIcon::place(iconPriceHolderRune.get(), PackageRewardType::MagicRune, 0, static_cast<int32_t>(s.skillId)))
        rune->hideTextAmount();
    updateUi();
}

void PopupMagicBook::updateUi() {
    if (!skillAsset_) return;
    const HeroSkillId id = skillAsset_->skillId;
    // The level is read anew from MagicBookHelper and comes first, because the level text and both
    // prices are computed from it.
    bookLevel_ = MagicBookHelper::getMagicBookLevel(id);
    PopupKit::setText(textLevel, MagicBookHelper::getTextLevel(id, bookLevel_));
    priceGold = MagicBookHelper::getLevelUpPriceGold(bookLevel_);
    priceRune = MagicBookHelper::getLevelUpPriceRune(bookLevel_);
    PopupKit::setText(textPriceGold, std::to_string(priceGold));
    // Unlike the gold price, this text is made from the runes owned as well as the price, so it
    // has to be refreshed when either changes.
    PopupKit::setText(textPriceRune, UiHelper::getFormattedRelativePrice(MagicBookHelper::getMagicRune(id), priceRune));
    for (const auto& row : listItemStat)
        if (row) row->updateUi();
    for (const auto& row : listItemEnhancement)
        if (row) row->updateUi();
    // The layouts are rebuilt last, after the rows have set their texts, so that they measure the
    // new content.
    rebuild(layoutStat);
    rebuild(layoutEnhancement);
}

void PopupMagicBook::onClickButtonUpgrade() {
    CanvasGlobal* canvas = CanvasGlobal::instance();
    if (!canvas || !skillAsset_) return;
    // The dialog may be answered after this window is gone. The callback therefore holds a
    // reference and looks the popup up again instead of keeping a bare pointer.
    engine::Ref<PopupMagicBook> self(this);
    canvas->showDialogConfirmUpgradeMagicBook(priceGold, priceRune, skillId())->setActionOnRightButtonClick([self] {
        if (PopupMagicBook* popup = self.get()) popup->tryUpgrade();
    });
}

// Repeats the checks at the moment of the answer, since balances may have changed while the dialog
// was open. Both are tested before anything is paid, so a refusal takes neither gold nor runes.
void PopupMagicBook::tryUpgrade() {
    if (refusedForDamagedData("a magic book upgrade")) return;
    if (!skillAsset_) return;
    const HeroSkillId id = skillAsset_->skillId;
    // Having exactly the price is enough: 500 gold pays a price of 500 and leaves 0. Gold is
    // tested first, so when both are short only the gold toast appears.
    if (GoldHelper::value() < priceGold) {
        GoldHelper::showInsufficientToast();
        return;
    }
    if (MagicBookHelper::getMagicRune(id) < priceRune) {
        GameToast::show(PopupKit::localizedOr("magic_book_not_enough_rune", "Not enough magic runes"), RUNE_TOAST_SECONDS);
        return;
    }
    // Gold and runes leave in memory; raising the level saves the three together.
    GoldHelper::update(-priceGold, false);
    MagicBookHelper::updateMagicRune(id, -priceRune, false);
    // Has to follow both payments: this is the call that saves, and a payment made after it would
    // not be part of that save.
    MagicBookHelper::increaseMagicBookLevel(id);
    GoldHelper::refreshUi();
    MagicBookHelper::refreshUi();
    // Reads the raised level, so the page shows the new values and the next upgrade uses the new
    // prices.
    updateUi();
}

// ---- Template ----

namespace {

constexpr engine::Vector2 kPanel{1000, 1700};

engine::GameObject* build(engine::GameObject* parent) {
    engine::GameObject* root = nullptr;
    auto* popup = PopupKit::windowRoot<PopupMagicBook>(parent, kPanel, &root);
    PopupKit::closeButton(root, kPanel);
    popup->textName = PopupKit::text("TextName", root, "", {kPanel.x - 200, 110}, {0, kPanel.y / 2 - 80}, 64, UiBuild::titleColor(), true);
    engine::GameObject* iconGo = UiBuild::element("Icon", root, {190, 190}, {-330, 580});
    popup->icon = UiBuild::image(iconGo, "Icons/Skill/None", engine::Color::white(), false);
    popup->icon->setRaycastTarget(false);
    popup->textLevel = PopupKit::text("TextLevel", root, "", {190, 60}, {-330, 450}, 40, UiBuild::titleColor(), true);
    UiBuild::LabelStyle body;
    body.size = 34;
    body.color = UiBuild::textDimColor();
    body.alignment = engine::TextAnchor::MiddleLeft;
    popup->textDescription = UiBuild::label("TextDescription", root, "", {620, 250}, {110, 530}, body);
    PopupKit::staticText("HeaderStat", root, "Stats", {860, 60}, {0, 380}, 40, UiBuild::titleColor(), true);
    engine::GameObject* stats = PopupKit::column(root, "LayoutStat", {860, 340}, {0, 345}, 860, 8, false);
    if (auto* rt = engine::RectTransform::cast(stats->transform())) {
        // With the pivot on the top edge, the position marks where the column begins: from 345 it
        // reaches down to 5 at its built height of 340. The enhancement column below is set the
        // same way, from -55 down to -615.
        rt->setPivot({0.5f, 1.f});
        rt->setAnchoredPosition({0, 345});
    }
    popup->layoutStat = stats->transform();
    PopupKit::staticText("HeaderEnhancement", root, "Enhancements", {860, 60}, {0, -20}, 40, UiBuild::titleColor(), true);
    engine::GameObject* enh = PopupKit::column(root, "LayoutEnhancement", {860, 560}, {0, -55}, 860, 8, false);
    if (auto* rt = engine::RectTransform::cast(enh->transform())) {
        rt->setPivot({0.5f, 1.f});
        rt->setAnchoredPosition({0, -55});
    }
    popup->layoutEnhancement = enh->transform();

    // The button finds its handler by this name, so it must match the string given to
    // registerClick in registerTemplate.
    ButtonText* upgrade = PopupKit::button("ButtonUpgrade", root, "UI/ButtonGreen", "", {700, 150}, {0, -740},
                                           "PopupMagicBook.onClickButtonUpgrade");
    PopupKit::staticText("TextUpgrade", upgrade->gameObject(), "Upgrade", {220, 60}, {-225, 0}, 34, UiBuild::textColor(), true);
    engine::GameObject* goldHolder = UiBuild::element("IconPriceHolderGold", upgrade->gameObject(), {70, 70}, {-90, 0});
    // The scale of the holder also applies to the icon that setData places under it, which shrinks
    // to 0.4 of its size.
    goldHolder->transform()->setLocalScale({0.4f, 0.4f, 1});
    popup->iconPriceHolderGold = goldHolder->transform();
    popup->textPriceGold = PopupKit::text("TextPriceGold", upgrade->gameObject(), "", {150, 70}, {20, 0}, 38, UiBuild::textColor(), true);
    engine::GameObject* runeHolder = UiBuild::element("IconPriceHolderRune", upgrade->gameObject(), {70, 70}, {130, 0});
    runeHolder->transform()->setLocalScale({0.4f, 0.4f, 1});
    popup->iconPriceHolderRune = runeHolder->transform();
    popup->textPriceRune = PopupKit::text("TextPriceRune", upgrade->gameObject(), "", {200, 70}, {250, 0}, 34, UiBuild::textColor(), true);
    return root;
}

}  // namespace

void PopupMagicBook::registerTemplate() {
    if (!firstCall<&PopupMagicBook::registerTemplate>()) return;
    PopupKit::registerWindow<PopupMagicBook>(build);
    PopupKit::registerClick<PopupMagicBook, &PopupMagicBook::onClickButtonUpgrade>("PopupMagicBook.onClickButtonUpgrade");
}
