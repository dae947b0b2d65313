#pragma once
// The build window of an empty tile of the user's room: tabs of item kinds, one row per kind with
// its level-0 record. A paid row builds that kind on the tile for the user's survivor, closes the
// window, plays the build sound and tells the night controller.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Records/RoomItemType.h"
#include "Kestrum/UI/Popup.h"

class ILvRoomItem;
class ItemNode;
class RoomTile;
namespace engine {
class Image;
}

// The kinds of one tab, in row order.
struct TabItemType {
    std::vector<RoomItemType> listType;
};

class PopupRoomItem : public Popup {
public:
    static constexpr std::string_view TYPE_NAME = "PopupRoomItem";

    // ---- authored ----
    std::string prefabItem;  // template of the rows
    std::vector<TabItemType> listTabItemTypes;
    std::vector<engine::Ref<engine::Transform>> listLayoutTab;
    std::vector<engine::Ref<ItemNode>> listNodeTab;
    std::vector<engine::Ref<engine::Image>> listTabIcon;

    engine::Ref<RoomTile> roomTile;

    void setData(RoomTile* tile);
    void onClickTab(int32_t tabIndex);
    void selectTab(int32_t tabIndex);
    int32_t selectedTab() const { return selectedTab_; }
    // The paid action of the build rows (the row has taken the price).
    void onClickButtonBuyItem(RoomItemType type);
    // The rows, one per kind, in tab order.
    const std::vector<engine::Ref<ILvRoomItem>>& rows() const { return rows_; }
    ILvRoomItem* rowOf(RoomItemType type) const;

    void onEnable() override;
    void Open() override;
    void onPopupAction(PopupState action) override;
    static void registerTemplate();
    const char* typeName() const override { return "PopupRoomItem"; }

protected:
    void start() override;

private:
    void buildRows();
    std::vector<engine::Ref<ILvRoomItem>> rows_;
    int32_t selectedTab_ = 0;
    bool rowsBuilt_ = false;
    bool done_ = false;
};
