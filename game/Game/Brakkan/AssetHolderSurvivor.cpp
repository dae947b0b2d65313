#include "Game/Brakkan/AssetHolderSurvivor.h"

#include <cmath>
#include <string>

#include "Game/Brakkan/SvvConstants.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

void from_json(const nlohmann::json& j, SurvivorAsset& v) {
    if (j.contains("heroBattleAsset")) j.at("heroBattleAsset").get_to(v.heroBattleAsset);
    v.listMonsterWaveAsset = j.value("listMonsterWaveAsset", std::vector<MonsterWave>{});
    v.listUpgradeAsset = j.value("listUpgradeAsset", std::vector<UpgradeSingleTypeAsset>{});
    v.listThemeAsset = j.value("listThemeAsset", std::vector<ThemeAsset>{});
}

namespace {

// What one run can bear. The authored values stay far below these; a value beyond one (a bad edit,
// a damaged file) would make a run spawn billions of objects or never end, so it is brought to the
// limit with a notice naming the file and the field.
constexpr int32_t MAX_SKILL_COUNT = 32;          // projectiles, orbs or strikes of one skill at once
constexpr int32_t MAX_GO_THROUGH = 100;          // enemies one projectile passes
constexpr float MAX_SKILL_VALUE = 100000.f;      // damage, seconds, range, speed of a skill
constexpr float MAX_HERO_VALUE = 100000.f;       // the hero's speed, hp, pickup range, damage boost
constexpr int32_t MAX_WAVE_COUNT = 1000;         // monsters of one wave
constexpr float MAX_WAVE_SECONDS = 86400.f;      // a wave's spawn duration and appearing time
constexpr int32_t MAX_KILLING_XP = 1000000;      // experience of one kill
constexpr int32_t MAX_APPEARING_LEVEL = 10000;
constexpr float MAX_STEP_VALUE = 10000.f;        // a stat step's percentage
constexpr size_t MAX_LIST = 1000;                // waves, tracks, steps of a track, themes, objects of a theme

class Limits {
public:
    explicit Limits(std::string_view source) : source_(source) {}

    void whole(int32_t& v, int32_t lo, int32_t hi, const std::string& field) {
        if (v >= lo && v <= hi) return;
        const int32_t kept = v < lo ? lo : hi;
        note(field, std::to_string(v), std::to_string(kept));
        v = kept;
    }
    void number(float& v, float lo, float hi, const std::string& field) {
        if (std::isfinite(v) && v >= lo && v <= hi) return;
        const float kept = std::isfinite(v) ? (v < lo ? lo : hi) : lo;
        note(field, std::to_string(v), std::to_string(kept));
        v = kept;
    }
    template <class T>
    void list(std::vector<T>& v, const std::string& field) {
        if (v.size() <= MAX_LIST) return;
        note(field, std::to_string(v.size()) + " entries", "the first " + std::to_string(MAX_LIST));
        v.resize(MAX_LIST);
    }

private:
    void note(const std::string& field, const std::string& was, const std::string& kept) {
        engine::Log::error(source_ + ": " + field + " is " + was + ", beyond what a run can bear; " + kept + " is used");
    }
    std::string source_;
};

template <class Skill>
void limitSkill(Limits& limits, Skill& s, const std::string& field) {
    limits.whole(s.count, 0, MAX_SKILL_COUNT, field + ".count");
    limits.whole(s.goThroughCount, 0, MAX_GO_THROUGH, field + ".goThroughCount");
    limits.number(s.damage, -MAX_SKILL_VALUE, MAX_SKILL_VALUE, field + ".damage");
    limits.number(s.interval, -MAX_SKILL_VALUE, MAX_SKILL_VALUE, field + ".interval");
    limits.number(s.duration, -MAX_SKILL_VALUE, MAX_SKILL_VALUE, field + ".duration");
    limits.number(s.range, -MAX_SKILL_VALUE, MAX_SKILL_VALUE, field + ".range");
    limits.number(s.speed, -MAX_SKILL_VALUE, MAX_SKILL_VALUE, field + ".speed");
}

std::string item(const char* list, size_t i) { return std::string(list) + "[" + std::to_string(i) + "]"; }

}  // namespace

void limitSurvivorAsset(SurvivorAsset& a, std::string_view source) {
    Limits limits(source);
    HeroBattleAssetData& hero = a.heroBattleAsset;
    limits.number(hero.speed, 0, MAX_HERO_VALUE, "heroBattleAsset.speed");
    limits.number(hero.hp, 1, MAX_HERO_VALUE, "heroBattleAsset.hp");
    limits.number(hero.pickupRange, 0, MAX_HERO_VALUE, "heroBattleAsset.pickupRange");
    limits.number(hero.damageBoost, -100, MAX_HERO_VALUE, "heroBattleAsset.damageBoost");
    for (size_t i = 0; i < hero.skills.size(); ++i) limitSkill(limits, hero.skills[i], item("heroBattleAsset.skills", i));

    limits.list(a.listMonsterWaveAsset, "listMonsterWaveAsset");
    for (size_t i = 0; i < a.listMonsterWaveAsset.size(); ++i) {
        MonsterWave& w = a.listMonsterWaveAsset[i];
        const std::string field = item("listMonsterWaveAsset", i);
        limits.whole(w.count, 0, MAX_WAVE_COUNT, field + ".count");
        limits.number(w.spawnDuration, 0, MAX_WAVE_SECONDS, field + ".spawnDuration");
        limits.number(w.appearingTime, 0, MAX_WAVE_SECONDS, field + ".appearingTime");
        limits.whole(w.appearingLevel, 0, MAX_APPEARING_LEVEL, field + ".appearingLevel");
        limits.whole(w.killingXp, 0, MAX_KILLING_XP, field + ".killingXp");
    }

    limits.list(a.listUpgradeAsset, "listUpgradeAsset");
    for (size_t i = 0; i < a.listUpgradeAsset.size(); ++i) {
        UpgradeSingleTypeAsset& track = a.listUpgradeAsset[i];
        const std::string field = item("listUpgradeAsset", i);
        limits.list(track.listStep, field + ".listStep");
        for (size_t k = 0; k < track.listStep.size(); ++k) {
            SkillUpgradeStep& step = track.listStep[k];
            const std::string stepField = field + "." + item("listStep", k);
            limits.number(step.numberValue, -MAX_STEP_VALUE, MAX_STEP_VALUE, stepField + ".numberValue");
            limitSkill(limits, step.skillValue, stepField + ".skillValue");
        }
    }

    limits.list(a.listThemeAsset, "listThemeAsset");
    for (size_t i = 0; i < a.listThemeAsset.size(); ++i)
        limits.list(a.listThemeAsset[i].listThemeObject, item("listThemeAsset", i) + ".listThemeObject");
}

SurvivorAsset& AssetHolderSurvivor::shared() {
    static SurvivorAsset asset;
    static bool loaded = false;
    static const bool registered = [] {
        // Read again after every boot, so that the asset of the run is the one on disk now.
        engine::Engine::onEveryShutdown([] { loaded = false; });
        return true;
    }();
    (void)registered;
    if (loaded) return asset;
    loaded = true;
    SurvivorAsset a = ResourceLoader::load<SurvivorAsset>(SvvText::PATH_SURVIVOR_ASSET).value_or(SurvivorAsset{});
    limitSurvivorAsset(a, std::string(SvvText::PATH_SURVIVOR_ASSET) + ".json");
    for (size_t i = 0; i < a.heroBattleAsset.skills.size(); ++i) a.heroBattleAsset.skills[i].kind = skillTypeAt(int32_t(i));
    if (a.listThemeAsset.empty()) {
        ThemeAsset plain;
        plain.prefabGround = "Survivor/Ground/Plain";
        plain.prefabControlPad = "Survivor/ControlPad/Plain";
        a.listThemeAsset.push_back(plain);
    }
    asset = std::move(a);
    return asset;
}
