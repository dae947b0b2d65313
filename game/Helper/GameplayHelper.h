#pragma once
// The game-wide helper that the modes and windows share: entering a run of the day or the night
// mode, the skill lookup of the game database, and small shared questions (skill and reaper kinds,
// endless warning waves, random item kinds of the random-item talent, the UI container scale) and
// the gem buff records.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Records/RoomItemType.h"
#include "Records/SkillAsset/SkillAsset.h"
#include "Records/StageGameOption.h"
#include "Records/TdRoomItemType.h"
#include "Helper/GameMode.h"
#include "Helper/GemBuff.h"
#include "Helper/GemBuffOutgame.h"
#include "Helper/GemBuffIngameNight.h"
#include "Kestrum/Utility/GameEvent.h"
#include "engine/core/Math.h"

struct EnemyAsset;
struct RoomItemAsset;
struct StageAsset;

class GameplayHelper {
public:
    // The first skill record of the game database with that id; none when no record has it.
    static std::shared_ptr<const SkillAsset> getSkillAsset(HeroSkillId skillId);

    // ---- entering a run ----
    // Records the run, posts OnEnterGameplayEvent at once and, after the option's delay, fades into
    // the mode's scene; a night entered without a hero of its own opens the ready window instead,
    // FADE_IN_SECONDS later than that.
    static void enterGame(GameMode mode, int32_t stageIndex, std::optional<StageGameOption> option = std::nullopt);
    // What opens the night's ready window; the global canvas, which opens the windows, installs it.
    static void setReadyWindowOpener(std::function<void()> open) { readyWindowOpener_ = std::move(open); }

    static constexpr float FADE_IN_SECONDS = 1.2f;
    static constexpr float STAY_SECONDS = 0.5f;
    static constexpr float FADE_OUT_SECONDS = 0.3f;
    // More survivors than any map holds: a larger authored count is refused.
    static constexpr int32_t MAX_SURVIVORS = 16;

    // ---- day enemies: numbers scaled by the day stage being played ----
    // (hpBuff + stage number) x (hpMultiplier x hp) and (attackBuff + 1) x (attackMultiplier x
    // attack), in single precision, cut toward zero. Without a stage (no running day controller)
    // the record's own numbers. The day mode passes its stage, so this store reads no controller.
    static int32_t getEnemyHp(const EnemyAsset& enemyAsset, const StageAsset* stage, int32_t stageNumber);
    static int32_t getEnemyAttack(const EnemyAsset& enemyAsset, const StageAsset* stage);

    // ---- shared questions ----
    static bool isGroundSkill(HeroSkillId skillId);
    static bool isBallisticSkill(HeroSkillId skillId);
    static bool isReaperDeath(int32_t reaperId) { return reaperId == 1; }
    static bool isReaperNurse(int32_t reaperId) { return reaperId == 2; }
    static bool isReaperPlant(int32_t reaperId) { return reaperId == 3; }
    // The 3rd, 6th, 9th ... wave, counted from 1.
    static bool isWarningWaveEndless(int32_t waveIndex);
    static engine::Vector3 getDirectionFromBaseAndAngleOffet(engine::Vector3 baseDirection, float angleOffet);
    // A fixed name for Corrosion, Frenzy and Shock; the empty text for any other effect.
    static std::string getSoulReaperSkillName(BossSkillEffect effect);
    // The localised name of a night room item record, followed by its suffix (the level mark)
    // after a space when the record has one.
    static std::string getRoomItemLocalizedName(const RoomItemAsset& itemAsset);
    static constexpr const char* ROOM_ITEM_NAME_SEPARATOR = " ";
    // Three distinct item kinds in random order, from every kind but the bed, door, turret and ores.
    static std::vector<RoomItemType> getListTypeForTalentRandomItem();
    static std::vector<TdRoomItemType> getListTypeForTalentRandomTdItem();

    // ---- gem buffs (GameplayHelperGemBuff.cpp) ----
    // Start-up: builds the gem buffs from the inlaid gems of the selected plan.
    static void init();
    // Replaces the day-mode in-run and the out-of-run gem buffs with fresh records built from the
    // selected plan's inlays (values of the mode selected on the home screen), then adds the day
    // hero's perk. Readers fetch the records anew after a rebuild.
    static void rebuildGemBuff();
    // Adds the selected day hero's perk to the out-of-run record, while the day mode is selected.
    static void rebuildHeroBuffModeDay();
    // A new night record for the user's survivor, from the night values; the helper keeps nothing.
    static GemBuffIngameNight buildGemBuffIngameNight();
    // duration x (1 + the in-run debuff-duration bonus).
    static void applyDebuffDurationFromGem(float& duration);
    static GemBuffIngame gemBuffIngame();
    static GemBuffOutgame gemBuffOutgame();

    static void setContainerScale(float scale, float aspect);
    static float containerScale() { return containerScale_; }
    static float containerAspect() { return containerAspect_; }

    static constexpr const char* NAME_SKILL_CORROSION = "Corrosion";
    static constexpr const char* NAME_SKILL_FRENZY = "Frenzy";
    static constexpr const char* NAME_SKILL_SHOCK = "Shock";

private:
    static inline std::function<void()> readyWindowOpener_;
    static inline float containerScale_ = 0.f;
    static inline float containerAspect_ = 0.f;
};
