/*
 * Prepares and schedules the entry into a run, and answers small questions about skills, waves,
 * items and enemies. enterGame leaves the stage, and for a night with a chosen hero also the
 * survivors, in RunEntry's static fields, then hands the scene change to a delayed callback, so
 * those fields must be filled before the callback fires. The enemy numbers depend only on the
 * records and stage number passed in, while the container scale is simply kept for its readers.
 */
#include "Helper/GameplayHelper.h"

#include "Helper/PersistenceAsset.h"

#include <algorithm>
#include <cmath>

#include "Records/EnemyAsset.h"
#include "Records/RoomItemAsset.h"
#include "Records/StageAsset.h"
#include "Records/StageAssetNight.h"
#include "Helper/HeroHelper.h"
#include "Helper/LocalizationHelper.h"
#include "Helper/RunEntry.h"
#include "Kestrum/Utility/CollectionX.h"
#include "Kestrum/Utility/EventManager.h"
#include "Helper/NightRecordLoader.h"
#include "Kestrum/Utility/SceneHelper.h"
#include "Kestrum/Utility/SessionRecorder.h"
#include "Kestrum/Utility/TUtils.h"

// A linear search in list order that skips null entries; with duplicate ids the earliest record
// wins.
std::shared_ptr<const SkillAsset> GameplayHelper::getSkillAsset(HeroSkillId skillId) {
    for (const auto& skill : PersistenceAsset::instance().listSkill)
        if (skill && skill->skillId == skillId) return skill;
    return nullptr;
}

// ---- entering a run --------------------------------------------------------------------------------

namespace {

std::function<void()> transitionTo(const char* scene) {
    // Captures only the pointer, so the scene name must still exist when the callback runs after
    // its delay.
    return [scene] {
        SceneHelper::performSceneTransition(scene, GameplayHelper::FADE_IN_SECONDS, GameplayHelper::STAY_SECONDS,
                                            GameplayHelper::FADE_OUT_SECONDS);
    };
}

// How many computer-driven survivors the night of `mapId` has beside the user.
int32_t botCountOfNight(int32_t mapId) {
    const auto stage = NightRecordLoader::getStageAssetNight(mapId);
    if (!stage) {
        engine::Log::error("night stage " + std::to_string(mapId) + " has no record: the night starts without bots");
        return 0;
    }
    // The user takes one of the places: a record of 5 gives 4 bots, 20 is cut to 16 and gives 15,
    // and 0 gives 0, not -1.
    if (stage->playerCount > GameplayHelper::MAX_SURVIVORS) {
        engine::Log::error("night stage " + std::to_string(mapId) + " asks for " + std::to_string(stage->playerCount) +
                           " survivors: keeping " + std::to_string(GameplayHelper::MAX_SURVIVORS));
        return GameplayHelper::MAX_SURVIVORS - 1;
    }
    return std::max(stage->playerCount - 1, 0);
}

}  // namespace

void GameplayHelper::enterGame(GameMode mode, int32_t stageIndex, std::optional<StageGameOption> option) {
    float delay = option ? option->delay : 0.f;
    std::function<void()> action;
    SessionRecorder* session = SessionRecorder::instance().get();
    if (!session) engine::Log::error("entering a game without a session recorder: the run is not recorded");

    if (mode == GameMode::Day) {
        RunEntry::dayStageIndex = stageIndex;
        action = transitionTo(SceneHelper::SCENE_GAME_DAY);
    } else {
        // stageIndex counts from 0 and night maps from 1, so index 0 loads map 1. The day branch
        // above keeps the index as it is.
        const int32_t mapId = stageIndex + 1;
        RunEntry::nightPlayMode = PlayMode::Suvival;
        RunEntry::nightMapId = mapId;
        if (session) {
            session->setLastGameMode(GameplayType::VessimCitadel);
            session->setLastPlayLevel(mapId);
        }
        // Without a chosen hero the night's player and bot ids in RunEntry are left untouched,
        // because the ready window opens in place of the scene.
        if (option && option->useCharacter) {
            RunEntry::nightMainPlayerId =
                option->characterId > 0 ? option->characterId : HeroHelper::currentPlayerId();
            const int32_t bots = botCountOfNight(mapId);
            // The list is static and still holds the previous night's bots; without the clear they
            // would join the new ones.
            RunEntry::nightBotPlayerIds.clear();
            for (int32_t i = 0; i < bots; ++i) RunEntry::nightBotPlayerIds.push_back(HeroHelper::getRandomPlayerId());
            action = transitionTo(SceneHelper::SCENE_GAME_NIGHT);
        } else {
            // The opener is looked up when the callback runs, not now, so one installed during the
            // delay is still used.
            action = [] {
                if (readyWindowOpener_) readyWindowOpener_();
                else engine::Log::error("no global canvas to open the ready window on");
            };
            // An option delay of 0.5 therefore opens the window after 1.7 seconds.
            delay += FADE_IN_SECONDS;
        }
    }

    TUtils::scheduledCallback(delay, std::move(action));
    if (session) session->setLastGameResult(GameResult::None);
    // Posted after RunEntry and the session are written, so listeners can already read the new run
    // from them.
    EventManager::TriggerEvent(OnEnterGameplayEvent{});
}

// ---- shared questions ------------------------------------------------------------------------------

bool GameplayHelper::isGroundSkill(HeroSkillId skillId) {
    return skillId == HeroSkillId::RollingLog || skillId == HeroSkillId::Meteorite;
}

bool GameplayHelper::isBallisticSkill(HeroSkillId skillId) {
    switch (skillId) {
        case HeroSkillId::ArcaneMissile:
        case HeroSkillId::FlameSphere:
        case HeroSkillId::IceBolt:
        case HeroSkillId::RollingLog:
        case HeroSkillId::Hurricane:
            return true;
        default:
            return false;
    }
}

// waveIndex counts from 0: index 2 is the third wave, and (2 + 1) % 3 == 0 makes it a warning
// wave.
bool GameplayHelper::isWarningWaveEndless(int32_t waveIndex) {
    // In 64 bits: the last index must not overflow when one is added.
    return (static_cast<int64_t>(waveIndex) + 1) % 3 == 0;
}

// Rotates about the z axis by an angle in degrees, counter-clockwise when positive: (1, 0) turned
// by 90 becomes (0, 1). The length is kept and z passes through unchanged.
engine::Vector3 GameplayHelper::getDirectionFromBaseAndAngleOffet(engine::Vector3 baseDirection, float angleOffet) {
    const float radians = angleOffet * 3.14159265358979f / 180.f;
    const float c = std::cos(radians), s = std::sin(radians);
    return {baseDirection.x * c - baseDirection.y * s, baseDirection.x * s + baseDirection.y * c, baseDirection.z};
}

std::string GameplayHelper::getRoomItemLocalizedName(const RoomItemAsset& itemAsset) {
    std::string name = LocalizationHelper::getLocalizedText(itemAsset.displayName);
    // Only displayName goes through localisation; the suffix is appended as stored.
    if (!itemAsset.nameSuffix.empty()) name += ROOM_ITEM_NAME_SEPARATOR + itemAsset.nameSuffix;
    return name;
}

std::string GameplayHelper::getSoulReaperSkillName(BossSkillEffect effect) {
    switch (effect) {
        case BossSkillEffect::Corrosion: return NAME_SKILL_CORROSION;
        case BossSkillEffect::Frenzy: return NAME_SKILL_FRENZY;
        case BossSkillEffect::Shock: return NAME_SKILL_SHOCK;
        default: return {};
    }
}

std::vector<RoomItemType> GameplayHelper::getListTypeForTalentRandomItem() {
    std::vector<RoomItemType> kinds;
    // Candidates come from the name table, so a kind missing there can't be drawn, while a kind
    // added there is offered unless it is listed among the exclusions below.
    for (const auto& [type, name] : EnumNames<RoomItemType>::table) {
        switch (type) {
            case RoomItemType::None:
            case RoomItemType::Bed:
            case RoomItemType::Door:
            case RoomItemType::Turret:
            case RoomItemType::OreCopper:
            case RoomItemType::OreSilver:
            case RoomItemType::OreGold:
            case RoomItemType::OreDiamond:
                break;
            default:
                kinds.push_back(type);
        }
    }
    return CollectionX::sample(kinds, 3);
}

std::vector<TdRoomItemType> GameplayHelper::getListTypeForTalentRandomTdItem() {
    std::vector<TdRoomItemType> kinds;
    // Mirrors getListTypeForTalentRandomItem for the other enum; an exclusion meant for both has
    // to be added in both switches.
    for (const auto& [type, name] : EnumNames<TdRoomItemType>::table) {
        switch (type) {
            case TdRoomItemType::None:
            case TdRoomItemType::Bed:
            case TdRoomItemType::Door:
            case TdRoomItemType::Turret:
            case TdRoomItemType::OreCopper:
            case TdRoomItemType::OreSilver:
            case TdRoomItemType::OreGold:
            case TdRoomItemType::OreDiamond:
                break;
            default:
                kinds.push_back(type);
        }
    }
    return CollectionX::sample(kinds, 3);
}

void GameplayHelper::setContainerScale(float scale, float aspect) {
    containerScale_ = scale;
    containerAspect_ = aspect;
}

namespace {
int32_t truncatedToInt(float v) {
    // Converting NaN or an out-of-range float to int32_t is undefined. Non-finite values, infinity
    // included, give 0; the limit 2147483520 is the largest float below 2^31, since 2147483647
    // itself would round up to 2^31 and overflow.
    if (!std::isfinite(v)) return 0;
    return static_cast<int32_t>(std::clamp(v, -2147483520.f, 2147483520.f));
}
}  // namespace

int32_t GameplayHelper::getEnemyHp(const EnemyAsset& enemyAsset, const StageAsset* stage, int32_t stageNumber) {
    if (!stage) return enemyAsset.hp;
    const StageAsset& s = *stage;
    // With hpBuff 0.5, stage number 3, hpMultiplier 2 and hp 100 this is 3.5 x 200 = 700.
    // Regrouping the factors can change the float rounding, and the cut toward zero may then turn
    // that into a different integer.
    return truncatedToInt((s.hpBuff + static_cast<float>(stageNumber)) *
                          (s.hpMultiplier * static_cast<float>(enemyAsset.hp)));
}

int32_t GameplayHelper::getEnemyAttack(const EnemyAsset& enemyAsset, const StageAsset* stage) {
    if (!stage) return enemyAsset.attack;
    const StageAsset& s = *stage;
    // Unlike hp, attack does not grow with the stage number: attackBuff 0.5, attackMultiplier 2
    // and attack 15 give 1.5 x 30 = 45.
    return truncatedToInt((s.attackBuff + 1) * (s.attackMultiplier * static_cast<float>(enemyAsset.attack)));
}
