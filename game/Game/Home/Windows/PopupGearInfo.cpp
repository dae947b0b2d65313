/*
 * Runs the window of one gear piece: its level, attack, upgrade prices and inlaid gems. setData
 * loads the gear and its gems, and updateUi derives the shown texts and the prices that the
 * upgrade button later checks and spends. A tap on a gem slot opens a bubble whose callback
 * removes that gem. listGemData and listItemInlaid share their index, so slot i of the one is
 * drawn by item i of the other. Upgrades and removals change the stored data first, then redraw,
 * and then tell the rest of the game.
 */
#include "Game/Home/Windows/PopupGearInfo.h"

#include <string>

#include "Game/Home/GemPanels.h"
#include "Helper/BlueprintHelper.h"
#include "Helper/DamagedDataGate.h"
#include "Helper/GameToast.h"
#include "Helper/GearHelper.h"
#include "Helper/GemHelper.h"
#include "Helper/GoldHelper.h"
#include "Records/PackageRewardType.h"
#include "Helper/ProductPackageHelper.h"
#include "Kestrum/UI/TouchDownOneTime.h"
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/FirstCall.h"
#include "Kestrum/Utility/GameEvent.h"
#include "Kestrum/Utility/UiHelper.h"
#include "Popup/PopupKit.h"
#include "Popup/RewardIcon.h"
#include "engine/render/Palette.h"
#include "engine/ui/Layout.h"

// Holds the live window, or an empty reference when there is none. As a function-local static it
// is created on the first call.
engine::Ref<PopupGearInfo>& PopupGearInfo::instance() {
    static engine::Ref<PopupGearInfo> live;
    return live;
}

void PopupGearInfo::awake() {
    Popup::awake();
    // A window that awakes later takes the place of an earlier one.
    instance() = engine::Ref<PopupGearInfo>(this);
}

void PopupGearInfo::onDestroy() {
    // Cleared only by the window it points to: if a second window awoke before the first was
    // destroyed, the first must not wipe the reference to the second.
    if (instance().get() == this) instance() = {};
    Popup::onDestroy();
}

void PopupGearInfo::start() {
    Popup::start();
    // The slots share one parent, so the first slot is enough to find the column to rebuild.
    if (!listItemInlaid.empty() && listItemInlaid.front())
        if (auto* rt = engine::RectTransform::cast(listItemInlaid.front()->transform()->parent()))
            engine::LayoutRebuilder::forceRebuildLayoutImmediate(rt);
}

namespace {
// Replaces whatever the holder contains with a single reward icon, so a repeated setData does not
// stack icons.
void placeIcon(const engine::Ref<engine::Transform>& holder, PackageRewardType type) {
    engine::Transform* h = holder.get();
    if (!h) return;
    // Copied into a vector of its own, so the loop does not walk the holder's child list while
    // children are being destroyed.
    const std::vector<engine::Transform*> old = h->children();
    for (engine::Transform* c : old) engine::destroy(c->gameObject());
    if (ItemResource* icon = RewardIcon::place(h, type, 0)) {
        // The icon is placed with amount 0 and its number hidden, because the price stands in a
        // separate label.
        icon->alwaysAlignCenter = true;
        icon->hideTextAmount();
    }
}
}  // namespace

void PopupGearInfo::setData(GearType type, const std::vector<GemData>& gems) {
    gearType = type;
    listGemData = gems;
    // Brings the list to exactly one entry per slot: a shorter list is filled up with default gems
    // and a longer one is cut.
    listGemData.resize(static_cast<size_t>(GemHelper::SLOT_COUNT));
    if (UiGear* card = uiGear.get()) card->initUi(gearType);
    PopupKit::setText(textName, GearHelper::getGearName(gearType));
    // Must be set before updateUi, which computes both prices from gearLevel.
    gearLevel = GearHelper::getGearLevel(gearType);
    updateUi();
    // The price icons depend on the gear type alone, so they are placed here and not on each
    // updateUi.
    placeIcon(iconBlueprintPrice, ProductPackageHelper::getRewardTypeFromGearType(gearType));
    placeIcon(iconGoldPrice, PackageRewardType::Gold);
    updateItemsInlaid();
}

void PopupGearInfo::updateUi() {
    if (UiGear* card = uiGear.get()) card->updateTextLevel(gearType);
    PopupKit::setText(textAtk, PopupKit::localizedOr("gear_attack", "Attack {[VALUE]}", {std::to_string(GearHelper::getGearAtk(gearType))}));
    PopupKit::setText(textLevel, PopupKit::localizedOr("gear_level", "Level {[VALUE]}", {std::to_string(gearLevel)}));
    // The prices are kept as members because onClickButtonUpgrade tests and spends these values.
    // Any change of gearLevel therefore has to be followed by updateUi, or the next upgrade would
    // charge the price of the old level.
    priceGold = GearHelper::getUpgradeGoldPrice(gearLevel);
    priceBlueprint = GearHelper::getUpgradeBlueprintPrice(gearLevel);
    // Shows the amount owned against the price, so it also needs a refresh after spending.
    PopupKit::setText(textPriceGold, UiHelper::getFormattedRelativePrice(GoldHelper::value(), priceGold));
    PopupKit::setText(textPriceBlueprint, UiHelper::getFormattedRelativePrice(BlueprintHelper::getBlueprint(gearType), priceBlueprint));
}

void PopupGearInfo::updateItemsInlaid() {
    // A slot past the end of the gem list is drawn with a default gem.
    for (size_t i = 0; i < listItemInlaid.size(); ++i)
        if (ItemGemInlaid* slot = listItemInlaid[i].get()) slot->setData(i < listGemData.size() ? listGemData[i] : GemData{});
}

// Both balances are tested before either is touched, so a lack of blueprints never costs gold.
// Owning exactly the price is enough: with 500 gold and a price of 500 the test 500 < 500 fails
// and the upgrade goes on.
void PopupGearInfo::onClickButtonUpgrade() {
    if (refusedForDamagedData("a gear upgrade")) return;
    if (GoldHelper::value() < priceGold) {
        GoldHelper::showInsufficientToast();
        return;
    }
    if (BlueprintHelper::getBlueprint(gearType) < priceBlueprint) {
        GameToast::show(PopupKit::localizedOr("gear_not_enough_blueprint", "Not enough blueprints"), BLUEPRINT_TOAST_SECONDS);
        return;
    }
    GoldHelper::update(-priceGold, true);
    BlueprintHelper::update(gearType, -priceBlueprint);
    GoldHelper::refreshUi();
    // The returned level feeds updateUi, which then shows the new attack and the prices of the
    // following step.
    gearLevel = GearHelper::increaseGearLevel(gearType);
    updateUi();
    // Raised after the payment and the level change, so listeners see the finished upgrade.
    EventManager::TriggerEvent(OnGearUpgradeEvent{});
    CheckNotificationEvent::trigger();
}

// Leaves the upgrade itself to GearHelper and makes no price test here. The level is read back
// afterwards because the helper's result is not returned to the window.
void PopupGearInfo::onClickButtonQuickUpgrade() {
    GearHelper::quickUpgradeGear(gearType);
    gearLevel = GearHelper::getGearLevel(gearType);
    GoldHelper::refreshUi();
    updateUi();
    EventManager::TriggerEvent(OnGearUpgradeEvent{});
    CheckNotificationEvent::trigger();
}

void PopupGearInfo::onClickItemGemInlaid(ItemGemInlaid* item) {
    // The list size stands for "not found"; an item that is not in the list ends the method below.
    size_t slot = listItemInlaid.size();
    for (size_t i = 0; i < listItemInlaid.size(); ++i)
        if (listItemInlaid[i].get() == item) slot = i;
    if (slot >= listItemInlaid.size() || !item) return;
    const GemData gem = slot < listGemData.size() ? listGemData[slot] : GemData{};
    // One bubble serves the whole window: it is created on the first tap on a filled slot, and
    // later taps refill and move it.
    if (!itemRemove) {
        // With no bubble open, a tap on an empty slot does nothing.
        if (gem.rawData == 0) return;
        ItemGemInlay::registerTemplate();
        engine::Transform* holder = itemRemoveHolder.get();
        engine::GameObject* go = holder ? engine::Resources::instantiate(prefabItemRemove, holder->gameObject()) : nullptr;
        itemRemove = engine::Ref<ItemGemInlay>(go ? go->getComponent<ItemGemInlay>() : nullptr);
        if (!itemRemove) return;
    }
    itemRemove->setData(gem);
    engine::Ref<PopupGearInfo> self(this);
    // Set again on each tap, so the bubble acts on the slot tapped last. The slot is captured by
    // value, and the window through a Ref that is tested before use.
    itemRemove->onRemoveCallback = [self, slot] {
        if (self) self->removeGemInlaid(slot);
    };
    const engine::Vector3 at = item->transform()->position();
    // Keeps the slot's x and z and lifts the bubble by BUBBLE_RISE.
    itemRemove->transform()->setPosition({at.x, at.y + BUBBLE_RISE, at.z});
}

void PopupGearInfo::removeGemInlaid(size_t slot) {
    if (slot >= listGemData.size()) return;
    // The gem is handed back before its entry is cleared, since the call needs the rawData that
    // the next line overwrites.
    GemHelper::returnInlaidGemInGearCurrentFormation(gearType, listGemData[slot].rawData);
    listGemData[slot] = GemData{};
    updateItemsInlaid();
    GemPanels::refresh();
    // The bubble still describes the gem just removed, so it goes as well.
    hideItemRemove();
    if (UiGear* card = uiGear.get()) card->initUi(gearType);
    CheckNotificationEvent::trigger();
}

void PopupGearInfo::hideItemRemove() {
    if (ItemGemInlay* bubble = itemRemove.get()) engine::destroy(bubble->gameObject());
    // Emptying the reference makes the next tap on a filled slot create a new bubble.
    itemRemove = {};
}

// ---- template ----

namespace {

constexpr engine::Vector2 kPanel{980, 1640};

engine::GameObject* build(engine::GameObject* parent) {
    engine::GameObject* root = nullptr;
    auto* window = PopupKit::windowRoot<PopupGearInfo>(parent, kPanel, &root);
    PopupKit::closeButton(root, kPanel);
    auto* touch = root->addComponent<TouchDownOneTime>();
    engine::Ref<PopupGearInfo> self(window);
    // The window pointer is wrapped in a Ref here and in the button handlers below, and each tests
    // it before the call.
    touch->onTouchDown = [self] {
        if (self) self->onTouchDownBg();
    };
    // The title line shows the gear's name.
    window->textName = PopupKit::text("TextName", root, "", {760, 110}, {0, kPanel.y / 2 - 80}, 64, UiBuild::titleColor(), true);

    engine::GameObject* cardGo = UiBuild::element("UiGear", root, {260, 260}, {-260, 520});
    UiBuild::image(cardGo, "Gems/TileBack")->setRaycastTarget(false);
    auto* card = cardGo->addComponent<UiGear>();
    engine::GameObject* frameGo = UiBuild::stretched("Frame", cardGo, 10);
    card->frame = UiBuild::image(frameGo, "UI/Frame");
    engine::GameObject* iconGo = UiBuild::element("IconGear", frameGo, {170, 170});
    card->iconGear = UiBuild::image(iconGo, "Icons/Gear/Hood", engine::Color::white(), false);
    UiBuild::LabelStyle lv;
    lv.size = 38;
    lv.bold = true;
    card->textLevel = UiBuild::label("TextLevel", frameGo, "", {240, 46}, {0, -95}, lv);
    window->uiGear = card;

    window->textLevel = PopupKit::text("TextLevel", root, "", {460, 70}, {170, 600}, 46, UiBuild::textColor(), true);
    window->textAtk = PopupKit::text("TextAtk", root, "", {460, 70}, {170, 520}, 46, engine::Palette::get("danger"), true);
    // Prices of the next level: gold and blueprints, owned over price.
    engine::GameObject* goldIcon = UiBuild::element("IconGoldPrice", root, {90, 90}, {60, 420});
    window->iconGoldPrice = goldIcon->transform();
    window->textPriceGold = PopupKit::text("TextPriceGold", root, "", {280, 70}, {250, 420}, 42);
    engine::GameObject* bpIcon = UiBuild::element("IconBlueprintPrice", root, {90, 90}, {60, 320});
    window->iconBlueprintPrice = bpIcon->transform();
    window->textPriceBlueprint = PopupKit::text("TextPriceBlueprint", root, "", {280, 70}, {250, 320}, 42);
    // Both holders are scaled to half, so a 90 unit box appears 45 wide and the icon placed inside
    // shrinks with it.
    if (auto* s = goldIcon->transform(); s) s->setLocalScale({0.5f, 0.5f, 1});
    if (auto* s = bpIcon->transform(); s) s->setLocalScale({0.5f, 0.5f, 1});

    ButtonText* upgrade = UiBuild::textButton("ButtonUpgrade", root, "UI/ButtonGreen",
                                              PopupKit::localizedOr("gear_upgrade", "Upgrade"), {380, 120}, {-210, 190});
    upgrade->onClick().add([self] {
        if (self) self->onClickButtonUpgrade();
    });
    ButtonText* quick = UiBuild::textButton("ButtonQuickUpgrade", root, "UI/ButtonOrange",
                                            PopupKit::localizedOr("gear_quick_upgrade_one", "Max upgrade"), {380, 120}, {210, 190});
    quick->onClick().add([self] {
        if (self) self->onClickButtonQuickUpgrade();
    });

    PopupKit::text("TextSlots", root, PopupKit::localizedOr("gear_gem_slots", "Gem slots"), {600, 60}, {0, 70}, 40,
                   UiBuild::textDimColor());
    engine::GameObject* slots = PopupKit::column(root, "LayoutSlots", {ItemGemInlaid::SIZE.x, 740}, {0, -330},
                                                 ItemGemInlaid::SIZE.x, 16, false);
    // Built in index order, which gives the shared index that setData and the tap handler rely on.
    for (int i = 0; i < GemHelper::SLOT_COUNT; ++i)
        window->listItemInlaid.emplace_back(ItemGemInlaid::build(slots, "ItemGemInlaid" + std::to_string(i), {0, 0}));
    // The bubble has a holder of its own outside the slot column, so it takes no place among the
    // rows.
    engine::GameObject* holder = UiBuild::stretched("ItemRemoveHolder", root, 0);
    window->itemRemoveHolder = holder->transform();
    return root;
}

}  // namespace

void PopupGearInfo::registerTemplate() {
    if (!firstCall<&PopupGearInfo::registerTemplate>()) return;
    PopupKit::registerWindow<PopupGearInfo>(build);
}
