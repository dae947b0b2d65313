#pragma once
#include <cstdint>

#include <nlohmann/json.hpp>

// Seven values of a skill upgrade. Stacking adds them all: percentages of one layer add up.
struct SkillUpgrade {
    int32_t count = 0;
    float damage = 0;
    float interval = 0;
    float duration = 0;
    float range = 0;
    float speed = 0;
    int32_t goThroughCount = 0;

    SkillUpgrade() = default;
    explicit SkillUpgrade(int32_t count_) : count(count_) {}
    void stack(const SkillUpgrade& other);
    bool operator==(const SkillUpgrade&) const = default;
};
void from_json(const nlohmann::json& j, SkillUpgrade& v);

// The seven values a skill record and a skill upgrade share, each 0 when not written.
template <class R>
void readSkillValues(const nlohmann::json& j, R& v) {
    v.count = j.value("count", 0);
    v.damage = j.value("damage", 0.f);
    v.interval = j.value("interval", 0.f);
    v.duration = j.value("duration", 0.f);
    v.range = j.value("range", 0.f);
    v.speed = j.value("speed", 0.f);
    v.goThroughCount = j.value("goThroughCount", 0);
}
