/*
 * Fills a build or upgrade row from an item record, keeps its button in step with the wallet and
 * charges the survivor on a tap. setData stores the inputs, computes the prices once and then
 * draws from those fields, so the later steps depend on the earlier ones. While the row is
 * enabled, each resource notice refreshes colours and button state but not the prices. Derived
 * rows change single steps by overriding the virtual methods.
 */
#include "Game/Night/Windows/ILvRoomItem.h"

#include "Game/Night/Player.h"
#include "Records/TurretAsset.h"
#include "Records/TurretStat.h"
#include "Game/Night/VessimCitadelController.h"
#include "Helper/GameplayHelper.h"
#include "Helper/GearHelper.h"
#include "Kestrum/UI/ButtonItemPrice.h"
#include "Kestrum/Utility/EventRegister.h"
#include "Kestrum/Utility/TUtils.h"
#include "Popup/PopupKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace T = RoomItemRowTexts;

void ILvRoomItem::onEnable() {
    EventRegister::StartEventListener<PlayerResourceUpdatedEvent>(this);
    // A row enabled before setData has no record to show. One enabled again catches up here, since
    // it heard no notices while it was disabled.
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
    // The prices must be known before the button is chosen, and the button must be on show before
    // refreshBuyable, which enables the one it finds shown.
    computePrices();
    showPriceButton();
    if (itemAsset) {
        if (engine::Text* t = textName.get()) t->setText(GameplayHelper::getRoomItemLocalizedName(*itemAsset));
        if (engine::Image* i = icon.get()) i->setSprite(itemAsset->preview);
    }
    showPrices();
    showEffectText();
    showLimit();
    refreshBuyable();
}

// Stores the discounted prices in the row, so a discount gained later shows only after another
// setData. Without a record the price is a default RoomItemPrice.
void ILvRoomItem::computePrices() {
    const RoomItemPrice p = itemAsset ? RoomItemPurchase::computePrices(Player::main(), itemType, *itemAsset, isUpgrade)
                                      : RoomItemPrice{};
    priceGold = p.gold;
    priceEnergy = p.energy;
}

void ILvRoomItem::showPriceButton() { showOnlyPriceButton(RoomItemPurchase::choosePriceButton(price())); }

void ILvRoomItem::showPrices() { writePrices(priceGold, priceEnergy); }

// Colours each price by its own resource: with 50 gold and 0 energy against a price of 40 and 2,
// gold counts as covered and energy does not. The button then needs the full isBuyable answer for
// the way of paying it stands for.
void ILvRoomItem::refreshBuyable() {
    const Player* user = Player::main();
    colourPrices(user && user->gold >= priceGold, user && user->energy >= priceEnergy);
    const PriceButton shown = shownPriceButton();
    ButtonItemPrice* b = priceButton(shown);
    engine::Button* button = b ? b->button.get() : nullptr;
    if (!button) return;
    // Without a survivor or a record the button is disabled; the order of the tests also keeps
    // both pointers from being dereferenced when null.
    const bool on = user && itemAsset && RoomItemPurchase::isBuyable(*user, itemType, *itemAsset, isUpgrade, shown, price());
    button->setInteractable(on);
}

void ILvRoomItem::onClickButtonBuy() {
    Player* user = Player::main();
    if (!user || !itemAsset) return;
    // Asked again at the tap and ahead of pay, so a refused tap takes nothing and runs no action.
    if (!user->isPassedPrecondition(itemAsset->preconditionType, itemAsset->preconditionLevel)) return;
    RoomItemPurchase::pay(*user, shownPriceButton(), price());
    runAction(paidCallback);
}

// ---- description ----------------------------------------------------------------------------------

std::string ILvRoomItem::effectText(RoomItemType type, const RoomItemAsset& asset, const Player* player) {
    // Without a player the buffs are default ones, so the text can still be made.
    const GemBuffIngameNight gem = player ? player->gemBuff : GemBuffIngameNight{};
    const PlayerBuff buff = player ? player->persistentBuff : PlayerBuff{};
    const std::string value = std::to_string(asset.effectValue);
    switch (type) {
        case RoomItemType::Door:
            // The bonuses are added to 1 before multiplying, not compounded: doorHp 0.2, a gem
            // bonus of 0.1 and an effectValue of 100 give 1.3 * 100 = 130, not 132.
            return doorText((buff.doorHp + 1.f + gem.doorHpBonus()) * static_cast<float>(asset.effectValue));
        case RoomItemType::Turret: {
            // A record that is not a TurretAsset falls back to a default TurretStat instead of a
            // null dereference.
            const auto* turret = dynamic_cast<const TurretAsset*>(&asset);
            const TurretStat stat = turret ? turret->stat : TurretStat{};
            // Three bonuses share one sum: 0.5, 0.25 and 0.25 make a factor of 2, so a damage of
            // 10 is shown as 20. The range is shown unbuffed.
            const float factor = buff.turretDmg + 1.f + gem.turretDmgBonus() + GearHelper::powerPointBuffNight();
            return turretText(factor * static_cast<float>(stat.damage), stat.range);
        }
        case RoomItemType::EnergyTower: return term(T::DESC_ENERGY_TOWER, {value});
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
    // Compares enum values, so this relies on Bed being the lowest and Torch the highest type with
    // a text. A type outside leaves the label as it was.
    const auto raw = static_cast<int32_t>(itemType);
    if (raw < static_cast<int32_t>(RoomItemType::Bed) || raw > static_cast<int32_t>(RoomItemType::Torch)) return;
    std::string text = effectText(itemType, *itemAsset, Player::main());
    if (itemAsset->preconditionType != RoomItemType::None) {
        // The needed item is named by its record at exactly the required level; if there is none,
        // the name is empty.
        const RoomItemAssetPtr needed =
            VessimCitadelController::getItemAsset(itemAsset->preconditionType, itemAsset->preconditionLevel);
        const std::string neededName = needed ? GameplayHelper::getRoomItemLocalizedName(*needed) : std::string();
        text = withPrecondition(text, neededName);
    }
    if (engine::Text* t = textEffect.get()) t->setText(text);
}

// Turrets are counted only in PlayMode::Suvival, repair stations in every mode, and upgrade rows
// show no count. The last branch passes false so that a count from an earlier record does not stay
// on the row.
void ILvRoomItem::showLimit() {
    const Player* user = Player::main();
    const bool counted = !isUpgrade && user;
    if (counted && itemType == RoomItemType::RepairStation)
        showLimitLabel(true, user->repairStationCount, user->repairStationLimit);
    else if (counted && itemType == RoomItemType::Turret && RunEntry::nightPlayMode == PlayMode::Suvival)
        showLimitLabel(true, user->turretCount, user->turretLimit);
    else
        showLimitLabel(false, 0, 0);
}
