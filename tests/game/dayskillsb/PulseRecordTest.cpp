// The records of the skills whose objects hit in pulses: a record without a pulse is refused when
// the game database loads, with a message naming it, since such an object would never end and
// never go back to its pool; the other records load.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Records/SkillAsset/EmNetAsset.h"
#include "Records/SkillAsset/FocusedLaserAsset.h"
#include "Records/SkillAsset/FrostnovaAsset.h"
#include "Records/SkillAsset/LaserPulseAsset.h"
#include "Records/SkillAsset/TornadoAsset.h"
#include "Game/Day/SkillDirector/SkillPulse.h"
#include "Helper/PersistenceAsset.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "support/Headless.h"

namespace {

// Holds the fields these records share. update() overwrites keys that are already there, so a row
// can replace a default as well as add a field.
nlohmann::json skill(const std::string& id, nlohmann::json extra = nlohmann::json::object()) {
    nlohmann::json j = {{"skillId", id}, {"damage", 10}, {"cooldown", 2}};
    j.update(extra);
    return j;
}

// Loads a skill list and returns the ids that survived, in order, with the log lines copied into
// log.
std::vector<std::string> loadedIds(const nlohmann::json& list, std::vector<std::string>* log) {
    engine::Log::setSink([log](engine::LogLevel, std::string_view line) { log->emplace_back(line); });
    const PersistenceAsset db = PersistenceAsset::fromJson({{"listSkill", list}}, "Data/PersistenceAsset");
    // The sink holds the caller's log pointer, so it must be taken off before that vector goes out
    // of scope; a later log line would write through a dangling pointer.
    engine::Log::setSink(nullptr);
    std::vector<std::string> ids;
    for (const auto& s : db.listSkill) ids.push_back(enumName(s->skillId));
    return ids;
}

TEST(PulseRecordTest, ARecordWithoutPulsesIsRefusedWithItsNameAndTheOthersLoad) {
    struct Row {
        std::string skill;
        nlohmann::json fields;
        bool loads;
    };
    // A negative count is refused like 0, and so is a record that gives none. 1 is the smallest
    // count that loads. Tornado and LightningStrike are exempt from the rule.
    const Row rows[] = {
        {"Frostnova", {{"damageTimes", 0}, {"damageInterval", 0.5}}, false},
        {"EmNet", {{"damageTimes", -2}}, false},
        {"FocusedLaser", nlohmann::json::object(), false},  // no count at all
        {"LaserPulse", {{"damageTimes", 0}}, false},
        {"LaserPulse", {{"damageTimes", 1}}, true},
        {"Frostnova", {{"damageTimes", 3}}, true},
        {"Tornado", {{"damageTimes", 0}}, true},  // a tornado without ticks simply ends
        {"LightningStrike", nlohmann::json::object(), true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.skill + " " + row.fields.dump());
        std::vector<std::string> log;
        // ArcaneMissile rides along in every case: it must still load after a refused neighbour,
        // which shows that one bad record does not cost the whole list.
        const auto ids = loadedIds(nlohmann::json::array({skill(row.skill, row.fields), skill("ArcaneMissile")}), &log);
        const std::vector<std::string> expected =
            row.loads ? std::vector<std::string>{row.skill, "ArcaneMissile"} : std::vector<std::string>{"ArcaneMissile"};
        EXPECT_EQ(ids, expected);
        const bool named = std::any_of(log.begin(), log.end(), [&](const std::string& line) {
            // One line has to carry both the skill's name with the field and the word "refused";
            // two separate lines would not do.
            return line.find("skill " + row.skill + ": damageTimes") != std::string::npos && line.find("refused") != std::string::npos;
        });
        // The check works both ways: a record that loads must not leave such a message.
        EXPECT_EQ(named, !row.loads);
    }
}

TEST(PulseRecordTest, ATornadoRecordWithoutTickFieldsKeepsTwentyFourTicksOfThreeTenths) {
    const auto s = SkillAsset::fromJson(skill("Tornado"));
    // The cast also proves that the skill id alone picks the record's type.
    const auto* t = dynamic_cast<const TornadoAsset*>(s.get());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->damageTimes, 24);
    EXPECT_FLOAT_EQ(t->damageInterval, 0.3f);
    const auto copy = std::dynamic_pointer_cast<TornadoAsset>(s->clone());
    EXPECT_EQ(copy->damageTimes, 24);
}

// The pulse tests create game objects and colliders, so they run on the headless fixture, unlike
// the record tests above.
class SkillPulseTest : public vessim::test::HeadlessTest {};

TEST_F(SkillPulseTest, AnObjectStartedWithoutPulsesIsDoneOnItsFirstStep) {
    auto* go = engine::GameObject::create("Zone");
    auto* zone = go->addComponent<engine::CircleCollider2D>();
    // The collider starts off, so finding it on later can come from the pulse alone.
    zone->setEnabled(false);
    SkillPulse pulse;
    pulse.start(0);
    // The time is 10 and not 0, so being done at once does not depend on starting at the clock's
    // zero.
    EXPECT_TRUE(pulse.step(*zone, 10, 0.5f));
    EXPECT_FALSE(zone->enabled());
}

TEST_F(SkillPulseTest, PulsesComeAtTheIntervalAndTheLastEndsTheObject) {
    auto* go = engine::GameObject::create("Zone");
    auto* zone = go->addComponent<engine::CircleCollider2D>();
    zone->setEnabled(false);
    SkillPulse pulse;
    pulse.start(2);
    // {time, collider on afterwards, done}
    struct Step {
        float time;
        bool on;
        bool done;
    };
    // With two pulses 0.5 s apart the first comes at 0 and is off again by 0.1. 0.4 is too early
    // for the second, which comes at 0.5. The object is done at 0.6, when that pulse switches off,
    // and not when it switches on.
    const Step steps[] = {{0, true, false}, {0.1f, false, false}, {0.4f, false, false},
                          {0.5f, true, false}, {0.6f, false, true}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.time);
        EXPECT_EQ(pulse.step(*zone, s.time, 0.5f), s.done);
        EXPECT_EQ(zone->enabled(), s.on);
    }
}

}  // namespace
