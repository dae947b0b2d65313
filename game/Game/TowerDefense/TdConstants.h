#pragma once
// The tower-defence mode's own fixed texts: resource paths of its records and templates, the tags
// its triggers are told apart by, and its analytics names.
#include <string>
#include <string_view>

namespace TdConstants {
// Records under assets/.
inline constexpr std::string_view FOLDER_MAP = "TowerDefense/Map";  // one map record per level
inline constexpr std::string_view PATH_BUILDING_ASSETS = "TowerDefense/BuildingAssets";
inline constexpr std::string_view PATH_MONSTER_TEMPLATES = "TowerDefense/MonsterTemplates";
inline constexpr std::string_view PATH_PLAYER_TEMPLATES = "TowerDefense/PlayerTemplates";
// Templates registered by the mode.
inline constexpr std::string_view PATH_MONSTER_PORTAL = "TowerDefense/MonsterPortal";
inline constexpr std::string_view PATH_PLAYER_PORTAL = "TowerDefense/HeroPortal";
inline constexpr std::string_view FOLDER_PROJECTILE = "TowerDefense/TurretProjectile";  // by turret level
inline constexpr std::string_view PATH_FLOAT_GOLD = "TowerDefense/FloatGold";
inline constexpr std::string_view PATH_FLOAT_ENERGY = "TowerDefense/FloatEnergy";
inline constexpr std::string_view PATH_PLACABLE_STICKER = "TowerDefense/PlacableSticker";
inline constexpr std::string_view PATH_UPGRADABLE_STICKER = "TowerDefense/UpgradableSticker";
inline constexpr std::string_view PATH_FX_HIT = "TowerDefense/FxMonsterHit";
inline constexpr std::string_view PATH_FX_UPGRADE = "TowerDefense/FxUpgrade";
inline constexpr std::string_view PATH_FX_REPAIR = "TowerDefense/FxPropRepair";
inline constexpr std::string_view PATH_FX_STUN = "TowerDefense/FxStun";
inline constexpr std::string_view PATH_FX_REFRIG = "TowerDefense/FxRefrig";
inline constexpr std::string_view PATH_FX_PROTECT = "TowerDefense/FxProtectDoor";
inline constexpr std::string_view PATH_FX_BANISH = "TowerDefense/FxBanish";

// Trigger tags.
inline const std::string TAG_PLAYER = "TdPlayer";
inline const std::string TAG_DOOR = "TdDoor";
inline const std::string TAG_REFRIG = "TdRefrig";

inline constexpr std::string_view MODE_NAME = "TowerDefense";
inline constexpr std::string_view STATUS_WIN = "win";
inline constexpr std::string_view STATUS_LOSE = "lose";
inline constexpr std::string_view TARGET_NAME_PREFIX = "Target_";
inline constexpr std::string_view FORMAT_DOOR_LEVEL = "Lv.{0}";
}  // namespace TdConstants
