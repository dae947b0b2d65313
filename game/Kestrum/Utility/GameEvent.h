/*
 * Defines the payload types of the event hub, where the C++ type of a record tells one event from
 * another. Records with a static trigger are refilled and posted by that function, plain records
 * are built by whoever posts them, and the phase codes travel as bare integers. The tables at the
 * end give three of the enumerations their texts by specialising EnumNames.
 */
#pragma once
// The notifications that travel through the event hub: small value records, the enumerations they
// carry, and the integer codes of a run's phases. Records that are posted often keep one shared
// instance that `trigger` refills and posts, so a posting makes no new object.
#include <cstdint>
#include <string>
#include <utility>

#include "Kestrum/Utility/EnumNames.h"
#include "Kestrum/Utility/EventManager.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/platform/Screen.h"

// Forward declarations are enough here because the records hold these types only through
// engine::Ref; code that uses the object behind a reference has to include the full class.
class Room;
class Boss;
class Enemy;
class Player;
class TdRoomTile;
class SkillUpgradeAsset;

enum class AdFormat : int32_t { Interstitial = 0, Rewarded = 1, Banner = 2, AppOpen = 3 };
enum class BossInteraction : int32_t { Attack = 0, Leave = 1 };
enum class BossLife : int32_t { Spawned = 0, Die = 1 };
enum class InformType : int32_t { BossEscape = 0, BossUpgrade = 1, BossSkill = 2 };
// The numbers are written out, so adding a value does not shift the others. A new effect also
// needs a row in the EnumNames table below and a larger table size there.
enum class BossSkillEffect : int32_t {
    None = 0,
    Corrosion = 1,
    Frenzy = 2,
    Shock = 3,
    VineLocking = 4,
    StealingItem = 5,
    Invincible = 6,
    TrapDebuff = 7,
    StunDebuff = 8,
};
enum class LobbyHud : int32_t { Shop = 0, Hero = 1, Battle = 2, Talent = 3, Challenge = 4 };

// The integer events: every listener of the integer type hears every code and keeps the ones it knows.
class GameEvent {
public:
    // These codes share the plain int32_t channel with any other integer posted through the hub,
    // so a new code must differ from every number used there, not just from its neighbours here.
    static constexpr int32_t GAME_PAUSED = 101;
    static constexpr int32_t GAME_RESUMED = 102;
    static constexpr int32_t PLAYERS_SPAWNED = 103;
    static constexpr int32_t TIME_UP = 104;
    static constexpr int32_t BATTLE_STARTED = 105;

    // The event type is int32_t itself, not GameEvent: a listener subscribes to int32_t and
    // compares the number, for example 101 for the pause.
    static void trigger(int32_t code) { EventManager::TriggerEvent<int32_t>(code); }
};

// ---- records posted through a shared instance ----------------------------------------------------

struct AdActionEvent {
    enum class AdAction : int32_t { Show = 0, Hide = 1 };
    AdAction adAction = AdAction::Show;
    AdFormat adFormat = AdFormat::Interstitial;
    static void trigger(AdAction adAction, AdFormat adFormat);
    static AdActionEvent& shared();
};

// Has no fields, so its arrival is the whole message and a listener must read any state it needs
// elsewhere.
struct CheckNotificationEvent {
    static void trigger();
    static CheckNotificationEvent& shared();
};

struct GameInformEvent {
    InformType informType = InformType::BossEscape;
    int32_t value1 = 0;
    std::string value2;
    static void trigger(InformType informType, int32_t value1, std::string value2);
    // The inform type alone: value1 0 and no text.
    static void trigger(InformType informType);
    static GameInformEvent& shared();
};

struct OnBossInteractRoomEvent {
    BossInteraction interaction = BossInteraction::Attack;
    int32_t amountLeft = 0;
    // The trigger stores whatever it is given, an empty reference included, so a listener should
    // test it before use.
    engine::Ref<Room> room;
    static void trigger(BossInteraction interaction, int32_t amountLeft, engine::Ref<Room> room);
    static OnBossInteractRoomEvent& shared();
};

struct OnBossLifeEvent {
    engine::Ref<Boss> boss;
    BossLife bossLife = BossLife::Spawned;
    static void trigger(engine::Ref<Boss> boss, BossLife bossLife);
    static OnBossLifeEvent& shared();
};

struct OnEnemyDie {
    engine::Ref<Enemy> enemy;
    static void trigger(engine::Ref<Enemy> enemy);
    static OnEnemyDie& shared();
};

struct OnGameModeChangedEvent {
    static void trigger();
    static OnGameModeChangedEvent& shared();
};

struct OnReaperXpUpdatedEvent {
    int32_t amount = 0;
    static void trigger(int32_t amount);
    static OnReaperXpUpdatedEvent& shared();
};

struct PlayerResourceUpdatedEvent {
    static void trigger();
    static PlayerResourceUpdatedEvent& shared();
};

// ---- records posted as plain values ----------------------------------------------------------------

struct OnBossActiveSkillUpgraded {
    // A record posted without setting this says None, not a real effect.
    BossSkillEffect effect = BossSkillEffect::None;
};
struct OnDoorBroken {
    engine::Ref<TdRoomTile> roomTile;
};
// Empty records like this one differ by type alone; merging two of them would make their listeners
// hear both events.
struct OnEnterGameplayEvent {};
struct OnGearUpgradeEvent {};
struct OnHeroChangedEvent {};
struct OnIngameLevelIncreased {};
struct OnMagicBookLevelUpdated {};
struct OnMainBossDie {};
struct OnNewGameInitialized {};
struct OnPlayerDie {
    engine::Ref<Player> player;
    // Declaring the constructor below removes the implicit default one, so it is asked for again
    // here.
    OnPlayerDie() = default;
    // Explicit, so that a bare player reference is not silently converted into a death event.
    explicit OnPlayerDie(engine::Ref<Player> p) : player(std::move(p)) {}
};
struct OnProductPackageRewarded {};
struct ScreenOrientationChangedEvent {
    engine::ScreenOrientation screenOrientation = engine::ScreenOrientation::Portrait;
    ScreenOrientationChangedEvent() = default;
    explicit ScreenOrientationChangedEvent(engine::ScreenOrientation o) : screenOrientation(o) {}
};
struct StaminaUpdatedEvent {};
struct UpdateLobbyHudEvent {
    // The default is a real page, Shop, and not "no page", so a poster who means another one must
    // set it. With no constructor declared, UpdateLobbyHudEvent{LobbyHud::Battle} does that
    // directly.
    LobbyHud lobbyHud = LobbyHud::Shop;
};
struct UpdateMusicVolumeEvent {};
struct UpdateSoundFxVolumeEvent {};
struct UpgradeSkillEvent {
    engine::Ref<SkillUpgradeAsset> upgradeAsset;
};

// ---- names, for records and logs -------------------------------------------------------------------

template <>
struct EnumNames<AdFormat> {
    // The size is part of the type: a fifth row does not compile until 4 is raised, while a size
    // larger than the row count would silently add entries with value 0 and an empty name.
    static constexpr std::array<std::pair<AdFormat, std::string_view>, 4> table{{
        {AdFormat::Interstitial, "Interstitial"},
        {AdFormat::Rewarded, "Rewarded"},
        {AdFormat::Banner, "Banner"},
        {AdFormat::AppOpen, "AppOpen"},
    }};
};
// Kept after the specialisation, because C++ requires an explicit specialisation to be declared
// before any use that would instantiate the primary template.
VESSIM_ENUM_JSON(AdFormat)

template <>
struct EnumNames<BossSkillEffect> {
    // Nine rows for the values 0 to 8, in the order of the enumeration.
    static constexpr std::array<std::pair<BossSkillEffect, std::string_view>, 9> table{{
        {BossSkillEffect::None, "None"},
        {BossSkillEffect::Corrosion, "Corrosion"},
        {BossSkillEffect::Frenzy, "Frenzy"},
        {BossSkillEffect::Shock, "Shock"},
        {BossSkillEffect::VineLocking, "VineLocking"},
        {BossSkillEffect::StealingItem, "StealingItem"},
        {BossSkillEffect::Invincible, "Invincible"},
        {BossSkillEffect::TrapDebuff, "TrapDebuff"},
        {BossSkillEffect::StunDebuff, "StunDebuff"},
    }};
};
VESSIM_ENUM_JSON(BossSkillEffect)

template <>
struct EnumNames<LobbyHud> {
    // Five rows for the values 0 to 4; each text equals the spelling of its enumerator.
    static constexpr std::array<std::pair<LobbyHud, std::string_view>, 5> table{{
        {LobbyHud::Shop, "Shop"},
        {LobbyHud::Hero, "Hero"},
        {LobbyHud::Battle, "Battle"},
        {LobbyHud::Talent, "Talent"},
        {LobbyHud::Challenge, "Challenge"},
    }};
};
VESSIM_ENUM_JSON(LobbyHud)
