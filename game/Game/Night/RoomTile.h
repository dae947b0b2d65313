#pragma once
// One tile of a room: it holds at most one item of one kind at one level. Survivors build, upgrade
// and remove items on it; monsters shock it, lock it in vines or steal its item; its two stickers
// tell the user where something can be built and which item can be upgraded. A tile of a broken
// room refuses every action but clearing.
#include <cstdint>
#include <map>
#include <optional>

#include "Records/RoomItemAsset.h"
#include "Records/RoomItemType.h"
#include "Game/Shared/SkillEffectSingle.h"
#include "Game/Night/TileEffectType.h"
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/EventListener.h"
#include "Kestrum/Utility/GameEvent.h"
#include "engine/core/Core.h"
#include "engine/core/Signal.h"
#include "engine/tween/Tween.h"

class ItemNode;
class Player;
class Room;
class RoomItem;
namespace engine {
class SpriteRenderer;
}

class RoomTile : public engine::Behaviour, public EventListener<PlayerResourceUpdatedEvent> {
public:
    static constexpr const char* TYPE_NAME = "RoomTile";
    static constexpr float STICKER_FADE_SECONDS = 1.5f;

    RoomItemType itemType = RoomItemType::None;
    int32_t level = 0;
    engine::Ref<RoomItem> item;
    engine::Ref<Room> room;
    // The survivor who owns the item; none for the door and for beds nobody lies on.
    engine::Ref<Player> player;
    // The record of the next level of an upgradable item; none otherwise.
    RoomItemAssetPtr nextItemAsset;

    bool isEmpty() const { return itemType == RoomItemType::None; }
    void setRoom(Room* value);
    void onGrabbedByPlayer(Player* value);

    // Builds an item for `owner` (none for the door and the beds). Expects an empty tile.
    void initItem(Player* owner, RoomItemType type, int32_t itemLevel);
    // One level up, when there is a next level.
    void upgradeItem();
    // Replaces the item with a new one of the next level built from `newAsset`.
    void upgradeItem(RoomItemAssetPtr newAsset);
    // Removes the item; its owner stays the tile's player.
    void clear();

    // A monster's shock or vines: the item stops working until the night clock passes the end.
    void applyEffect(TileEffectType effect, float value, float duration);
    engine::GameObject* getEffectMarker(TileEffectType effect) const;
    bool isShocked() const { return isShocked_; }
    bool isVineLocked() const { return isVineLocked_; }
    bool isItemDisabled() const { return isShocked_ || isVineLocked_; }

    // What the stickers' clicks run.
    void onClickToAddItem();
    void onClickToUpgradeItem();
    // The stickers of the user's room: taken from the controller's pools when the user lies down.
    void showPlacableSticker();
    void showUpgradableSticker();
    // In the user's room: the build sticker stops pulsing and both stickers hide.
    void stopTweens();
    // One pulse of the build sticker: from transparent to opaque and back.
    void fadePlacableSticker();
    engine::GameObject* placableSticker() const { return placableSticker_.get(); }
    ItemNode* upgradableSticker() const { return upgradableSticker_.get(); }
    bool isPlacableStickerShown() const { return placableFace_ && placableFace_->activeSelf(); }
    bool isUpgradableStickerShown() const { return upgradableFace_ && upgradableFace_->activeSelf(); }
    // The part of a sticker that shows it and takes its clicks (the sticker itself when it has none).
    static engine::GameObject* stickerFace(engine::GameObject* sticker);

    // The user's wallet changed: the upgrade sticker tells whether the next level is affordable.
    void OnEvent(PlayerResourceUpdatedEvent e) override;

    const char* typeName() const override { return TYPE_NAME; }

protected:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void spawnItem(RoomItemAssetPtr asset, int32_t itemLevel);
    bool isBrokenRoom() const;
    bool isInUserRoom() const;
    // The user owns the item, or this is the door of the user's room.
    bool isOwnedByUser() const;
    void initItemEffect(TileEffectType effect);
    void refreshEffectState(TileEffectType effect);
    void showEffectMarker(TileEffectType effect);
    void hideEffectMarker(TileEffectType effect);
    void updateEffects();
    void clearEffects();
    void subscribeFrames();
    void unsubscribeFrames();
    void setPlacableAlpha(float alpha);
    float placableAlpha() const;

    void showPlacable(bool shown);
    void showUpgradable(bool shown);

    engine::Ref<engine::GameObject> placableSticker_;
    engine::Ref<engine::GameObject> placableFace_;
    engine::Ref<engine::SpriteRenderer> placableRenderer_;
    engine::Ref<ItemNode> upgradableSticker_;
    engine::Ref<engine::GameObject> upgradableFace_;
    engine::Tween placableFade_;
    bool needsGold_ = false;
    bool needsEnergy_ = false;
    std::optional<std::map<TileEffectType, SkillEffectSingle>> mapEffect_;
    std::optional<std::map<TileEffectType, engine::Ref<engine::GameObject>>> mapEffectMarker_;
    bool isShocked_ = false;
    bool isVineLocked_ = false;
    std::optional<engine::Signal<>::Token> frameToken_;
};
