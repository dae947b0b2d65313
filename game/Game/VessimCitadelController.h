#pragma once
// The night controller. The run parameters are static fields that the game entry sets before the
// night scene loads; the live controller is the static instance, also reachable by the pieces outside
// the mode through ModeControllers. It answers the item records by kind and level (from the scene's
// AssetHolderVc) and passes the user's building events on to the one gameplay listener, the novice
// guide, when one is set.
#include <cstdint>
#include <vector>

#include "Game/GameplayListenerVessim.h"
#include "Game/RoomItemAsset.h"
#include "Game/RoomItemType.h"
#include "Helper/EnumNames.h"
#include "engine/core/Core.h"

enum class PlayMode : int32_t { Suvival = 1, Endless = 2, Christmas = 3, Reaper = 4 };

class VessimCitadelController : public engine::Behaviour, public GameplayListenerHost {
public:
    static inline PlayMode playMode = PlayMode::Suvival;
    // The night map id: stage index + 1.
    static inline int32_t gameplayMapId = 1;
    // Hero id of the user's survivor.
    static inline int32_t mainPlayerId = 0;
    // Hero ids of the computer-driven survivors (repeats possible).
    static inline std::vector<int32_t> listBotPlayerId;

    // The live controller; none when there is none.
    static VessimCitadelController* instance() { return instance_.get(); }

    // The record of an item kind at a level (0 = the first) from the scene's AssetHolderVc; none
    // without a holder. See AssetHolderVc::getItemAsset.
    static RoomItemAssetPtr getItemAsset(RoomItemType type, int32_t level);
    // Bed, door, turret and energy tower have levels; no other kind does.
    static bool isItemUpgradable(RoomItemType itemType);

    // The user bought an item.
    void onBuildBuilding(RoomItemType itemType);
    // The user upgraded an item; `level` is counted from 1 (the tile's new level index + 1), so the
    // turret the guide asks for "at level 3" arrives as 3.
    void onUpgradeBuilding(RoomItemType itemType, int32_t level);

    bool isModeSurvival() const override { return playMode == PlayMode::Suvival; }
    GameplayListenerVessim* gameplayListener() const override { return gameplayListener_.get(); }
    void setGamePlayListener(GameplayListenerVessim* listener) override { gameplayListener_ = listener; }

    const char* typeName() const override { return "VessimCitadelController"; }

protected:
    void awake() override;
    void onDestroy() override;

private:
    // A listener that is destroyed reads as none.
    engine::Ref<GameplayListenerVessim> gameplayListener_;
    static inline engine::Ref<VessimCitadelController> instance_;
};

template <>
struct EnumNames<PlayMode> {
    static constexpr std::array<std::pair<PlayMode, std::string_view>, 4> table{{
        {PlayMode::Suvival, "Suvival"},
        {PlayMode::Endless, "Endless"},
        {PlayMode::Christmas, "Christmas"},
        {PlayMode::Reaper, "Reaper"},
    }};
};
VESSIM_ENUM_JSON(PlayMode)
