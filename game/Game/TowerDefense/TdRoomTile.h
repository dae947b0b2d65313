#pragma once
// One slot of the tower-defence room: at most one building of a kind at a level, its owner, the
// record of its next level, and two tap markers (a pulsing one while empty, an upgrade marker on
// the main player's buildings that turns positive when the next level is affordable).
#include <cstdint>

#include "Game/TowerDefense/TdRecords.h"
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/EventListener.h"
#include "Kestrum/Utility/GameEvent.h"
#include "engine/core/Core.h"

class ItemNode;
class TdPlayer;
class TdRoom;
class TdRoomItem;

class TdRoomTile : public engine::Behaviour, public EventListener<PlayerResourceUpdatedEvent> {
public:
    static constexpr float STICKER_FADE_SECONDS = 1.5f;

    TdRoomItemType itemType = TdRoomItemType::None;
    int32_t level = 0;
    engine::Ref<TdRoomItem> item;
    engine::Ref<TdRoom> room;
    engine::Ref<TdPlayer> player;
    TdRoomItemAssetPtr nextItemAsset;
    engine::Ref<engine::GameObject> placableSticker;
    engine::Ref<ItemNode> upgradableSticker;
    bool nextNeedsGold = false;
    bool nextNeedsEnergy = false;

    TdRoomTile* setRoom(TdRoom* r);
    void onGrabbedByPlayer(TdPlayer* p);
    void initItem(TdPlayer* owner, TdRoomItemType type, int32_t level);
    void upgradeItem(TdRoomItemAssetPtr nextAsset);
    // Refused for the door of a broken room and for a tile without a next level.
    void upgradeItem();
    void clear();
    bool isEmpty() const { return itemType == TdRoomItemType::None; }
    bool isOwnedByMain() const;
    void createPlacableSticker();
    void createUpgradableSticker();
    void fadePlacableSticker();
    void stopTweens();
    void onClickToAddItem();
    void onClickToUpgradeItem();
    // Whether the upgrade marker shows positive (the next level is allowed and affordable).
    bool upgradableShown() const;
    bool placableShown() const;

    void OnEvent(PlayerResourceUpdatedEvent) override;
    const char* typeName() const override { return "TdRoomTile"; }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void spawnItem(TdRoomItemAssetPtr asset, int32_t newLevel);
    void refreshUpgradable();
    void setStickerAlpha(float alpha);
};
