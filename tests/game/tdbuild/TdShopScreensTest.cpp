// Pictures of the tower-defence shop windows over a run, drawn offscreen: the build window on each
// tab, the upgrade window of the door (with its ad offer) and of a turret (with its removal), the
// removal window and the random-building offer. Set VESSIM_SHOT_DIR to keep them for a look.
#include <string>

#include "game/tdbuild/TdShopFixture.h"

namespace {

using shoptest::shoot;

class TdShopScreensTest : public tdshop::TdShopFixture {
protected:
    template <class W>
    void closeWindow() {
        if (W* w = window<W>()) w->Close();
        settle();
    }
};

TEST_F(TdShopScreensTest, TheBuildUpgradeAndRemovalWindowsAndTheOffer) {
    TdPlayer* hero = heroInBed(420, 15);
    ASSERT_NE(hero, nullptr);
    std::vector<TdRoomTile*> free = emptyTiles();
    free[1]->initItem(hero, TdRoomItemType::Turret, 0);
    free[2]->initItem(hero, TdRoomItemType::Compass, 0);
    hero->onResourceUpdated();

    global->showPopupTdRoomItem(free[0]);
    settle();
    auto* shop = window<PopupTdRoomItem>();
    ASSERT_NE(shop, nullptr);
    for (int32_t tab = 0; tab < 2; ++tab) {
        shop->onClickTab(tab);
        frames(1);
        shoot("td_shop_build_tab" + std::to_string(tab) + ".png");
    }
    closeWindow<PopupTdRoomItem>();

    TdRoomTile* door = room()->tileDoor.get();
    global->showPopupUpgradeTdItem(door, door->item->itemAsset, door->nextItemAsset);
    settle();
    shoot("td_shop_upgrade_door.png");
    closeWindow<PopupUpgradeTdItem>();

    global->showPopupUpgradeTdItem(free[1], free[1]->item->itemAsset, free[1]->nextItemAsset);
    settle();
    shoot("td_shop_upgrade_turret.png");
    closeWindow<PopupUpgradeTdItem>();

    global->showPopupRemoveTdItem(free[2], free[2]->item->itemAsset);
    settle();
    shoot("td_shop_remove.png");
    closeWindow<PopupRemoveTdItem>();

    global->showPopupGetRandomTdItem();
    settle();
    shoot("td_shop_random_offer.png");
}

}  // namespace
