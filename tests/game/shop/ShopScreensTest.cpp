// Pictures of the night room's shop windows, drawn offscreen: the build shop on each tab, the
// upgrade window of a door (with its ad row) and of a turret (with its removal row), the removal
// window and the random-item offer. Set VESSIM_SHOT_DIR to keep them for a look.
#include <gtest/gtest.h>

#include <string>

#include "Kestrum/Utility/GameEvent.h"
#include "engine/render/Camera.h"
#include "engine/render/Palette.h"
#include "game/shop/ShopFixture.h"
#include "support/Pictures.h"

namespace {

using shoptest::shoot;

class ShopScreensTest : public shoptest::ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        vessim::test::placeMainCamera();
    }
    template <class W>
    void closeWindow() {
        if (W* w = window<W>()) w->Close();
        closeDown();
    }
};

TEST_F(ShopScreensTest, TheShopTheUpgradeAndRemovalWindowsAndTheOffer) {
    assets->listAssetDoor[1] = record(1200, 100, 0);
    PlayerMain* user = shopper();
    user->gold = 120;
    user->energy = 20;
    PlayerResourceUpdatedEvent::trigger();
    std::vector<RoomTile*> free = freeTiles(room);

    global->showPopupRoomItem(free[0]);
    seconds(0.6f);
    PopupRoomItem* shop = window<PopupRoomItem>();
    ASSERT_NE(shop, nullptr);
    for (int32_t tab = 0; tab < 3; ++tab) {
        shop->onClickTab(tab);
        frames(1);
        shoot("shop_build_tab" + std::to_string(tab) + ".png");
    }
    closeWindow<PopupRoomItem>();

    global->showPopupUpgradeItem(room->tileDoor.get(), room->tileDoor->item->itemAsset, room->tileDoor->nextItemAsset);
    seconds(0.6f);
    shoot("shop_upgrade_door.png");
    closeWindow<PopupUpgradeItem>();

    free[0]->initItem(user, RoomItemType::Turret, 0);
    global->showPopupUpgradeItem(free[0], free[0]->item->itemAsset, free[0]->nextItemAsset);
    seconds(0.6f);
    shoot("shop_upgrade_turret.png");
    closeWindow<PopupUpgradeItem>();

    free[1]->initItem(user, RoomItemType::Mirror, 0);
    global->showPopupRemoveItem(free[1], free[1]->item->itemAsset);
    seconds(0.6f);
    shoot("shop_remove.png");
    closeWindow<PopupRemoveItem>();

    global->showPopupGetRandomItem();
    seconds(0.6f);
    shoot("shop_random_offer.png");
}

}  // namespace
