#pragma once
// A headless night with the user lying in a room and the night room's shop windows as the tiles
// open them (the shared shop taps: ShopTestSupport.h).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "Records/RoomItemAsset.h"
#include "Kestrum/UI/PointerClickDispatcher.h"
#include "Game/Night/Windows/ILvRoomItem.h"
#include "Game/Night/Windows/ILvRoomItemAd.h"
#include "Game/Night/Windows/ILvRoomItemRemove.h"
#include "Game/Night/Windows/PopupGetRandomItem.h"
#include "Game/Night/Windows/PopupRemoveItem.h"
#include "Game/Night/Windows/PopupRoomItem.h"
#include "Game/Night/Windows/PopupUpgradeItem.h"
#include "game/night/RoomFixture.h"
#include "game/shop/ShopTestSupport.h"

namespace shoptest {

class ShopFixture : public ShopTaps<roomtest::RoomFixture, ILvRoomItemAd> {
protected:
    void SetUp() override {
        ShopTaps::SetUp();
        nameRecords();
    }

    // The records of the fixture carry the game's name terms, as the authored ones do.
    void nameRecords() {
        auto named = [](auto& asset, RoomItemType type) {
            if (!asset) return;
            auto copy = std::const_pointer_cast<std::remove_const_t<typename std::decay_t<decltype(asset)>::element_type>>(asset);
            copy->displayName = "room_item_" + std::string(enumName(type));
            copy->preview = "Icons/Item/" + std::string(enumName(type));
        };
        for (auto& a : assets->listAssetDoor) named(a, RoomItemType::Door);
        for (auto& a : assets->listAssetBed) named(a, RoomItemType::Bed);
        for (auto& a : assets->listAssetTurret) named(a, RoomItemType::Turret);
        for (auto& a : assets->listAssetEnergyTower) named(a, RoomItemType::EnergyTower);
        named(assets->assetRepairStation, RoomItemType::RepairStation);
        named(assets->assetMineCopper, RoomItemType::OreCopper);
        named(assets->assetMineSilver, RoomItemType::OreSilver);
        named(assets->assetMineGold, RoomItemType::OreGold);
        named(assets->assetMineDiamond, RoomItemType::OreDiamond);
        named(assets->assetCrucifix, RoomItemType::Crucifix);
        named(assets->assetSiren, RoomItemType::Siren);
        named(assets->assetAtm, RoomItemType::Atm);
        named(assets->assetRefrig, RoomItemType::Refrig);
        named(assets->assetMirror, RoomItemType::Mirror);
        named(assets->assetSealingPot, RoomItemType::SealingPot);
        named(assets->assetTrap, RoomItemType::Trap);
        named(assets->assetCompass, RoomItemType::Compass);
        named(assets->assetHolyWater, RoomItemType::HolyWater);
        named(assets->assetEBooster, RoomItemType::EBooster);
        named(assets->assetTorch, RoomItemType::Torch);
    }

    // The user's survivor lying in the room, with the limits a night gives it.
    PlayerMain* shopper() {
        PlayerMain* user = lieDownUser(room);
        user->turretLimit = 5;
        user->repairStationLimit = 1;
        return user;
    }

    // A tap on a sticker of a tile, as the user's finger gives it.
    static void clickSticker(engine::GameObject* sticker) {
        ASSERT_NE(sticker, nullptr);
        auto* dispatcher = RoomTile::stickerFace(sticker)->getComponent<PointerClickDispatcher>();
        ASSERT_NE(dispatcher, nullptr);
        dispatcher->onClick();
    }

    // Opens a window and lets it run its first frames (its rows are built when it starts).
    void settle() { seconds(0.4f); }
    // Lets a closing window finish.
    void closeDown() { seconds(0.5f); }

    static std::vector<ILvRoomItem*> rowsUnder(const engine::Component* window) {
        std::vector<ILvRoomItem*> out;
        for (ILvRoomItem* row : window->gameObject()->getComponentsInChildren<ILvRoomItem>(true))
            if (!row->gameObject()->isDestroying()) out.push_back(row);
        return out;
    }
};

}  // namespace shoptest
