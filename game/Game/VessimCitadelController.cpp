/*
 * Keeps the static instance and the ModeControllers entry in step, looks up item records, and
 * passes the user's building events to the gameplay listener, doing nothing when none is set.
 */
#include "Game/VessimCitadelController.h"

#include "Game/AssetHolderVc.h"
#include "Kestrum/Utility/ModeControllers.h"

void VessimCitadelController::awake() {
    instance_ = this;
    ModeControllers::set(ControlledMode::VessimCitadel, this);
}

void VessimCitadelController::onDestroy() {
    // Clears each registration only while it still points here, so a controller that awoke later
    // and took over keeps its own.
    if (instance_ == this) instance_ = nullptr;
    if (ModeControllers::get(ControlledMode::VessimCitadel) == this) ModeControllers::set(ControlledMode::VessimCitadel, nullptr);
}

RoomItemAssetPtr VessimCitadelController::getItemAsset(RoomItemType type, int32_t level) {
    const AssetHolderVc* holder = AssetHolderVc::instance();
    return holder ? holder->getItemAsset(type, level) : nullptr;
}

bool VessimCitadelController::isItemUpgradable(RoomItemType itemType) {
    const auto value = static_cast<int32_t>(itemType);
    // Relies on enum order: any kind numbered between Bed and EnergyTower counts as upgradable.
    return value >= static_cast<int32_t>(RoomItemType::Bed) && value <= static_cast<int32_t>(RoomItemType::EnergyTower);
}

void VessimCitadelController::onBuildBuilding(RoomItemType itemType) {
    if (GameplayListenerVessim* listener = gameplayListener()) listener->onBuildBuilding(itemType);
}

void VessimCitadelController::onUpgradeBuilding(RoomItemType itemType, int32_t level) {
    GameplayListenerVessim* listener = gameplayListener();
    if (!listener) return;
    switch (itemType) {
        // Only the turret passes its level on; an energy tower upgrade reaches no handler.
        case RoomItemType::Turret: listener->onUpgradeTurret(level); break;
        case RoomItemType::Door: listener->onUpgradeDoor(); break;
        case RoomItemType::Bed: listener->onUpgradeBed(); break;
        default: break;
    }
}
