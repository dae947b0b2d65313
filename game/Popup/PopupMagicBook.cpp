/*
 * Fills and runs the magic book page of one skill, with its two kinds of row. The page's setData
 * builds the rows and price icons and ends in updateUi, which reads the book level, keeps it with
 * both prices in members and then updates the rows. Stat rows take skill and level from the open
 * page through its instance, while enhancement rows hold the skill themselves and ask
 * MagicBookHelper for the level. An upgrade runs from the button through a confirmation to
 * tryUpgrade, which pays the kept prices and redraws.
 */
#include "Popup/PopupMagicBook.h"

#include <algorithm>
#include <utility>

#include "Game/Home/PanelTalentDay.h"
#include "Helper/DamagedDataGate.h"
#include "Helper/GameToast.h"
#include "Helper/GoldHelper.h"
#include "Helper/LocalizationHelper.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/DialogListener.h"
#include "Kestrum/UI/TextLinkHandler.h"
#include "Kestrum/Utility/TUtils.h"
#include "Kestrum/Utility/UiHelper.h"
#include "Popup/PopupKit.h"
#include "Popup/PopupSkillUpgradeSingle.h"
#include "Popup/RewardIcon.h"
#include "engine/ui/Button.h"
#include "engine/render/Palette.h"
#include "engine/ui/Layout.h"

namespace {

// Wraps the pattern as a format item: "0.##" is passed on as "{0:0.##}".
std::string formatValue(float value, const std::string& format) { return TUtils::FormatString("{0:" + format + "}", value); }

// Scales each part rather than a finished sum, because the row later hands the whole detail to the
// stat popup.
void scaleParts(EnhancementStatDetail& d, float factor) {
    d.baseValue *= factor;
    d.upgradeValue *= factor;
    d.gemValue *= factor;
}

// Walks a copy of the child list, so destroying children cannot disturb the loop.
void clearChildren(engine::Transform* holder) {
    if (!holder) return;
    const std::vector<engine::Transform*> old = holder->children();
    for (engine::Transform* c : old) engine::destroy(c->gameObject());
}

void rebuild(const engine::Ref<engine::Transform>& layout) {
    if (auto* rt = engine::RectTransform::cast(layout.get())) engine::LayoutRebuilder::forceRebuildLayoutImmediate(rt);
}

}  // namespace

// ---- Stat rows ----

void ItemMagicBookStat::setData(SkillStatType type) {
    // Only names the row. The numbers come from updateUi, which the page calls once all its rows
    // exist.
    statType = type;
    PopupKit::setText(textStatName, MagicBookHelper::getStatTypeLabel(type));
}

// Evaluates the stat at the page's book level and at the next one, for example 3 and 4, and shows
// the difference as the gain. With no open page or no skill the row keeps its texts.
void ItemMagicBookStat::updateUi() {
    const PopupMagicBook* popup = PopupMagicBook::instance();
    if (!popup || !popup->skillAsset()) return;
    const SkillAsset& skill = *popup->skillAsset();
    EnhancementStatDetail d = MagicBookHelper::getStatValue(skill, statType, popup->bookLevel());
    EnhancementStatDetail n = MagicBookHelper::getStatValue(skill, statType, popup->bookLevel() + 1);
    // The explosion range reads as a percentage.
    if (statType == SkillStatType::DamageRange) {
        // Both levels are scaled before the gain is taken, so value and gain share one unit: a
        // base of 0.25 becomes 25.
        scaleParts(d, 100.f);
        scaleParts(n, 100.f);
    }
    // Stored after scaling, so a tap shows the same numbers as the row.
    statDetail = d;
    const float gain = n.total() - d.total();
    PopupKit::setText(textCurrentValue, PopupKit::localizedOr("magic_book_stat_value", "{[VALUE]}", {formatValue(d.total(), format)}));
    if (engine::Text* t = textUpgradeAmount.get()) {
        // A stat that does not grow at the next level hides this label instead of showing a zero
        // or negative gain.
        t->gameObject()->setActive(gain > 0);
        if (gain > 0)
            t->setText(PopupKit::localizedOr("magic_book_stat_gain_sign", "+") +
                       PopupKit::localizedOr("magic_book_stat_gain", "{[VALUE]}", {formatValue(gain, format)}));
    }
}

// Passes on the detail stored by the last updateUi, along with the row's height on screen, so
// updateUi has to run before a tap has numbers to show.
void ItemMagicBookStat::onClick() {
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupStatDetail(statDetail, transform()->position().y);
}

ItemMagicBookStat* ItemMagicBookStat::build(engine::GameObject* parent) {
    engine::GameObject* root = UiBuild::element("ItemMagicBookStat", parent, {860, 76});
    UiBuild::image(root, "Popup/MagicBook/StatRow");
    auto* row = root->addComponent<ItemMagicBookStat>();
    UiBuild::LabelStyle left;
    left.size = 38;
    left.color = UiBuild::textColor();
    left.alignment = engine::TextAnchor::MiddleLeft;
    row->textStatName = UiBuild::label("TextStatName", root, "", {400, 76}, {-200, 0}, left);
    row->textCurrentValue = PopupKit::text("TextCurrentValue", root, "", {220, 76}, {150, 0}, 40, UiBuild::textColor(), true);
    row->textUpgradeAmount = PopupKit::text("TextUpgradeAmount", root, "", {180, 76}, {340, 0}, 38, engine::Palette::get("success"), true);
    // The handler keeps a Ref and tests it at the click, because the page destroys its rows
    // whenever it gets a new skill.
    engine::Ref<ItemMagicBookStat> ref(row);
    root->addComponent<engine::Button>()->onClick().add([ref] {
        if (ItemMagicBookStat* r = ref.get()) r->onClick();
    });
    return row;
}

// ---- Enhancement rows ----

std::string ItemMagicBookEnhancement::buildText(const std::vector<std::string>& listKey) {
    // The empty list has to leave here: back() needs an element, and size() - 1 would wrap around
    // below.
    if (listKey.empty()) return {};
    std::string text = LocalizationHelper::getLocalizedText(listKey.back());
    // The condition tests i and then lowers it, so the last key, already translated, is skipped.
    // With keys A, B, C the loop puts C into B and that result into A; a single key never enters
    // it.
    for (size_t i = listKey.size() - 1; i-- > 0;) text = LocalizationHelper::getLocalizedText(listKey[i], {text});
    return text;
}

// The index is the row's place in the skill's enhancement list and selects its unlock level from
// the shared table. updateUi must follow to show the locked or unlocked look.
ItemMagicBookEnhancement* ItemMagicBookEnhancement::setData(const SkillEnhancementAsset& asset, int32_t index,
                                                           std::shared_ptr<const SkillAsset> skill) {
    enhancementAsset = asset;
    skillAsset = std::move(skill);
    const auto& table = MagicBookHelper::enhancementUnlockLevels;
    // Rows past the table never unlock.
    levelToUnlock_ = index >= 0 && static_cast<size_t>(index) < table.size() ? table[static_cast<size_t>(index)] : INT32_MAX;
    PopupKit::setText(textEffect, buildText(asset.listKey));
    if (engine::Text* t = textEffect.get()) {
        // A handler already on the label is reused, so a repeated setData adds no second one; the
        // callback is set again either way.
        TextLinkHandler* handler = t->getComponent<TextLinkHandler>();
        if (!handler) {
            handler = t->gameObject()->addComponent<TextLinkHandler>();
            handler->uiText = t;
        }
        engine::Ref<ItemMagicBookEnhancement> self(this);
        handler->setOnClickLinkCallback([self](engine::Vector3 p) {
            if (ItemMagicBookEnhancement* row = self.get()) row->onClickLink(p);
        });
    }
    return this;
}

// Reaching the unlock level is enough: a row for level 5 is locked at 4 and open at 5. A row
// without a skill counts as locked.
bool ItemMagicBookEnhancement::isLocked() const {
    return !skillAsset || MagicBookHelper::getMagicBookLevel(skillAsset->skillId) < levelToUnlock_;
}

void ItemMagicBookEnhancement::updateUi() {
    const bool locked = isLocked();
    if (engine::Image* f = frame.get()) {
        // The frame sprites follow the talent panel when there is one and otherwise fall back to
        // its constants, so the page does not depend on that panel being open.
        const PanelTalentDay* panel = PanelTalentDay::instance();
        const std::string active = panel ? panel->spriteFrameActive : std::string(PanelTalentDay::FRAME_ACTIVE);
        const std::string inactive = panel ? panel->spriteFrameInactive : std::string(PanelTalentDay::FRAME_INACTIVE);
        f->setSprite(locked ? inactive : active);
    }
    if (engine::Text* t = textEffect.get()) t->setColor(locked ? COLOR_LOCKED : COLOR_UNLOCKED);
    if (engine::GameObject* g = groupUnlockedLevel.get()) g->setActive(locked);
    if (locked) PopupKit::setText(textUnlockedLevel, std::to_string(levelToUnlock_));
}

// The callback gets only a position, not which link was hit, so every link in the text leads to
// the row's one referenced upgrade. An id of 0 means there is none, and an id not found in the
// skill's list does nothing.
void ItemMagicBookEnhancement::onClickLink(engine::Vector3 clickPosition) {
    if (enhancementAsset.refUpgradeAssetId == 0 || !skillAsset || !skillAsset->listUpgradeAsset) return;
    const auto& upgrades = *skillAsset->listUpgradeAsset;
    // Null entries are tested first, so a gap in the list is passed over.
    const auto it = std::find_if(upgrades.begin(), upgrades.end(), [this](const std::shared_ptr<SkillUpgradeAsset>& u) {
        return u && u->id == enhancementAsset.refUpgradeAssetId;
    });
    if (it == upgrades.end()) return;
    CanvasGlobal* canvas = CanvasGlobal::instance();
    if (!canvas) return;
    if (Popup* window = canvas->showPopupSkillUpgradeSingle())
        if (auto* single = window->getComponent<PopupSkillUpgradeSingle>()) single->setData(*it, clickPosition);
}

ItemMagicBookEnhancement* ItemMagicBookEnhancement::build(engine::GameObject* parent) {
    engine::GameObject* root = UiBuild::element("ItemMagicBookEnhancement", parent, {860, 96});
    auto* row = root->addComponent<ItemMagicBookEnhancement>();
    row->frame = UiBuild::image(root, PanelTalentDay::FRAME_ACTIVE);
    UiBuild::LabelStyle body;
    body.size = 34;
    body.color = COLOR_UNLOCKED;
    body.alignment = engine::TextAnchor::MiddleLeft;
    row->textEffect = UiBuild::label("TextEffect", root, "", {640, 90}, {-90, 0}, body);
    // The link handler sits on this label, so it has to receive taps; the lock plate below gives
    // them up.
    row->textEffect->setRaycastTarget(true);
    engine::GameObject* group = UiBuild::element("GroupUnlockedLevel", root, {180, 80}, {330, 0});
    UiBuild::image(group, "Popup/MagicBook/LockPlate")->setRaycastTarget(false);
    PopupKit::picture("IconLock", group, "Home/Castle/Lock", {44, 44}, {-55, 0});
    row->textUnlockedLevel = PopupKit::text("TextLevel", group, "", {110, 80}, {25, 0}, 36, UiBuild::textDimColor(), true);
    row->groupUnlockedLevel = group;
    return row;
}

// ---- The page ----

void PopupMagicBook::setData(std::shared_ptr<const SkillAsset> skill) {
    // A null skill removes the rows and stops there, leaving the name, description, icon and
    // prices as they were.
    skillAsset_ = std::move(skill);
    // The row objects must be destroyed before the lists are cleared, since the lists hold the
    // references used to find them.
    for (const auto& row : listItemStat)
        if (row) engine::destroy(row->gameObject());
    for (const auto& row : listItemEnhancement)
        if (row) engine::destroy(row->gameObject());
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
            // The loop index decides the unlock level, so the order of the skill's enhancements
            // matters: the first takes the table's first level.
            row->setData(s.listEnhancementAsset[i], static_cast<int32_t>(i), skillAsset_);
            listItemEnhancement.emplace_back(row);
        }
    // Icons of the previous skill go before the new ones are placed.
    clearChildren(iconPriceHolderGold.get());
    clearChildren(iconPriceHolderRune.get());
    // The icons carry no amount of their own, because updateUi writes the prices into separate
    // labels. The rune icon also needs the skill id, as runes are counted per skill.
    if (ItemResource* gold = RewardIcon::place(iconPriceHolderGold.get(), PackageRewardType::Gold, 0)) gold->hideTextAmount();
    if (ItemResource* rune = RewardIcon::place(iconPriceHolderRune.get(), PackageRewardType::MagicRune, 0, static_cast<int32_t>(s.skillId)))
        rune->hideTextAmount();
    updateUi();
}

void PopupMagicBook::updateUi() {
    if (!skillAsset_) return;
    const HeroSkillId id = skillAsset_->skillId;
    // Must be read before the rows update, because each stat row asks the page for bookLevel().
    bookLevel_ = MagicBookHelper::getMagicBookLevel(id);
    PopupKit::setText(textLevel, MagicBookHelper::getTextLevel(id, bookLevel_));
    // Both prices stay in members for the confirmation and tryUpgrade, so the amount shown is the
    // amount charged.
    priceGold = MagicBookHelper::getLevelUpPriceGold(bookLevel_);
    priceRune = MagicBookHelper::getLevelUpPriceRune(bookLevel_);
    PopupKit::setText(textPriceGold, std::to_string(priceGold));
    // The rune label is formatted from the owned count as well as the price, while the gold label
    // shows the price alone.
    PopupKit::setText(textPriceRune, UiHelper::getFormattedRelativePrice(MagicBookHelper::getMagicRune(id), priceRune));
    for (const auto& row : listItemStat)
        if (row) row->updateUi();
    for (const auto& row : listItemEnhancement)
        if (row) row->updateUi();
    // The rows' texts and visible parts have just changed, so the columns are laid out again at
    // once.
    rebuild(layoutStat);
    rebuild(layoutEnhancement);
}

// Checks no balance and pays nothing; that waits for the dialog's right button. The page may be
// gone by then, hence the tested Ref.
void PopupMagicBook::onClickButtonUpgrade() {
    CanvasGlobal* canvas = CanvasGlobal::instance();
    if (!canvas || !skillAsset_) return;
    engine::Ref<PopupMagicBook> self(this);
    canvas->showDialogConfirmUpgradeMagicBook(priceGold, priceRune, skillId())->setActionOnRightButtonClick([self] {
        if (PopupMagicBook* popup = self.get()) popup->tryUpgrade();
    });
}

// Both balances are checked before either is touched, so a refusal leaves gold and runes
// unchanged.
void PopupMagicBook::tryUpgrade() {
    if (refusedForDamagedData("a magic book upgrade")) return;
    if (!skillAsset_) return;
    const HeroSkillId id = skillAsset_->skillId;
    // Holding exactly the price is enough: 500 gold pays a price of 500.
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
    MagicBookHelper::increaseMagicBookLevel(id);
    // The balances shown elsewhere are redrawn first; updateUi then reads the raised level and
    // with it the prices of the next upgrade.
    GoldHelper::refreshUi();
    MagicBookHelper::refreshUi();
    updateUi();
}

// ---- Template ----

namespace {

// Positions below count from the panel's centre: the name sits at 1700 / 2 - 80 = 770 and is 1000
// - 200 = 800 wide.
constexpr engine::Vector2 kPanel{1000, 1700};

engine::GameObject* build(engine::GameObject* parent) {
    engine::GameObject* root = nullptr;
    auto* popup = PopupKit::windowRoot<PopupMagicBook>(parent, kPanel, &root);
    PopupKit::closeButton(root, kPanel);
    popup->textName = PopupKit::text("TextName", root, "", {kPanel.x - 200, 110}, {0, kPanel.y / 2 - 80}, 64, UiBuild::titleColor(), true);
    engine::GameObject* iconGo = UiBuild::element("Icon", root, {190, 190}, {-330, 580});
    // A placeholder sprite until setData puts in the skill's own.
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
    // With the pivot at the top centre, 345 marks the column's upper edge and rows extend
    // downwards from it.
    if (auto* rt = engine::RectTransform::cast(stats->transform())) {
        rt->setPivot({0.5f, 1.f});
        rt->setAnchoredPosition({0, 345});
    }
    popup->layoutStat = stats->transform();
    PopupKit::staticText("HeaderEnhancement", root, "Enhancements", {860, 60}, {0, -20}, 40, UiBuild::titleColor(), true);
    engine::GameObject* enh = PopupKit::column(root, "LayoutEnhancement", {860, 560}, {0, -55}, 860, 8, false);
    // Hung from its top edge like the stat column. At its given height of 560 it ends at -615,
    // clear of the upgrade button, whose top is at -740 + 75 = -665.
    if (auto* rt = engine::RectTransform::cast(enh->transform())) {
        rt->setPivot({0.5f, 1.f});
        rt->setAnchoredPosition({0, -55});
    }
    popup->layoutEnhancement = enh->transform();

    // The button's own caption stays empty because the labels and price icons are added as its
    // children. Its action name must match the one given in registerTemplate.
    ButtonText* upgrade = PopupKit::button("ButtonUpgrade", root, "UI/ButtonGreen", "", {700, 150}, {0, -740},
                                           "PopupMagicBook.onClickButtonUpgrade");
    PopupKit::staticText("TextUpgrade", upgrade->gameObject(), "Upgrade", {220, 60}, {-225, 0}, 34, UiBuild::textColor(), true);
    engine::GameObject* goldHolder = UiBuild::element("IconPriceHolderGold", upgrade->gameObject(), {70, 70}, {-90, 0});
    // The holder's scale applies to whatever icon is placed in it, shrinking it to 40 percent to
    // fit beside the price.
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

// The flag makes repeated calls harmless: the window and its click action are registered once per
// process.
void PopupMagicBook::registerTemplate() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    PopupKit::registerWindow<PopupMagicBook>(build);
    PopupKit::registerClick<PopupMagicBook, &PopupMagicBook::onClickButtonUpgrade>("PopupMagicBook.onClickButtonUpgrade");
}
