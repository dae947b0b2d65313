/*
 * Drives one row of the room item shop, from its data to its payment. setData stores the item and
 * its callback, works out the prices, picks one of three price buttons and writes the texts;
 * refreshBuyable then colours the prices and enables the button that shows. While the row is
 * enabled, PlayerResourceUpdatedEvent repeats only that last step. The active price button is
 * itself the stored choice: refreshBuyable and onClickButtonBuy read it back through
 * shownPriceButton, so it has to be chosen before either runs.
 */
#include "Popup/ILvRoomItem.h"

#include <vector>

#include "Game/Player.h"
#include "Game/TurretAsset.h"
#include "Game/VessimCitadelController.h"
#include "Helper/GameplayHelper.h"
#include "Helper/GearHelper.h"
#include "Kestrum/UI/ButtonItemPrice.h"
#include "Kestrum/Utility/EventRegister.h"
#include "Kestrum/Utility/TUtils.h"
#include "Kestrum/Utility/UiHelper.h"
#include "Popup/PopupKit.h"
#include "Popup/RoomItemRowTexts.h"
#include "engine/render/Palette.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace T = RoomItemRowTexts;

namespace {

std::string term(const T::Term& t, const std::vector<std::string>& values = {}) {
    return PopupKit::localizedOr(t.key, t.fallback, values);
}
std::string number(double v) { return TUtils::FormatString(T::FORMAT_NUMBER, v); }
std::string number(int64_t v) { return std::to_string(v); }

void setActive(const engine::Ref<ButtonItemPrice>& b, bool on) {
    if (ButtonItemPrice* button = b.get()) button->gameObject()->setActive(on);
}
void setLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.get()) t->setText(text);
}
void setColour(const engine::Ref<engine::Text>& label, bool affordable) {
    if (engine::Text* t = label.get()) t->setColor(engine::Palette::get(affordable ? T::COLOR_PRICE_OK : T::COLOR_PRICE_SHORT));
}

}  // namespace

void ILvRoomItem::onEnable() {
    EventRegister::StartEventListener<PlayerResourceUpdatedEvent>(this);
    // Events are missed while the row is disabled, so the buyable state and the limit are brought
    // up to date here; without an asset there is nothing to refresh.
    if (itemAsset) {
        refreshBuyable();
        showLimit();
    }
}

void ILvRoomItem::onDisable() { EventRegister::StopEventListener<PlayerResourceUpdatedEvent>(this); }

void ILvRoomItem::OnEvent(PlayerResourceUpdatedEvent) {
    if (itemAsset && !ignoresResourceEvents()) refreshBuyable();
}

void ILvRoomItem::setData(RoomItemType type, RoomItemAssetPtr asset, std::function<void()> paid, bool upgrade) {
    itemType = type;
    itemAsset = std::move(asset);
    paidCallback = std::move(paid);
    isUpgrade = upgrade;
    // The order matters: the button choice needs the prices, and refreshBuyable at the end needs
    // the chosen button.
    computePrices();
    showPriceButton();
    if (itemAsset) {
        setLabel(textName, GameplayHelper::getRoomItemLocalizedName(*itemAsset));
        if (engine::Image* i = icon.get()) i->setSprite(itemAsset->preview);
    }
    showPrices();
    showEffectText();
    showLimit();
    refreshBuyable();
}

void ILvRoomItem::computePrices() {
    const RoomItemPrice p = itemAsset ? RoomItemPurchase::computePrices(Player::main(), itemType, *itemAsset, isUpgrade)
                                      : RoomItemPrice{};
    priceGold = p.gold;
    priceEnergy = p.energy;
}

void ILvRoomItem::showPriceButton() {
    const PriceButton which = RoomItemPurchase::choosePriceButton(price());
    // None leaves the three buttons as they were instead of hiding them all.
    if (which == PriceButton::None) return;
    setActive(buttonBuyGold, which == PriceButton::Gold);
    setActive(buttonBuyEnergy, which == PriceButton::Energy);
    setActive(buttonBuyGoldEnergy, which == PriceButton::GoldEnergy);
}

void ILvRoomItem::showPrices() {
    const std::string gold = UiHelper::shortenAmount10K(priceGold, T::FORMAT_PRICE);
    const std::string energy = UiHelper::shortenAmount10K(priceEnergy, T::FORMAT_PRICE);
    // All three buttons get both texts, so the right figures are there whichever one is active; a
    // missing label is skipped by setLabel.
    for (const engine::Ref<ButtonItemPrice>* b : {&buttonBuyGold, &buttonBuyEnergy, &buttonBuyGoldEnergy}) {
        if (ButtonItemPrice* button = b->get()) {
            setLabel(button->textPriceGold, gold);
            setLabel(button->textPriceEnergy, energy);
        }
    }
}

PriceButton ILvRoomItem::shownPriceButton() const {
    // The first active one wins, in the order gold, energy, both; a row with all three hidden
    // yields None.
    for (PriceButton which : {PriceButton::Gold, PriceButton::Energy, PriceButton::GoldEnergy})
        if (ButtonItemPrice* b = priceButton(which); b && b->gameObject()->activeSelf()) return which;
    return PriceButton::None;
}

ButtonItemPrice* ILvRoomItem::priceButton(PriceButton which) const {
    switch (which) {
        case PriceButton::Gold: return buttonBuyGold.get();
        case PriceButton::Energy: return buttonBuyEnergy.get();
        case PriceButton::GoldEnergy: return buttonBuyGoldEnergy.get();
        case PriceButton::None: return nullptr;
    }
    return nullptr;
}

void ILvRoomItem::colourPrices(const Player* user) {
    // With no player both tests fail, so the prices take the short colour. Each currency is judged
    // alone: 50 gold and 5 energy against prices of 40 and 10 colour gold as affordable and energy
    // as short.
    const bool goldOk = user && user->gold >= priceGold;
    const bool energyOk = user && user->energy >= priceEnergy;
    for (const engine::Ref<ButtonItemPrice>* b : {&buttonBuyGold, &buttonBuyEnergy, &buttonBuyGoldEnergy}) {
        if (ButtonItemPrice* button = b->get()) {
            setColour(button->textPriceGold, goldOk);
            setColour(button->textPriceEnergy, energyOk);
        }
    }
}

void ILvRoomItem::refreshBuyable() {
    const Player* user = Player::main();
    colourPrices(user);
    const PriceButton shown = shownPriceButton();
    ButtonItemPrice* b = priceButton(shown);
    engine::Button* button = b ? b->button.get() : nullptr;
    // No shown button, as when a row hides all three, means there is nothing to enable.
    if (!button) return;
    const bool on = user && itemAsset && RoomItemPurchase::isBuyable(*user, itemType, *itemAsset, isUpgrade, shown, price());
    button->setInteractable(on);
}

// A missing player, a missing asset or a failed precondition ends the press before anything is
// paid or called back.
void ILvRoomItem::onClickButtonBuy() {
    Player* user = Player::main();
    if (!user || !itemAsset) return;
    if (!user->isPassedPrecondition(itemAsset->preconditionType, itemAsset->preconditionLevel)) return;
    RoomItemPurchase::pay(*user, shownPriceButton(), price());
    if (paidCallback) paidCallback();
}

// ---- description ----------------------------------------------------------------------------------

std::string ILvRoomItem::effectText(RoomItemType type, const RoomItemAsset& asset, const Player* player) {
    // Without a player the default buffs stand in, so the text can still be made.
    const GemBuffIngameNight gem = player ? player->gemBuff : GemBuffIngameNight{};
    const PlayerBuff buff = player ? player->persistentBuff : PlayerBuff{};
    const std::string value = number(asset.effectValue);
    switch (type) {
        case RoomItemType::Door: {
            // The bonuses add up before they multiply: 0.2 from the buff and 0.1 from the gems
            // make 1.3, and an effect value of 100 then shows as 130.
            const float hp = (buff.doorHp + 1.f + gem.doorHpBonus()) * static_cast<float>(asset.effectValue);
            return TUtils::FormatString(T::FORMAT_DOOR, hp);
        }
        case RoomItemType::Turret: {
            // An asset that is not a TurretAsset falls back to a default TurretStat instead of
            // failing.
            const auto* turret = dynamic_cast<const TurretAsset*>(&asset);
            const TurretStat stat = turret ? turret->stat : TurretStat{};
            // Again one sum: 0.1, 0.2 and 0.2 on top of 1 give 1.5, so a stat damage of 20 reads
            // 30. The range gets no bonus.
            const float factor = buff.turretDmg + 1.f + gem.turretDmgBonus() + GearHelper::powerPointBuffNight();
            const float damage = factor * static_cast<float>(stat.damage);
            return term(T::DESC_TURRET_DAMAGE, {number(double(damage))}) + std::string(T::SEPARATOR_TURRET) +
                   term(T::DESC_TURRET_RANGE, {number(double(stat.range))});
        }
        case RoomItemType::EnergyTower: return term(T::DESC_ENERGY_TOWER, {value});
        // The quoted figures here and below are fixed texts, not taken from the asset, so a
        // changed effectValue does not reach them.
        case RoomItemType::RepairStation: return term(T::DESC_REPAIR_STATION, {"2"});
        case RoomItemType::Compass: return term(T::DESC_COMPASS, {"20"});
        case RoomItemType::Atm: return term(T::DESC_ATM);
        case RoomItemType::HolyWater: return term(T::DESC_HOLY_WATER, {"50"});
        case RoomItemType::Siren: return term(T::DESC_SIREN, {"3"});
        case RoomItemType::EBooster: return term(T::DESC_EBOOSTER);
        case RoomItemType::Refrig: return term(T::DESC_REFRIG, {"20"});
        case RoomItemType::Crucifix: return term(T::DESC_CRUCIFIX, {"50", TUtils::FormatString(T::FORMAT_SECONDS, 3)});
        case RoomItemType::Mirror: return term(T::DESC_MIRROR, {"1"});
        case RoomItemType::SealingPot: return term(T::DESC_SEALING_POT, {"10"});
        case RoomItemType::Trap: return term(T::DESC_TRAP, {"50"});
        case RoomItemType::Torch: return term(T::DESC_TORCH);
        case RoomItemType::Bed: return term(T::DESC_BED, {value});
        case RoomItemType::OreCopper:
        case RoomItemType::OreSilver:
        case RoomItemType::OreGold:
        case RoomItemType::OreDiamond: return term(T::DESC_ORE, {value});
        case RoomItemType::None: break;
    }
    return {};
}

void ILvRoomItem::showEffectText() {
    if (!itemAsset) return;
    const auto raw = static_cast<int32_t>(itemType);
    // The range test relies on the enum order from Bed to Torch; a type outside it keeps whatever
    // text the label had, so a new type has to be placed with this in mind.
    if (raw < static_cast<int32_t>(RoomItemType::Bed) || raw > static_cast<int32_t>(RoomItemType::Torch)) return;
    std::string text = effectText(itemType, *itemAsset, Player::main());
    if (itemAsset->preconditionType != RoomItemType::None) {
        const RoomItemAssetPtr needed =
            VessimCitadelController::getItemAsset(itemAsset->preconditionType, itemAsset->preconditionLevel);
        // The requirement is still written when the required asset is not found, with an empty
        // name.
        const std::string neededName = needed ? GameplayHelper::getRoomItemLocalizedName(*needed) : std::string();
        text = TUtils::FormatString(T::FORMAT_PRECONDITION, text, PopupKit::localizedOr(T::TERM_PRECONDITION, "Requires"),
                                    neededName);
    }
    setLabel(textEffect, text);
}

void ILvRoomItem::showLimit() {
    engine::Text* label = textLimit.get();
    if (!label) return;
    const Player* user = Player::main();
    bool shown = false;
    // The limit concerns new items, so an upgrade row, like a row without a player, hides the
    // label.
    if (!isUpgrade && user) {
        // A repair station shows its count in every mode, a turret only in PlayMode::Suvival.
        if (itemType == RoomItemType::RepairStation) {
            label->setText(TUtils::FormatString(T::FORMAT_LIMIT, user->repairStationCount, user->repairStationLimit));
            shown = true;
        } else if (itemType == RoomItemType::Turret && VessimCitadelController::playMode == PlayMode::Suvival) {
            label->setText(TUtils::FormatString(T::FORMAT_LIMIT, user->turretCount, user->turretLimit));
            shown = true;
        }
    }
    label->gameObject()->setActive(shown);
}
