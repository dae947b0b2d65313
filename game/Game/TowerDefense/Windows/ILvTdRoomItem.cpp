/*
 * Runs one building row of the build and upgrade windows: it prices the building, shows its name,
 * effect and limit, and charges the player on a click. setData fills the row, and resource events
 * then refresh only the buttons and price colours. The price button on show decides which
 * currencies are charged or given back, so it has to be chosen before chargedPrice is used. The
 * player is looked up anew for each operation and may be absent.
 */
#include "Game/TowerDefense/Windows/ILvTdRoomItem.h"

#include <algorithm>
#include <limits>

#include "Game/TowerDefense/TdController.h"
#include "Game/TowerDefense/TdPlayer.h"
#include "Helper/GameplayHelper.h"
#include "Kestrum/UI/ButtonItemPrice.h"
#include "Kestrum/Utility/EventRegister.h"
#include "Kestrum/Utility/TUtils.h"
#include "Popup/PopupKit.h"
#include "Popup/TdRoomItemTexts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace R = RoomItemRowTexts;
namespace T = TdRoomItemTexts;

namespace {

std::string refrigNumber(int32_t v) { return TUtils::FormatString(T::FORMAT_REFRIG_NUMBER, v); }

void setInteractable(const engine::Ref<ButtonItemPrice>& b, bool on) {
    if (ButtonItemPrice* price = b.get())
        if (engine::Button* button = price->button.get()) button->setInteractable(on);
}

}  // namespace

// Listening starts even for an unfilled row, which can be enabled before setData. A filled row is
// refreshed here because the player's resources and building counts may have changed while it was
// disabled and not listening.
void ILvTdRoomItem::onEnable() {
    EventRegister::StartEventListener<PlayerResourceUpdatedEvent>(this);
    if (!itemAsset) return;
    refreshInteractable();
    refreshLimitText();
    // The Refrig price depends on how many are owned, so it is worked out again before the texts
    // are written.
    computeEnergyPrice();
    refreshPriceTexts();
}

void ILvTdRoomItem::onDisable() { EventRegister::StopEventListener<PlayerResourceUpdatedEvent>(this); }

void ILvTdRoomItem::OnEvent(PlayerResourceUpdatedEvent) {
    if (itemAsset && !ignoresResourceUpdates()) refreshInteractable();
}

// Stores the new data first, then the energy price, which both the button choice and the price
// texts read. The buttons' enabled state comes last, as it compares that price with the player's
// energy.
void ILvTdRoomItem::setData(TdRoomItemType type, TdRoomItemAssetPtr asset, std::function<void()> paid, bool upgrade) {
    itemType = type;
    itemAsset = std::move(asset);
    paidCallback = std::move(paid);
    isUpgrade = upgrade;
    computeEnergyPrice();
    selectPriceButton();
    if (itemAsset) {
        if (engine::Text* t = textName.get()) t->setText(localizedName(itemType, *itemAsset));
        if (engine::Image* i = icon.get()) i->setSprite(itemAsset->preview);
    }
    refreshPriceTexts();
    refreshEffectText();
    refreshLimitText();
    refreshInteractable();
}

// A Refrig costs its base price times the number owned plus one: at a base of 100 with two owned,
// the next costs 300. Other kinds cost the recorded price. Without a player the count is taken as
// 0.
int32_t ILvTdRoomItem::energyPriceOf(TdRoomItemType type, const TdRoomItemAsset& asset, const TdPlayer* player) {
    if (type != TdRoomItemType::Refrig) return asset.priceEnergy;
    const int64_t owned = player ? std::max(0, player->refrigCount()) : 0;
    // Multiplied in 64 bits and then clamped, so a large count ends at the 32-bit limit instead of
    // overflowing.
    const int64_t price = static_cast<int64_t>(asset.priceEnergy) * (owned + 1);
    return static_cast<int32_t>(std::clamp<int64_t>(price, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

void ILvTdRoomItem::computeEnergyPrice() {
    energyPrice = itemAsset ? energyPriceOf(itemType, *itemAsset, TdPlayer::main()) : 0;
}

void ILvTdRoomItem::selectPriceButton() {
    showOnlyPriceButton(RoomItemPricing::choosePriceButton({itemAsset ? itemAsset->priceGold : 0, energyPrice}));
}

void ILvTdRoomItem::refreshPriceTexts() { writePrices(itemAsset ? itemAsset->priceGold : 0, energyPrice); }

// Returns positive amounts for the currencies of the shown button and 0 for the other, so a gold
// button leaves out any energy price. With no button shown the charge is nothing.
RoomItemPrice ILvTdRoomItem::chargedPrice() const {
    const int64_t gold = itemAsset ? itemAsset->priceGold : 0;
    switch (shownPriceButton()) {
        case PriceButton::Gold: return {gold, 0};
        case PriceButton::Energy: return {0, energyPrice};
        case PriceButton::GoldEnergy: return {gold, energyPrice};
        case PriceButton::None: break;
    }
    return {};
}

// Adds back what onClickButtonBuy subtracted. The amount is read from the row's present state, not
// from a saved payment, so call it before the energy price or shown button changes: a Refrig row
// paid at 200 and then repriced to 300 would return 300.
void ILvTdRoomItem::giveBackCharge() const {
    TdPlayer* hero = TdPlayer::main();
    const RoomItemPrice price = chargedPrice();
    if (!hero || (price.gold == 0 && price.energy == 0)) return;
    hero->updateGoldEnergy(price.gold, price.energy);
    hero->onResourceUpdated();
}

// Upgrades skip the building limit. With no player this reports false, and refreshInteractable
// disables the buttons by its own player test.
bool ILvTdRoomItem::isLimitReached() const {
    if (isUpgrade) return false;
    const TdPlayer* hero = TdPlayer::main();
    return hero && hero->isReachedItemLimit(itemType);
}

// Colours depend on the balance alone, while a button also needs a record, room under the limit
// and a met precondition. With 500 gold and 10 energy against a price of 400 and 20, gold counts
// as affordable, energy does not, and the combined button is disabled.
void ILvTdRoomItem::refreshInteractable() {
    const TdPlayer* hero = TdPlayer::main();
    const int64_t priceGold = itemAsset ? itemAsset->priceGold : 0;
    const bool goldOk = hero && hero->gold() >= priceGold;
    const bool energyOk = hero && hero->energy() >= energyPrice;
    colourPrices(goldOk, energyOk);
    const bool allowed = hero && itemAsset && !isLimitReached() &&
                         hero->isPassedPrecondition(itemAsset->preconditionType, itemAsset->preconditionLevel);
    setInteractable(buttonBuyGold, allowed && goldOk);
    setInteractable(buttonBuyEnergy, allowed && energyOk);
    setInteractable(buttonBuyGoldEnergy, allowed && goldOk && energyOk);
}

void ILvTdRoomItem::onClickButtonBuy() {
    TdPlayer* hero = TdPlayer::main();
    if (!hero || !itemAsset) return;
    // Tested again at the click, before anything is charged.
    if (!hero->isPassedPrecondition(itemAsset->preconditionType, itemAsset->preconditionLevel)) return;
    const RoomItemPrice price = chargedPrice();
    switch (shownPriceButton()) {
        case PriceButton::Gold: hero->updateGold(-price.gold); break;
        case PriceButton::Energy: hero->updateEnergy(-price.energy); break;
        case PriceButton::GoldEnergy: hero->updateGoldEnergy(-price.gold, -price.energy); break;
        case PriceButton::None: break;
    }
    // The charge and the resource notice come before the callback, so the callback runs with the
    // price already paid. A row with no price button charges nothing but still runs it.
    hero->onResourceUpdated();
    runAction(paidCallback);
}

// ---- description ----------------------------------------------------------------------------------

std::string ILvTdRoomItem::localizedName(TdRoomItemType type, const TdRoomItemAsset& asset) {
    // Falls back to the English name of the kind when the record's name has no localized text; a
    // suffix is joined on with the shared separator.
    std::string name = PopupKit::localizedOr(asset.displayName, T::englishName(type));
    if (!asset.nameSuffix.empty()) name += GameplayHelper::ROOM_ITEM_NAME_SEPARATOR + asset.nameSuffix;
    return name;
}

// Builds the description from the record, with the player's persistent bonuses applied to door
// points and turret damage. Bonuses are fractions added to 1: a door bonus of 0.2 on an effect of
// 500 gives 600. Without a player a default PlayerBuff is used.
std::string ILvTdRoomItem::effectText(TdRoomItemType type, const TdRoomItemAsset& asset, const TdPlayer* player) {
    const PlayerBuff buff = player ? player->persistentBuff() : PlayerBuff{};
    const std::string value = std::to_string(asset.effectValue);
    using K = TdRoomItemType;
    switch (type) {
        case K::Door: return doorText((buff.doorHp + 1.f) * static_cast<float>(asset.effectValue));
        case K::Turret: {
            // The damage and range exist only on the turret record type; a record of another type
            // falls back to a default stat instead of being misread.
            const auto* turret = dynamic_cast<const TdTurretAsset*>(&asset);
            const TurretStat stat = turret ? turret->stat : TurretStat{};
            return turretText((buff.turretDmg + 1.f) * static_cast<float>(stat.damage), stat.range);
        }
        case K::EnergyTower: return term(R::DESC_ENERGY_TOWER, {value});
        case K::RepairStation: return term(R::DESC_REPAIR_STATION, {std::to_string(T::REPAIR_STATION_PERCENT)});
        case K::Compass: return term(R::DESC_COMPASS, {std::to_string(T::COMPASS_PERCENT)});
        case K::Atm: return term(R::DESC_ATM);
        case K::HolyWater: return term(R::DESC_HOLY_WATER, {std::to_string(T::HOLY_WATER_PERCENT)});
        case K::EBooster: return term(R::DESC_EBOOSTER);
        case K::Refrig:
            return term(T::DESC_REFRIG, {refrigNumber(T::REFRIG_SLOW_PERCENT), refrigNumber(T::REFRIG_SLOW_SECONDS),
                                         std::to_string(T::REFRIG_PERIOD_SECONDS)});
        case K::Bed: return term(R::DESC_BED, {value});
        case K::OreCopper:
        case K::OreSilver:
        case K::OreGold:
        case K::OreDiamond: return term(R::DESC_ORE, {value});
        case K::None: break;
    }
    return {};
}

void ILvTdRoomItem::refreshEffectText() {
    if (!itemAsset) return;
    const auto raw = static_cast<int32_t>(itemType);
    // Relies on the numeric order of the enum: a kind outside Bed to OreDiamond leaves the effect
    // text as it is, so a new kind has to be placed with this range in mind.
    if (raw < static_cast<int32_t>(TdRoomItemType::Bed) || raw > static_cast<int32_t>(TdRoomItemType::OreDiamond)) return;
    std::string text = effectText(itemType, *itemAsset, TdPlayer::main());
    if (itemAsset->preconditionType != TdRoomItemType::None) {
        const TdController* c = TdController::instance().get();
        // The precondition is a kind and a level, so its name comes from the record at that level.
        // If the controller or record is missing, an empty name is passed on.
        const TdRoomItemAssetPtr needed = c ? c->getItemAsset(itemAsset->preconditionType, itemAsset->preconditionLevel) : nullptr;
        const std::string neededName = needed ? localizedName(itemAsset->preconditionType, *needed) : std::string();
        text = withPrecondition(text, neededName);
    }
    if (engine::Text* t = textEffect.get()) t->setText(text);
}

// Only turrets and repair stations show a count against a limit, and only in a build row. Other
// cases, including a missing player, hide the label, which clears what an earlier setData left on
// a reused row.
void ILvTdRoomItem::refreshLimitText() {
    const TdPlayer* hero = TdPlayer::main();
    const bool counted = !isUpgrade && hero;
    if (counted && itemType == TdRoomItemType::Turret)
        showLimitLabel(true, hero->turretCount(), hero->turretLimit());
    else if (counted && itemType == TdRoomItemType::RepairStation)
        showLimitLabel(true, hero->repairStationCount(), hero->repairStationLimit());
    else
        showLimitLabel(false, 0, 0);
}
