#pragma once
// The build window of an empty tile of the tower-defence room: tabs of building kinds, one offer
// per kind with its level-0 record. A paid offer builds that kind on the tile for the main player,
// closes the window, plays the build sound and tells the controller.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Records/TdRoomItemType.h"
#include "Kestrum/UI/Popup.h"

class ILvTdRoomItem;
class ItemNode;
class TdRoomTile;

// The kinds of one tab, in offer order.
struct TabTdItemType {
    std::vector<TdRoomItemType> listType;
};

class PopupTdRoomItem : public Popup {
public:
    static constexpr std::string_view TYPE_NAME = "PopupTdRoomItem";

    // ---- authored ----
    std::string prefabItem;  // template of the offers
    std::vector<TabTdItemType> listTabItemTypes;
    std::vector<engine::Ref<engine::Transform>> listLayoutTab;
    std::vector<engine::Ref<ItemNode>> listNodeTab;

    engine::Ref<TdRoomTile> tile;

    void setData(TdRoomTile* roomTile);
    void onClickTab(int32_t tabIndex);
    void selectTab(int32_t tabIndex);
    int32_t selectedTab() const { return selectedTab_; }
    // The paid action of the build offers (the offer has charged the hero).
    void onClickButtonBuyItem(TdRoomItemType type);
    // The offers, one per kind, in tab order.
    const std::vector<engine::Ref<ILvTdRoomItem>>& items() const { return items_; }
    ILvTdRoomItem* itemOf(TdRoomItemType type) const;

    void onEnable() override;
    void Open() override;
    void onPopupAction(PopupState action) override;
    static void registerTemplate();
    const char* typeName() const override { return "PopupTdRoomItem"; }

protected:
    void start() override;

private:
    void buildItems();
    std::vector<engine::Ref<ILvTdRoomItem>> items_;
    int32_t selectedTab_ = 0;
    bool itemsBuilt_ = false;
};
