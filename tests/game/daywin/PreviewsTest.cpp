// The spell preview of a running day game (its rows, their unfolding, the tabs, the pause it
// holds), the monster rows of a stage, the monster card's arrows, and the castle's bestiary.
#include <algorithm>
#include <fstream>

#include "Game/Home/HomePages.h"
#include "Game/Home/PageCastle.h"
#include "Game/Day/SkillDirector/SkillDirector.h"
#include "Helper/StageHelper.h"
#include "Kestrum/UI/UiBuild.h"
#include "Game/Day/MetaSpellPreview.h"
#include "Popup/PopupMonsterInfo.h"
#include "Game/Day/Windows/PopupSpellPreview.h"
#include "engine/ui/Button.h"
#include "game/day/DayTestSupport.h"
#include "game/daywin/DayWinSupport.h"
#include "game/nightwin/NightWinSupport.h"

namespace day_test {
namespace {

// Emits the click on the Button that shares c's game object, without simulating a pointer. A null
// component, a missing Button or an object hidden by itself or a parent gives false, so an
// ASSERT_TRUE around it also proves that the control can be reached.
bool tap(const engine::Component* c) {
    auto* button = c ? c->gameObject()->getComponent<engine::Button>() : nullptr;
    if (!button || !c->gameObject()->activeInHierarchy()) return false;
    button->onClick().emit();
    return true;
}

// The rows under a layout in sibling order: the skill id of a skill row, or the upgrade id of a detail.
std::vector<std::string> rowsOf(const engine::Transform* layout) {
    std::vector<std::string> out;
    for (engine::Transform* child : layout->children()) {
        // A folded detail can still be listed under the layout while its destruction is pending,
        // so it is skipped here and doesn't count as a row.
        if (child->gameObject()->isDestroying()) continue;
        // Skill names and upgrade ids go into one list of strings, so a single comparison checks
        // both which rows exist and that each detail sits under its own skill.
        if (auto* row = child->gameObject()->getComponent<ILvSpellPreview>()) out.push_back(enumName(row->skillAsset()->skillId));
        if (auto* detail = child->gameObject()->getComponent<ILvSpellPreviewDetail>()) out.push_back(std::to_string(detail->upgradeId));
    }
    return out;
}

// Adds named monsters to the day fixture, plus helpers that must run before the code that reads
// their data: the second skill before it is unlocked, a stage file before its ids are asked for.
class PreviewsTest : public DayTest {
protected:
    void SetUp() override {
        DayTest::SetUp();
        for (int32_t id : {3, 5, 7}) {
            enemies->push_back(enemy(id, 20));
            enemies->back().displayName = "Monster " + std::to_string(id);
            enemies->back().description = "monster_desc_" + std::to_string(id);
        }
        // Id 1200 is registered like the others, so its absence from the expected lists below
        // can't be blamed on a missing enemy.
        enemies->push_back(enemy(1200, 20));
    }
    // A second skill so the list has two rows.
    void addSecondSkill() { database->listSkill.push_back(quietSkill(HeroSkillId::IceBolt, {301, 302})); }
    void writeDayStage(int32_t number, const nlohmann::json& stage) {
        // The stream is a temporary, so the file is flushed and closed when this statement ends
        // and can be read by the next one. An existing file of that number is overwritten; the
        // folder must already exist.
        std::ofstream(assets / "Day" / "StageAsset" / (std::to_string(number) + ".json")) << stage.dump();
    }
};

TEST_F(PreviewsTest, TheSpellTabListsTheHerosSkillsAndUnfoldsTheirTakenUpgradesInOrder) {
    addSecondSkill();
    GameController* c = play(stageOf({{{1, 1}}, {{1, 1}}}), true);  // ArcaneMissile held from the start
    Hero* hero = Hero::instance();
    auto& missile = *database->listSkill.front()->listUpgradeAsset;
    // The upgrades are taken against their asset order, index 3 before index 1, so the unfolded
    // rows can only read 110, 105 if they follow the order of taking.
    hero->upgradeSkill(missile[3]);  // 110
    hero->upgradeSkill(missile[1]);  // 105
    // Index 1 exists only because addSecondSkill ran at the top of the test.
    hero->upgradeSkill(database->listSkill[1]->unlockingSkillAsset);  // IceBolt, nothing taken for it
    frames(2);  // the directors apply on the next frame

    MetaSpellPreview* button = engine::GameObject::create("MetaSpellPreview")->addComponent<MetaSpellPreview>();
    button->onClick();
    // Checked before any frame passes: the click itself must pause the run, not a later update of
    // the window.
    EXPECT_EQ(c->gameState(), GameState::Paused);
    frames(2);
    PopupSpellPreview* w = nightwin::liveWindow<PopupSpellPreview>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->panelSpell->activeSelf());
    EXPECT_FALSE(w->panelMonster->activeSelf());
    PanelSpellPreview* panel = PanelSpellPreview::instance();
    ASSERT_NE(panel, nullptr);
    const engine::Transform* layout = panel->layout.get();
    ASSERT_EQ(rowsOf(layout), (std::vector<std::string>{"ArcaneMissile", "IceBolt"}));
    ASSERT_EQ(panel->listItem.size(), 2u);
    // The held missile counts as level 1 and upgrades 110 and 105 raise it to 3; IceBolt has just
    // its unlock and stays at 1.
    EXPECT_EQ(panel->listItem[0]->textSkillLevel->text(), "3");
    EXPECT_EQ(panel->listItem[1]->textSkillLevel->text(), "1");

    ILvSpellPreview* first = panel->listItem[0].get();
    ILvSpellPreview* second = panel->listItem[1].get();
    ASSERT_TRUE(tap(first));
    EXPECT_EQ(rowsOf(layout).size(), 2u) << "the details come one frame after the tap";
    frames(1);
    EXPECT_EQ(rowsOf(layout), (std::vector<std::string>{"ArcaneMissile", "110", "105", "IceBolt"}));
    // The arrow turns over time, so its angle is read only after the turn has had time to end: 180
    // degrees for an unfolded row, 0 for a folded one.
    seconds(0.3f);
    EXPECT_NEAR(first->arrow->localRotationZ(), 180.f, 1e-3f);

    // Another row folds the first; it has no upgrades taken, yet its arrow turns.
    ASSERT_TRUE(tap(second));
    frames(1);
    // With nothing taken for IceBolt the row list can't show that it is unfolded, which is why its
    // arrow is checked as well.
    EXPECT_EQ(rowsOf(layout), (std::vector<std::string>{"ArcaneMissile", "IceBolt"}));
    seconds(0.3f);
    EXPECT_NEAR(first->arrow->localRotationZ(), 0.f, 1e-3f);
    EXPECT_NEAR(second->arrow->localRotationZ(), 180.f, 1e-3f);
    // A second tap folds it.
    ASSERT_TRUE(tap(second));
    frames(1);
    // Tapping the unfolded row again must leave no row marked as expanded, rather than unfold it
    // anew.
    EXPECT_EQ(panel->expandedItem.get(), nullptr);
    seconds(0.3f);
    EXPECT_NEAR(second->arrow->localRotationZ(), 0.f, 1e-3f);

    // Tabs: the monster tab shows its panel and takes the active tint; a second tap changes nothing.
    ASSERT_TRUE(nightwin::press(w, PopupSpellPreview::BUTTON_MONSTER));
    EXPECT_FALSE(w->panelSpell->activeSelf());
    EXPECT_TRUE(w->panelMonster->activeSelf());
    EXPECT_EQ(w->selectedButton.get(), w->buttonMonster.get());
    EXPECT_EQ(w->buttonMonster->colors().normalColor, w->colorActive);
    EXPECT_EQ(w->buttonSpell->colors().normalColor, w->colorInactive);
    ASSERT_TRUE(nightwin::press(w, PopupSpellPreview::BUTTON_MONSTER));
    EXPECT_TRUE(w->panelMonster->activeSelf());

    // Neither unfolding rows nor switching tabs may release the pause; only closing the window
    // does.
    EXPECT_EQ(c->gameState(), GameState::Paused);
    w->Close();
    seconds(1.f);
    EXPECT_EQ(c->gameState(), GameState::Playing) << "the run resumes once the window has closed";
}

TEST_F(PreviewsTest, ADayStageShowsItsFirstThreeStageMonstersInWaveOrder) {
    // Traced: the first wave gives 3 and 5, the second repeats 3 and has 1200, which is left out,
    // and the third gives 7. That fills the three places, so 9 is not reached.
    writeDayStage(2, stageOf({{{3, 1}, {5, 1}}, {{3, 2}, {1200, 1}}, {{7, 1}, {9, 1}}}));
    EXPECT_EQ(PanelMonsterPreview::dayStageMonsterIds(2), (std::vector<int32_t>{3, 5, 7}));
    // A wave holding only 1200 adds nothing, and a list with fewer than three ids stays short
    // instead of being padded.
    writeDayStage(3, stageOf({{{1200, 1}}, {{5, 1}}}));
    EXPECT_EQ(PanelMonsterPreview::dayStageMonsterIds(3), (std::vector<int32_t>{5}));
    EXPECT_TRUE(PanelMonsterPreview::dayStageMonsterIds(77).empty()) << "a stage that is not there shows no one";
}

TEST_F(PreviewsTest, ANightStageShowsItsFirstFiveReapersAndTheCardDrawsThemForTheNight) {
    for (int32_t id = 1; id <= 7; ++id) {
        SoulReaperAsset reaper;
        reaper.id = id;
        reaper.displayName = "reaper_" + std::to_string(id);
        database->listSoulReaper.push_back(reaper);
    }
    // The test's own night stages in place of the game's (the folder is a link into them).
    std::filesystem::remove(assets / "StageAssetNight");
    // Removing a link deletes the link and not its target. With a real folder in its place, the
    // stage written below stays among the test's assets instead of landing in the game's own.
    std::filesystem::create_directories(assets / "StageAssetNight");
    nlohmann::json stage = {{"duration", 240}, {"playerCount", 4}, {"maxBossLevel", 2}, {"maxAiLevel", 1}};
    stage["listBossTimer"] = nlohmann::json::array();
    // The second 4 is a repeat and must not take a place, so the first five distinct ids are 4, 2,
    // 6, 1, 3, and 5 and 7 are cut off.
    for (int32_t id : {4, 2, 4, 6, 1, 3, 5, 7}) stage["listBossTimer"].push_back({{"bossId", id}, {"time", 10}});
    std::ofstream(assets / "StageAssetNight" / "2.json") << stage.dump();
    EXPECT_EQ(PanelMonsterPreview::nightStageMonsterIds(2), (std::vector<int32_t>{4, 2, 6, 1, 3}));

    StageHelper::setSelectingGameMode(GameMode::Night);
    // The second argument is a position in the list, not an id: position 1 of {4, 2} opens on
    // reaper 2. That is the last entry, so only the left arrow shows.
    CanvasGlobal::instance()->showPopupMonsterInfo({4, 2}, 1);
    frames(1);
    PopupMonsterInfo* w = nightwin::liveWindow<PopupMonsterInfo>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->shownMonsterId(), 2);
    EXPECT_EQ(w->textTitle->text(), "reaper_2");
    EXPECT_TRUE(w->layoutNight->gameObject()->activeSelf());
    EXPECT_FALSE(w->layoutDay->gameObject()->activeSelf());
    EXPECT_TRUE(w->buttonArrowLeft->activeSelf());
    EXPECT_FALSE(w->buttonArrowRight->activeSelf());
}

TEST_F(PreviewsTest, TheMonsterCardStepsThroughTheListBothWaysAndHidesItsArrowsAtTheEnds) {
    StageHelper::setSelectingGameMode(GameMode::Day);
    CanvasGlobal::instance()->showPopupMonsterInfo({3, 5, 7}, 0);
    frames(1);
    PopupMonsterInfo* w = nightwin::liveWindow<PopupMonsterInfo>();
    ASSERT_NE(w, nullptr);
    struct Step {
        const char* button;  // pressed before the look, or none
        int32_t shown;
        bool left, right;
    };
    // Walks 3, 5, 7, 5, 3. The first step presses nothing and checks the card as it opened, and
    // both ends are visited so each arrow is seen hidden and shown.
    const Step steps[] = {{nullptr, 3, false, true},
                          {PopupMonsterInfo::BUTTON_RIGHT.data(), 5, true, true},
                          {PopupMonsterInfo::BUTTON_RIGHT.data(), 7, true, false},
                          {PopupMonsterInfo::BUTTON_LEFT.data(), 5, true, true},
                          {PopupMonsterInfo::BUTTON_LEFT.data(), 3, false, true}};
    for (const Step& s : steps) {
        if (s.button) {
            ASSERT_TRUE(nightwin::press(w, s.button)) << s.button;
        }
        frames(1);
        EXPECT_EQ(w->shownMonsterId(), s.shown);
        EXPECT_EQ(w->textTitle->text(), "Monster " + std::to_string(s.shown)) << "a day name shows as stored";
        EXPECT_EQ(w->buttonArrowLeft->activeSelf(), s.left) << s.shown;
        EXPECT_EQ(w->buttonArrowRight->activeSelf(), s.right) << s.shown;
        // One model, under the day layout.
        EXPECT_TRUE(w->layoutDay->gameObject()->activeSelf());
        EXPECT_FALSE(w->layoutNight->gameObject()->activeSelf());
        int models = 0;
        // A replaced model may linger as a child until its destruction finishes, so only the
        // surviving ones are counted. More than one would mean that stepping stacks models on top
        // of each other.
        for (engine::Transform* child : w->layoutDay->children()) models += !child->gameObject()->isDestroying();
        EXPECT_EQ(models, 1);
    }
}

TEST_F(PreviewsTest, TheCastleBestiaryShowsTheSelectedDayStagesMonsters) {
    // The expected ids are 5, 3, 7: wave order rather than sorted order, with monster 1 dropped as
    // the fourth.
    writeDayStage(1, stageOf({{{5, 1}}, {{3, 2}, {7, 1}, {1, 1}}}));
    StageHelper::setSelectingGameMode(GameMode::Day);
    // Stage indexes start at 0 while the files are numbered from 1, so index 0 selects the stage
    // just written as 1.json.
    StageHelper::setSelectingStageIndex(GameMode::Day, 0);
    engine::GameObject* page = UiBuild::element("PageCastle", CanvasGlobal::instanceTransform()->gameObject(), {1080, 1490});
    // The cast is unchecked and relies on buildCastlePage returning a PageCastle.
    auto* castle = static_cast<PageCastle*>(HomeLobby::buildCastlePage(page));
    frames(2);
    ASSERT_TRUE(castle->bestiary);
    ASSERT_TRUE(tap(castle->panelDay->buttonBestiary.get()));
    frames(2);
    PanelMonsterPreview* rows = castle->bestiary.get();
    EXPECT_EQ(rows->listMonsterId, (std::vector<int32_t>{5, 3, 7}));
    ASSERT_EQ(rows->listItem.size(), 3u);
    EXPECT_EQ(rows->listItem[0]->textName->text(), "Monster 5");
    // One child in the container shows that the row has built its monster's model, and built it
    // once.
    EXPECT_EQ(rows->listItem[0]->modelContainer->childCount(), 1u);
}

}  // namespace
}  // namespace day_test
