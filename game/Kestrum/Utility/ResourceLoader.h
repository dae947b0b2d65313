#pragma once
// Where the game's templates, sprites, maps and configuration records lie in the resources: each
// kind has one folder, and a resource is found at folder / identifier. Integer identifiers are
// written in decimal, enumeration values by name, texts as they are. Room items add their level
// (at most 30; the tower-defence door always uses level 0). Window templates lie in the popup
// folder under their class's name or a custom id.
//
// Identifiers that come from stored texts (a language code, a custom window id) never lead out of
// the asset root: a part with "..", a backslash or a leading "/" is refused and logged.
// The class keeps nothing: every load goes to the engine's resources anew.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "Kestrum/Utility/EnumNames.h"
#include "Kestrum/Utility/RecordCheck.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"

class ResourceLoader {
public:
    // --- folders --------------------------------------------------------------------------------
    static constexpr std::string_view FOLDER_POPUP = "Popup";
    static constexpr std::string_view PATH_AIRDROP = "Airdrop/Airdrop";
    static constexpr std::string_view FOLDER_ENDLESS = "Map/Endless";  // endless maps and the endless stage record
    static constexpr std::string_view NAME_STAGE_ASSET_NIGHT_ENDLESS = "StageAssetNightEndless";
    static constexpr std::string_view FOLDER_SKILL_DIRECTOR = "SkillDirector";
    static constexpr std::string_view FOLDER_HERO_MODEL_DAY = "HeroModelDay";
    static constexpr std::string_view FOLDER_TD_ROOM_ITEM = "TdRoomItem";
    static constexpr std::string_view FOLDER_TD_MONSTER = "TdMonster";
    static constexpr std::string_view FOLDER_BOSS_MAIN = "BossMain";
    static constexpr std::string_view FOLDER_ENEMY = "Enemy";
    static constexpr std::string_view FOLDER_TD_PLAYER = "TdPlayer";
    static constexpr std::string_view FOLDER_HERO_ICON = "Icons/Hero";
    static constexpr std::string_view FOLDER_SURVIVAL_MAP = "Map/Survival";
    static constexpr std::string_view FOLDER_TD_MAP = "Map/TowerDefense";
    static constexpr std::string_view FOLDER_BOSS_BOT = "BossBot";
    static constexpr std::string_view FOLDER_ROULETTE_ITEM = "RouletteItem";
    static constexpr std::string_view FORMAT_ROULETTE_ITEM = "Item{0}";  // filled with the currency type's name
    static constexpr std::string_view FOLDER_FLAG = "Icons/Flag";
    static constexpr std::string_view FOLDER_REAPER_MAP = "Map/Reaper";
    static constexpr std::string_view FOLDER_ITEM_RESOURCE = "ItemResource";
    static constexpr std::string_view FOLDER_BOT_PLAYER = "BotPlayer";
    static constexpr std::string_view FOLDER_ROOM_ITEM = "RoomItem";
    static constexpr std::string_view FOLDER_HERO_MODEL_SURVIVOR = "HeroModelSurvivor";
    static constexpr std::string_view FOLDER_REAPER_IMAGE = "Images/Reaper";
    static constexpr std::string_view FOLDER_MONSTER_PREVIEW_NIGHT = "MonsterPreviewNight";
    static constexpr std::string_view FOLDER_BOSS_ICON = "Icons/Boss";
    static constexpr std::string_view FOLDER_ENEMY_PROJECTILE = "EnemyProjectile";
    static constexpr std::string_view FOLDER_MAIN_PLAYER = "MainPlayer";
    static constexpr std::string_view FOLDER_STAGE_ASSET = "StageAsset";
    static constexpr std::string_view FOLDER_STAGE_ASSET_NIGHT = "StageAssetNight";
    static constexpr std::string_view FOLDER_HERO_PREVIEW_ANIMATED = "HeroPreviewAnimated";
    static constexpr std::string_view FOLDER_MONSTER_PREVIEW_DAY = "MonsterPreviewDay";
    static constexpr std::string_view FOLDER_PLAYER_SHORTCUT_ICON = "Icons/Survivor";
    static constexpr std::string_view FOLDER_TURRET_PROJECTILE = "TurretProjectile";  // by turret level

    static constexpr int32_t MAX_ROOM_ITEM_LEVEL = 30;
    static constexpr int32_t TD_DOOR_TYPE_VALUE = 2;  // TdRoomItemType::Door

    // --- path rules -----------------------------------------------------------------------------

    // The right part when the left is empty, the left when the right is empty, else left "/" right
    // (no second separator when the left already ends in one).
    static std::string join(std::string_view left, std::string_view right);
    // False (and a logged error) for a stored text that would lead out of its folder.
    static bool isSafePart(std::string_view part);

    static std::string pathOf(std::string_view folder, int32_t id) { return join(folder, std::to_string(id)); }
    template <class E>
        requires std::is_enum_v<E>
    static std::string pathOf(std::string_view folder, E value) {
        return join(folder, enumName(value));
    }
    // A text identifier from storage; none when it is unsafe.
    static std::optional<std::string> pathOfText(std::string_view folder, std::string_view text);

    static int32_t roomItemLevelPart(int32_t level) { return std::min(level, MAX_ROOM_ITEM_LEVEL); }
    static int32_t tdRoomItemLevelPart(bool isDoor, int32_t level) { return isDoor ? 0 : roomItemLevelPart(level); }

    template <class E>
    static std::string pathRoomItemPrefab(E itemType, int32_t level) {
        return join(pathOf(FOLDER_ROOM_ITEM, itemType), std::to_string(roomItemLevelPart(level)));
    }
    template <class E>
    static std::string pathTdRoomItemPrefab(E itemType, int32_t level) {
        const bool isDoor = static_cast<int32_t>(itemType) == TD_DOOR_TYPE_VALUE;
        return join(pathOf(FOLDER_TD_ROOM_ITEM, itemType), std::to_string(tdRoomItemLevelPart(isDoor, level)));
    }
    template <class E>
    static std::string pathItemRoulette(E currencyType) {
        std::string name(FORMAT_ROULETTE_ITEM);
        name.replace(name.find("{0}"), 3, enumName(currencyType));
        return join(FOLDER_ROULETTE_ITEM, name);
    }
    // The endless stage record lies beside the endless maps under its fixed name.
    static std::string pathStageAssetNightEndless() { return join(FOLDER_ENDLESS, NAME_STAGE_ASSET_NIGHT_ENDLESS); }
    static std::string pathStageAssetNight(int32_t mapId) { return pathOf(FOLDER_STAGE_ASSET_NIGHT, mapId); }
    static std::string pathSurvivalMap(int32_t level) { return pathOf(FOLDER_SURVIVAL_MAP, level); }
    static std::string pathEndlessMap(int32_t level) { return pathOf(FOLDER_ENDLESS, level); }
    static std::string pathReaperMap(int32_t level) { return pathOf(FOLDER_REAPER_MAP, level); }
    static std::optional<std::string> pathFlagSprite(std::string_view code) { return pathOfText(FOLDER_FLAG, code); }

    // The popup template path: the popup folder joined with the custom id when one is given (an
    // empty id gives the folder itself), else with T's class name (T::TYPE_NAME). An unsafe custom
    // id gives an empty path, which loads nothing.
    template <class T>
    static std::string getPathPopup(std::optional<std::string_view> customId = std::nullopt) {
        if (!customId) return join(FOLDER_POPUP, T::TYPE_NAME);
        return pathOfText(FOLDER_POPUP, *customId).value_or(std::string());
    }

    // --- sprites --------------------------------------------------------------------------------
    static std::optional<engine::Sprite> getHeroIcon(int32_t heroId) { return load<engine::Sprite>(pathOf(FOLDER_HERO_ICON, heroId)); }
    static std::optional<engine::Sprite> getPlayerShortcutIcon(int32_t heroId) {
        return load<engine::Sprite>(pathOf(FOLDER_PLAYER_SHORTCUT_ICON, heroId));
    }
    static std::optional<engine::Sprite> getBossIcon(int32_t bossId) { return load<engine::Sprite>(pathOf(FOLDER_BOSS_ICON, bossId)); }
    static std::optional<engine::Sprite> getReaperImage(int32_t reaperId) {
        return load<engine::Sprite>(pathOf(FOLDER_REAPER_IMAGE, reaperId));
    }
    static std::optional<engine::Sprite> getFlagSprite(std::string_view code) {
        const auto path = pathFlagSprite(code);
        return path ? load<engine::Sprite>(*path) : std::nullopt;
    }

    // --- templates ------------------------------------------------------------------------------
    // The path of the registered template, ready for engine::Resources::instantiate; none when
    // no template lies there (nothing is logged: the caller decides).
    static std::optional<std::string> getAirdrop() { return templateAt(std::string(PATH_AIRDROP)); }
    template <class E>
    static std::optional<std::string> getItemResource(E rewardType) {
        return templateAt(pathOf(FOLDER_ITEM_RESOURCE, rewardType));
    }
    static std::optional<std::string> getBotPlayerPrefab(int32_t heroId) { return templateAt(pathOf(FOLDER_BOT_PLAYER, heroId)); }
    static std::optional<std::string> getMainPlayerPrefab(int32_t heroId) { return templateAt(pathOf(FOLDER_MAIN_PLAYER, heroId)); }
    static std::optional<std::string> getBossBotPrefab(int32_t bossId) { return templateAt(pathOf(FOLDER_BOSS_BOT, bossId)); }
    static std::optional<std::string> getBossMainPrefab(int32_t bossId) { return templateAt(pathOf(FOLDER_BOSS_MAIN, bossId)); }
    template <class E>
    static std::optional<std::string> getRoomItemPrefab(E itemType, int32_t level) {
        return templateAt(pathRoomItemPrefab(itemType, level));
    }
    static std::optional<std::string> templateAt(std::string path);

    // --- loading --------------------------------------------------------------------------------

    // The resource at `path` as T; none when nothing of that type lies there, when the path would
    // leave the asset root, or when the record is malformed (logged with the file and field).
    template <class T>
    static std::optional<T> load(std::string_view path) {
        if (!engine::Resources::isSafePath(path)) {
            engine::Log::error("resource path refused: " + std::string(path));
            return std::nullopt;
        }
        try {
            return engine::Resources::load<T>(path);
        } catch (const engine::ResourceError& e) {
            engine::Log::error(e.what());
            return std::nullopt;
        }
    }

    // `load`, then the record's own checks (T::validate, handed `context` after the check): a
    // record that breaks a rule is refused with every fault logged.
    template <class T, class... Context>
    static std::optional<T> loadValid(std::string_view path, const Context&... context) {
        auto record = load<T>(path);
        if (!record) return std::nullopt;
        RecordCheck check{std::string(path)};
        record->validate(check, context...);
        if (!check.ok()) {
            engine::Log::error("record refused:\n" + check.message());
            return std::nullopt;
        }
        return record;
    }
};
