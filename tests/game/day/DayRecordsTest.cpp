// The day records: wave counts, the stage checks, the enemy table's checks, the effect key, and the
// authored stages and enemies themselves.
#include "DayTestSupport.h"
#include "Game/Day/DayTemplates.h"
#include "Game/Day/EffectLinker.h"
#include "Records/StageAsset.h"
#include "Records/WaveStep.h"
#include "Records/EnemyWave.h"
#include "Helper/PersistenceAsset.h"
#include "Popup/PopupKit.h"

#include <set>
#include <string>

namespace day_test {
namespace {

// Builds on the headless fixture and not on DayTest, so no stage is running. A test that needs
// enemy records or templates sets them up itself.
class DayRecordsTest : public vessim::test::HeadlessTest {};

TEST_F(DayRecordsTest, WaveCountsAndTheEffectKey) {
    struct Case {
        std::vector<WaveStep> steps;
        int32_t count;
    };
    // The count is the sum of the steps' second numbers, 4 + 6 = 10, and not the number of steps.
    // A wave without steps counts 0.
    for (const Case& k : {Case{{}, 0}, Case{{{1, 4}}, 4}, Case{{{1, 4}, {2, 6}}, 10}}) {
        EnemyWave w;
        w.listWaveStep = k.steps;
        w.calculateEnemyCount();
        EXPECT_EQ(w.enemyCount, k.count);
    }
    const EffectLinker key = EffectLinker::make(StatusEffectType::Ignite, EffectSourceSkill::FlameSphere);
    // The key packs two 32-bit numbers, 2 in the upper half and 3 in the lower, which makes
    // 8589934595. Renumbering either enum value or swapping the halves changes it. The 2 is
    // widened first because a 32-bit value can't be shifted by 32.
    EXPECT_EQ(key.value(), (uint64_t{2} << 32) | 3u);
}

TEST_F(DayRecordsTest, BadStagesAndEnemiesAreRefusedNamingTheField) {
    // Stage checks look enemy ids up in this shared table. It holds id 1 alone, so id 7 below is
    // unknown while the other cases fail for their own reason.
    EnemyDatabase::setInstance(std::make_shared<std::vector<EnemyAsset>>(std::vector<EnemyAsset>{enemy(1, 10)}));
    struct Case {
        nlohmann::json stage;
        const char* field;
    };
    const Case cases[] = {
        {stageOf({}), "listWave"},
        {stageOf({{{7, 2}}}), "listWave[0].listWaveStep[0].enemyId"},
        {stageOf({{{1, 0}}}), "listWave[0].listWaveStep[0].number"},
        {stageOf({{}}), "listWave[0].listWaveStep"},
    };
    for (const Case& k : cases) {
        // Reading the JSON and checking it are separate steps: a bad stage still converts, and
        // validate() then reports into the RecordCheck.
        StageAsset s = k.stage.get<StageAsset>();
        RecordCheck check("Day/StageAsset/1");
        s.validate(check);
        EXPECT_FALSE(check.ok());
        // The path is searched for inside the message, so the wording around it may change, but
        // the indexes must point at the faulty wave and step.
        EXPECT_NE(check.message().find(k.field), std::string::npos) << check.message();
    }
    // Record 2 has no points and record 3 names an effect the table doesn't accept. Neither may
    // take the good record 1 down with it.
    const auto table = EnemyDatabase::fromJson(
        nlohmann::json::parse(R"({"listEnemy": [{"id": 1, "hp": 5}, {"id": 2, "hp": 0}, {"id": 3, "mapSkillEffectFactor": {"Sleep": 1}}]})"),
        "Day/EnemyAsset");
    ASSERT_EQ(table.size(), 1u) << "each bad record is refused on its own";
    EXPECT_EQ(table[0].id, 1);
    // The table outlives the test, so it is cleared here to keep later lookups from finding this
    // one record.
    EnemyDatabase::setInstance(nullptr);
}

TEST_F(DayRecordsTest, EveryAuthoredStageLoadsAndRamps) {
    // The templates have to be registered before hasTemplate() can find them.
    DayTemplates::registerAll();
    int64_t lastHp = 0;
    for (int32_t stage = 1; stage <= 27; ++stage) {
        const auto s = StageAsset::load(stage);
        ASSERT_TRUE(s) << stage;
        for (const EnemyWave& w : s->listWave)
            for (const WaveStep& step : w.listWaveStep)
                EXPECT_TRUE(engine::Resources::hasTemplate("Enemy/" + std::to_string(step.enemyId))) << step.enemyId;
        // The first enemy's points rise stage by stage.
        const EnemyAsset* grunt = EnemyDatabase::find(1);
        ASSERT_NE(grunt, nullptr);
        // The same formula as for a spawned enemy's points, kept in 64 bits so that a steep late
        // stage doesn't overflow the comparison. Equal neighbours pass; a drop fails.
        const int64_t hp = static_cast<int64_t>((s->hpBuff + stage) * (s->hpMultiplier * grunt->hp));
        EXPECT_GE(hp, lastHp) << stage;
        lastHp = hp;
    }
    // Minis come from a dying slime, not from a wave step, so the loop above doesn't vouch for
    // their template.
    EXPECT_TRUE(engine::Resources::hasTemplate("Enemy/201")) << "the slimes' minis";
}

// The shipped skills' unlock choices: each names its own skill and says what it does, so that no
// two unlock choices read alike in the level-up pick.
TEST_F(DayRecordsTest, EachUnlockChoiceNamesAndDescribesItsSkill) {
    // Sets drop duplicates, so two choices that read alike leave a set smaller than the skill
    // list.
    std::set<std::string> titles, texts;
    const auto& skills = PersistenceAsset::instance().listSkill;
    ASSERT_GE(skills.size(), 13u);
    for (const auto& skill : skills) {
        SCOPED_TRACE(enumName(skill->skillId));
        ASSERT_TRUE(skill->unlockingSkillAsset);
        // With an empty fallback, a missing text comes back empty and fails below, where a
        // substitute text might pass.
        const std::string name = PopupKit::localizedOr(skill->displayName, "");
        const std::string title = PopupKit::localizedOr(skill->unlockingSkillAsset->displayName, "");
        const std::string text = PopupKit::localizedOr(skill->unlockingSkillAsset->description, "");
        // This has to stop the test before the title search, because an empty name is found in
        // every string.
        ASSERT_FALSE(name.empty());
        EXPECT_NE(title.find(name), std::string::npos) << title;
        EXPECT_GT(text.size(), 20u) << text;
        titles.insert(title);
        texts.insert(text);
    }
    EXPECT_EQ(titles.size(), skills.size());
    EXPECT_EQ(texts.size(), skills.size());
}

}  // namespace
}  // namespace day_test
