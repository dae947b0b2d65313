// The day run's own windows in a live day scene: the level-up pick (what it offers, the tap, the
// close and the one refresh by ad) and the result (stars, the share credited once, doubling by
// ad, progress, and confirm going home).
#include <algorithm>
#include <set>

#include "Game/Day/SkillDirector/SkillDirector.h"
#include "Helper/MagicBookHelper.h"
#include "Helper/FreeAdTicketHelper.h"
#include "Helper/GoldHelper.h"
#include "Helper/StageHelper.h"
#include "Helper/TimedRewardHelper.h"
#include "Helper/TimedRewardId.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "Kestrum/Utility/UiHelper.h"
#include "Game/Day/Windows/PopupResult.h"
#include "Helper/RewardJournal.h"
#include "Game/Night/Windows/PopupResultNight.h"
#include "Popup/PopupUpgradeSkill.h"
#include "engine/ui/Button.h"
#include "game/day/DayTestSupport.h"
#include "game/daywin/DayWinSupport.h"
#include "game/nightwin/NightWinSupport.h"
#include "engine/platform/Screen.h"
#include "../gallery/WidgetRects.h"

namespace day_test {
namespace {

// Clicks as a player could: a missing object, one without a button, a hidden one or a disabled one
// gives false. True says only that the click was sent, not that the window acted on it, so tests
// of a refused action check its effect as well.
bool press(const engine::GameObject* go) {
    auto* button = go ? go->getComponent<engine::Button>() : nullptr;
    if (!button || !go->activeInHierarchy() || !button->isInteractable()) return false;
    button->onClick().emit();
    return true;
}
using nightwin::press;

bool tap(const ILvUpgradeSkill* item) { return press(item ? item->gameObject() : nullptr); }

template <class W>
int live() {
    return nightwin::liveWindows<W>();
}
template <class W>
W* newest() {
    return nightwin::liveWindow<W>();
}

// The entries on show, in list order. The window may keep more entries than it has choices for,
// and the hidden ones are left out.
std::vector<ILvUpgradeSkill*> shown(const PopupUpgradeSkill& w) {
    std::vector<ILvUpgradeSkill*> out;
    for (const auto& item : w.listItem)
        if (item && item->gameObject()->activeInHierarchy()) out.push_back(item.get());
    return out;
}

class DayWindowsTest : public DayTest {
protected:
    // A run of `waves` one-enemy waves, past its first spawn.
    GameController* run(int waves, bool withSkill = false) {
        StageHelper::setSelectingGameMode(GameMode::Day);  // as the lobby's day tab does
        // run(3) gives three waves of one enemy each, and run(5) five, which sets the share that a
        // lost run earns.
        std::vector<std::vector<std::pair<int, int>>> list(static_cast<size_t>(waves), {{1, 1}});
        GameController* c = play(stageOf(list), withSkill);
        seconds(1.05f);
        // Waits up to 120 more frames for the first enemy, so that a killAll right after run finds
        // something to kill.
        for (int i = 0; i < 120 && c->spawnedCount() == 0; ++i) frames(1);
        return c;
    }
    // Runs to the next level-up, killing each enemy as it comes (the hero's skill may be first).
    void levelUp() {
        GameController* c = GameController::instance();
        // Stops after 1800 frames without failing, so a caller has to assert that the pick is open
        // before it uses the window.
        for (int i = 0; i < 60 * 30 && !c->isUpgradePickOpen(); ++i) {
            if (!c->listEnemy().empty()) killAll();
            frames(1);
        }
    }
};

TEST_F(DayWindowsTest, TheCandidatesFollowTheSlotsTheDependenciesAndTheMagicBook) {
    auto& upgrades = *database->listSkill.front()->listUpgradeAsset;  // 101 unlocks; 105 106 110 111 113 115
    upgrades[1]->upgradeDependency = {110};
    // A level far above what this run has keeps 106 out for the whole test.
    upgrades[2]->unlockingLevel = 99;
    play(stageOf({{{1, 1}}, {{1, 1}}}));
    Hero* hero = Hero::instance();
    ASSERT_NE(hero, nullptr);

    auto before = PopupUpgradeSkill::candidatesFor(*hero);
    ASSERT_EQ(before.Count(), 1) << "a locked skill offers only its unlocking";
    EXPECT_EQ(before[0]->id, 101);
    // The weight is read through Get, since the index operator gives the upgrade itself.
    EXPECT_EQ(before.Get(0)->GetWeight(), PopupUpgradeSkill::UNLOCK_WEIGHT);

    // The hero counts the upgrade as taken at once, so the candidates can be asked for again
    // without running a frame.
    hero->upgradeSkill(upgrades[0]);
    auto ids = [](const WeightedRandomizer<std::shared_ptr<SkillUpgradeAsset>>& r) {
        std::vector<int32_t> out;
        for (const auto& e : r) out.push_back(e->GetObject()->id);
        return out;
    };
    auto after = PopupUpgradeSkill::candidatesFor(*hero);
    EXPECT_EQ(ids(after), (std::vector<int32_t>{110, 111, 113, 115})) << "105 waits for 110; 106 for the magic book";
    for (const auto& e : after) EXPECT_EQ(e->GetWeight(), PopupUpgradeSkill::UPGRADE_WEIGHT);
    hero->upgradeSkill(upgrades[3]);  // 110
    // Taking 110 does two things: it leaves the list itself and it frees 105, which returns to its
    // place at the front.
    EXPECT_EQ(ids(PopupUpgradeSkill::candidatesFor(*hero)), (std::vector<int32_t>{105, 111, 113, 115}));
}

TEST_F(DayWindowsTest, AHeroWithFiveSkillsIsOfferedNoUnlocking) {
    // Six skills: the ArcaneMissile and five of the fixture's own.
    const HeroSkillId others[] = {HeroSkillId::FlameSphere, HeroSkillId::IceBolt, HeroSkillId::LightningStrike,
                                  HeroSkillId::RollingLog, HeroSkillId::LaserPulse};
    // Each skill takes two ids, 200 and 201 for the first and 208 and 209 for the last. The first
    // of the pair unlocks the skill and the second is its ordinary upgrade.
    int32_t nextId = 200;
    for (HeroSkillId id : others) {
        database->listSkill.push_back(quietSkill(id, {nextId, nextId + 1}));
        nextId += 2;
    }
    play(stageOf({{{1, 1}}, {{1, 1}}}));
    Hero* hero = Hero::instance();
    ASSERT_NE(hero, nullptr);
    // The unlockings are known by their address, so the count below does not depend on ids or
    // weights.
    std::set<const SkillUpgradeAsset*> unlockings;
    for (const auto& skill : hero->listOriginalSkill()) unlockings.insert(skill->unlockingSkillAsset.get());
    ASSERT_EQ(hero->listOriginalSkill().size(), 6u);
    auto countUnlocks = [&] {
        int n = 0;
        for (const auto& e : PopupUpgradeSkill::candidatesFor(*hero)) n += unlockings.count(e->GetObject().get()) > 0;
        return n;
    };
    // With no skill held yet, all six unlockings are on offer.
    EXPECT_EQ(countUnlocks(), static_cast<int>(hero->listOriginalSkill().size()));
    for (const auto& skill : hero->listOriginalSkill()) {
        // Stops at five held skills and leaves the sixth locked. The zero below therefore comes
        // from the full slots and not from a lack of skills to unlock.
        if (hero->listUnlockedSkill().size() == 5) break;
        hero->upgradeSkill(skill->unlockingSkillAsset);
    }
    ASSERT_EQ(hero->listUnlockedSkill().size(), 5u);
    EXPECT_TRUE(hero->hasFullSkillSlot());
    EXPECT_EQ(countUnlocks(), 0);
}

TEST_F(DayWindowsTest, TheSharedUpgradesAreOfferedBesideTheSkillsOwn) {
    const auto repair = upgrade(Hero::UPGRADE_WALL_REPAIR);
    database->listSharedUpgradeAsset = {repair};
    play(stageOf({{{1, 1}}, {{1, 1}}}));
    Hero* hero = Hero::instance();
    ASSERT_NE(hero, nullptr);
    // The weight at which the repair is offered, or 0 when it is not among the candidates. The
    // match is by pointer, so it has to be the very record put into the database.
    auto offered = [&] {
        for (const auto& e : PopupUpgradeSkill::candidatesFor(*hero))
            if (e->GetObject() == repair) return e->GetWeight();
        return 0.f;
    };
    EXPECT_EQ(offered(), PopupUpgradeSkill::UPGRADE_WEIGHT);
    hero->upgradeSkill(repair);
    EXPECT_EQ(offered(), 0.f) << "taken: no longer offered";
}

TEST_F(DayWindowsTest, APickIsAppliedAfterTheTapClosesAt095AndResumesOnce) {
    GameController* c = run(3, true);  // the starting skill is unlocked: its upgrades are offered
    levelUp();
    ASSERT_TRUE(c->isUpgradePickOpen());
    PopupUpgradeSkill* w = PopupUpgradeSkill::instance();
    ASSERT_NE(w, nullptr);
    seconds(0.6f);  // all three slid in
    const auto entries = shown(*w);
    // Six upgrades are open to the skill, so all three entries can be filled, each with a
    // different one.
    ASSERT_EQ(entries.size(), 3u);
    std::set<int32_t> ids;
    for (ILvUpgradeSkill* item : entries) {
        ids.insert(item->upgradeAsset->id);
        // An x of 0 is a card's resting place, so this also shows that the slide is over.
        EXPECT_NEAR(item->transform()->localPosition().x, 0.f, 1e-3f);
    }
    EXPECT_EQ(ids.size(), 3u) << "three different choices";

    SkillDirector* director = Hero::instance()->getSkillDirector(HeroSkillId::ArcaneMissile);
    ASSERT_NE(director, nullptr);
    // The level before the tap, to tell a pick that is only handed over from one the director has
    // applied.
    const int32_t level = director->upgradedLevel();
    const std::shared_ptr<SkillUpgradeAsset> chosen = entries[1]->upgradeAsset;
    ASSERT_TRUE(tap(entries[1]));
    EXPECT_FALSE(w->canvasGroup->blocksRaycasts()) << "no more taps";
    EXPECT_FALSE(w->buttonRefresh->activeSelf());
    EXPECT_EQ(director->upgradedLevel(), level) << "the director applies it on the next frame";
    // The result is left unchecked: whether the button refuses or the window ignores the click,
    // the first entry has to stay untaken, as the checks below demand.
    tap(entries[0]);  // a second tap does nothing
    frames(1);
    EXPECT_EQ(director->upgradedLevel(), level + 1);
    EXPECT_EQ(Hero::instance()->listUpgradedSkill().back(), chosen);
    EXPECT_FALSE(Hero::instance()->isUpgradeAssetUpgraded(*entries[0]->upgradeAsset));

    // The reference turns false when the window is destroyed, while the plain pointer would be
    // left dangling.
    const engine::Ref<PopupUpgradeSkill> window(w);
    // Together with the frame above this stays just short of the 0.95 s, so the window has to be
    // there still and the game paused.
    seconds(0.9f);
    EXPECT_EQ(c->gameState(), GameState::Paused);
    EXPECT_EQ(live<PopupUpgradeSkill>(), 1);
    seconds(0.5f);  // closed at 0.95 s, its close wait over
    EXPECT_FALSE(window);
    EXPECT_FALSE(c->isUpgradePickOpen());
    EXPECT_EQ(c->gameState(), GameState::Playing);
    EXPECT_EQ(c->levelNumber(), 2);
}

// The cards slide in from the right and stay whole on the screen at every frame of the slide, on
// every device, and end in their places.
TEST_F(DayWindowsTest, ThePicksCardsStayOnTheScreenThroughTheirSlide) {
    for (const char* device : {"notch-phone", "tall-phone", "tablet"}) {
        SCOPED_TRACE(device);
        ASSERT_TRUE(engine::Screen::simulateDevice(device));
        const engine::SimulatedDevice* d = engine::Screen::simulatedDevice();
        // Half the device's pixels each way keeps its aspect ratio, which is what decides how wide
        // the cards lie on the screen.
        engine::Screen::setSize(d->width / 2, d->height / 2);
        GameController* c = run(3, true);
        levelUp();
        ASSERT_TRUE(c->isUpgradePickOpen());
        PopupUpgradeSkill* w = PopupUpgradeSkill::instance();
        ASSERT_NE(w, nullptr);
        // Read after the size is set, so the limits are those of this device.
        const engine::Rect screen{0, 0, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
        bool moved = false;
        // Looks before each frame, from the very first position on, because a card that starts off
        // the screen would be back inside by the end of the slide. One pixel is allowed for
        // rounding.
        for (int f = 0; f < 40; ++f) {
            for (ILvUpgradeSkill* item : shown(*w)) {
                const engine::Rect r = gallery::screenRect(item->gameObject());
                EXPECT_TRUE(r.xMin() >= screen.xMin() - 1 && r.xMax() <= screen.xMax() + 1)
                    << item->gameObject()->name() << " at frame " << f << ": " << r.x << ".." << r.xMax() << " of " << screen.width;
                // Guards the test itself: cards that never moved would pass every check above
                // without having slid.
                moved = moved || std::abs(item->transform()->localPosition().x) > 1.f;
            }
            frames(1);
        }
        EXPECT_TRUE(moved) << "the cards slid";
        for (ILvUpgradeSkill* item : shown(*w)) EXPECT_NEAR(item->transform()->localPosition().x, 0.f, 1e-3f);
        // The pick is taken and given time to close, so the next device starts its run without it.
        ASSERT_TRUE(tap(shown(*w).front()));
        seconds(1.5f);
    }
}

TEST_F(DayWindowsTest, OneRefreshPerRunThenTheButtonHides) {
    GameController* c = run(3, true);
    levelUp();
    PopupUpgradeSkill* w = PopupUpgradeSkill::instance();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->buttonRefresh->activeSelf());
    // The click may reach the button, so its return value alone proves nothing. What must not
    // happen is a click that also uses up the refresh.
    ASSERT_FALSE(press(w, PopupUpgradeSkill::BUTTON_REFRESH) && c->hasAlreadyRefreshedUpgrade())
        << "no ticket, no ad: nothing";
    // One free ticket stands in for the ad.
    FreeAdTicketHelper::setValue(1, true);
    ASSERT_TRUE(press(w, PopupUpgradeSkill::BUTTON_REFRESH));
    EXPECT_TRUE(c->hasAlreadyRefreshedUpgrade());
    EXPECT_FALSE(w->buttonRefresh->activeSelf());
    // The old draw is thrown away at once and the new one comes only after the delay, so between
    // the two there is nothing to choose from.
    EXPECT_EQ(w->randomizer.Count(), 0);
    seconds(0.35f);
    EXPECT_EQ(shown(*w).size(), 3u) << "drawn again after 0.3 s";
    // The new draw must not bring the button back.
    EXPECT_FALSE(w->buttonRefresh->activeSelf());
    seconds(0.6f);
    // Kept to prove that the first window is really gone, so the pick opened by the next wave is
    // not mistaken for it.
    const engine::Ref<PopupUpgradeSkill> first(w);
    ASSERT_TRUE(tap(shown(*w).front()));
    seconds(1.4f);
    ASSERT_EQ(c->gameState(), GameState::Playing);
    ASSERT_FALSE(first);

    levelUp();  // the next wave
    PopupUpgradeSkill* next = PopupUpgradeSkill::instance();
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(next->buttonRefresh->activeSelf()) << "the refresh is used for the run";
}

TEST_F(DayWindowsTest, FewerCandidatesShowWhatExistsAndNoneClosesAtOnce) {
    // A skill whose only upgrade is its unlocking.
    database->listSkill.front()->listUpgradeAsset->resize(1);
    // Run without the skill unlocked, so that 101 can still be offered.
    GameController* c = run(3);
    levelUp();
    PopupUpgradeSkill* w = PopupUpgradeSkill::instance();
    ASSERT_NE(w, nullptr);
    const auto entries = shown(*w);
    ASSERT_EQ(entries.size(), 1u) << "only the unlocking exists";
    EXPECT_EQ(entries.front()->upgradeAsset->id, 101);
    seconds(0.6f);
    ASSERT_TRUE(tap(entries.front()));
    seconds(1.4f);
    ASSERT_EQ(c->gameState(), GameState::Playing);

    // 101 was the last candidate. This level-up still opens the pick, but with nothing in it.
    levelUp();
    ASSERT_TRUE(c->isUpgradePickOpen());
    // Held by reference because the window closes by itself while the test waits.
    const engine::Ref<PopupUpgradeSkill> empty(PopupUpgradeSkill::instance());
    ASSERT_TRUE(empty);
    EXPECT_TRUE(shown(*empty).empty());
    seconds(0.5f);
    EXPECT_FALSE(empty) << "nothing to offer: it closes by itself";
    EXPECT_FALSE(c->isUpgradePickOpen());
    EXPECT_EQ(c->gameState(), GameState::Playing) << "and the run goes on";
}

// ---- The result ----

TEST_F(DayWindowsTest, StarsByWallPercent) {
    struct Case {
        bool won;
        float p;
        int32_t stars;
    };
    for (const Case& k : {Case{true, 1.f, 3}, Case{true, 0.99f, 2}, Case{true, 0.51f, 2}, Case{true, 0.5f, 1},
                          Case{true, 0.01f, 1}, Case{true, 0.f, 0}, Case{false, 1.f, 0}, Case{false, 0.3f, 0}})
        EXPECT_EQ(PopupResult::starCount(k.won, k.p), k.stars) << k.won << " " << k.p;
    // The wave reached over the number of waves: 1 of 5 is 0.2. A stage without waves gives 0
    // instead of dividing by zero.
    EXPECT_FLOAT_EQ(PopupResult::rewardPercent(1, 5), 0.2f);
    EXPECT_FLOAT_EQ(PopupResult::rewardPercent(5, 5), 1.f);
    EXPECT_FLOAT_EQ(PopupResult::rewardPercent(1, 0), 0.f);
}

TEST_F(DayWindowsTest, AFirstWaveLossOfFiveWavesCreditsAFifthOnceAcrossARestart) {
    // Five waves, and the run is left in the first: 1 / 5 of the stage's 100 gold is 20.
    GameController* c = run(5);
    const int32_t gold = GoldHelper::value();
    gameSeconds(3.f);
    c->quitGame();
    // Looked up with no frame in between, so the result has to open within quitGame itself.
    PopupResult* w = newest<PopupResult>();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->isWin);
    EXPECT_EQ(w->shownStars(), 0);
    EXPECT_FALSE(w->nodeWin_Defeat->isPositive());
    ASSERT_EQ(w->listReward.size(), 1u);
    EXPECT_EQ(w->listReward.front().amount, 20) << "a fifth of 100 gold";
    EXPECT_EQ(GoldHelper::value(), gold + 20) << "credited on open";
    EXPECT_EQ(StageHelper::reachedDayIndex(), 0) << "a loss unlocks nothing";
    // Time spent on the open result must not credit the share again.
    seconds(1.f);
    EXPECT_EQ(GoldHelper::value(), gold + 20);

    h.restart();  // as a kill -9 while the result shows
    GoldHelper::init();
    // The reward was paid before the restart, so the journal must find nothing left to pay for it.
    RewardJournal::finishPending();  // what the start-up does
    EXPECT_EQ(GoldHelper::value(), gold + 20) << "never lost, never twice";
}

TEST_F(DayWindowsTest, AWinShowsItsSkillsMarksTheStageAndConfirmGoesHome) {
    // A second held skill that never fires, for the row whose shot count is zero.
    database->listSkill.push_back(quietSkill(HeroSkillId::IceBolt, {301}));  // held, never fires
    GameController* c = run(1, true);
    Hero* hero = Hero::instance();
    hero->upgradeSkill(database->listSkill.back()->unlockingSkillAsset);
    SkillDirector* director = hero->getSkillDirector(HeroSkillId::ArcaneMissile);
    ASSERT_NE(director, nullptr);
    // The missile takes the stage's one enemy.
    for (int i = 0; i < 60 * 20 && c->gameResult() == GameResult::None; ++i) frames(1);
    ASSERT_EQ(c->gameResult(), GameResult::Win);
    // Also keeps the division for the per-shot figure below from having a zero divisor.
    ASSERT_GT(director->shotCount(), 0);
    ASSERT_GT(director->totalDamage(), 0);
    PopupResult* w = newest<PopupResult>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isWin);
    EXPECT_TRUE(w->nodeWin_Defeat->isPositive());
    EXPECT_EQ(w->shownStars(), 3) << "the wall is untouched";
    int on = 0;
    // Counts the star nodes that are switched on, so the picture has to agree with the number the
    // window reports.
    for (const auto& star : w->listNodeStar) on += star->isPositive();
    EXPECT_EQ(on, 3);
    ASSERT_EQ(w->listItemSkill().size(), 2u);
    const ItemResultSkill* row = w->listItemSkill().front().get();
    // A whole-number division: 250 damage in 4 shots shows as 62.
    const int32_t perShot = director->totalDamage() / director->shotCount();
    EXPECT_NE(row->textSkillLevel->text().find(std::to_string(director->upgradedLevel())), std::string::npos);
    EXPECT_NE(row->textTotalDamage->text().find(std::to_string(director->totalDamage())), std::string::npos)
        << row->textTotalDamage->text();
    EXPECT_NE(row->textDps->text().find(std::to_string(perShot)), std::string::npos) << row->textDps->text();
    // The rows follow the order in which the skills were unlocked, so the quiet one comes last.
    const ItemResultSkill* quiet = w->listItemSkill().back().get();
    EXPECT_EQ(quiet->textDps->text(), UiHelper::formatNumberLong(0, "Per shot ", "")) << "no shot fired: 0 per shot";
    EXPECT_EQ(w->listReward.front().amount, 100) << "a win earns the whole list";
    EXPECT_EQ(StageHelper::reachedDayIndex(), 1) << "the next day stage opens";
    EXPECT_FLOAT_EQ(StageHelper::getStageRetainedPercent(0, GameMode::Day), 1.f);

    // The flag lets this test register its plain home scene once, even when the test is repeated
    // in the same process.
    static bool registered = false;
    if (!registered) {
        registered = true;
        engine::SceneManager::registerScene(SceneHelper::SCENE_HOME, [] { engine::GameObject::create("HomeStandIn"); });
    }
    // Confirm destroys the window along with the day scene, so only the reference may be looked at
    // afterwards.
    const engine::Ref<PopupResult> window(w);
    ASSERT_TRUE(press(w, PopupResult::BUTTON_CONFIRM));
    seconds(1.5f);
    EXPECT_FALSE(window);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), SceneHelper::SCENE_HOME);
}

// The world-space box of a UI element.
struct Box {
    float x0, y0, x1, y1;
};
// Built from two opposite corners, the lower left and the upper right, which describes the box
// fully as long as the element is not rotated.
Box boxOf(const engine::Transform* t) {
    engine::Vector3 c[4];
    engine::RectTransform::cast(t)->getWorldCorners(c);
    return {c[0].x, c[0].y, c[2].x, c[2].y};
}
constexpr float SLACK = 0.005f;  // half a design pixel, in world units
// Each edge may stick out by the slack, so rounding in the layout does not fail a box that fills
// its holder exactly.
bool inside(const Box& in, const Box& out, float slack = SLACK) {
    return in.x0 >= out.x0 - slack && in.x1 <= out.x1 + slack && in.y0 >= out.y0 - slack && in.y1 <= out.y1 + slack;
}

// A full hand of skills with long names and eight-figure damage, and three rewards: every row's
// name, level and figures fit their boxes and every row stands inside the list; the reward cards
// stand side by side inside their strip, and "Rewards" keeps clear of a card even at the size it
// pops in from.
// The result's double button keeps its text inside with room to spare on every device. Headless bold
// text advances about 0.55 of its size a glyph and the window's face up to a fifth more, so the text
// laid out here leaves a third of the button's width free and a fifth of its height.
TEST_F(DayWindowsTest, TheDoubleButtonsTextFitsItsButtonWithAMarginOnEveryDevice) {
    for (const char* device : {"notch-phone", "tall-phone", "tablet"}) {
        SCOPED_TRACE(device);
        ASSERT_TRUE(engine::Screen::simulateDevice(device));
        const engine::SimulatedDevice* d = engine::Screen::simulatedDevice();
        engine::Screen::setSize(d->width / 2, d->height / 2);
        GameController* c = play(stageOf({{{1, 1}}}), true);
        ASSERT_NE(c, nullptr);
        c->quitGame();
        seconds(2.f);
        PopupResult* w = newest<PopupResult>();
        ASSERT_NE(w, nullptr);
        ButtonText* button = w->buttonDouble.get();
        ASSERT_NE(button, nullptr);
        const engine::Text* label = button->uiText();
        ASSERT_NE(label, nullptr);
        ASSERT_FALSE(label->text().empty());
        const engine::Rect face = gallery::screenRect(button->gameObject());
        const engine::Rect box = gallery::screenRect(label->gameObject());
        EXPECT_TRUE(box.xMin() >= face.xMin() - 1 && box.xMax() <= face.xMax() + 1 && box.yMin() >= face.yMin() - 1 &&
                    box.yMax() <= face.yMax() + 1)
            << "the label's box leaves the button";
        // The layout's size is in canvas units and the button's face in screen pixels. A label box
        // 300 pixels wide on screen and 600 units wide gives 0.5, so text 400 units wide takes 200
        // pixels.
        const float scale = box.width / label->rectTransform()->rect().width;  // screen pixels a canvas unit
        const engine::Vector2 used = label->layout().size * scale;
        // On a face 300 pixels wide the text may take 200 at most, and on one 100 high no more
        // than 80.
        EXPECT_LE(used.x, face.width * 2 / 3) << "\"" << label->text() << "\" fills its button's width";
        EXPECT_LE(used.y, face.height * 4 / 5) << "\"" << label->text() << "\" fills its button's height";
        c->quitGame();
    }
    // The simulated device is shared by the whole process and would carry over into the tests that
    // follow.
    engine::Screen::clearSimulatedDevice();
}

TEST_F(DayWindowsTest, AFullResultKeepsEveryNameFigureAndRewardInItsPlace) {
    int32_t upgradeId = 9001;
    for (const auto& [id, term] : {std::pair{HeroSkillId::LightningStrike, "skill_name_LightningStrike"},
                                   std::pair{HeroSkillId::FocusedLaser, "skill_name_FocusedLaser"},
                                   std::pair{HeroSkillId::LightningChain, "skill_name_LightningChain"},
                                   std::pair{HeroSkillId::Frostnova, "skill_name_Frostnova"}}) {
        // Each skill gets a single upgrade, 9001 to 9004, which is also the one that unlocks it.
        database->listSkill.push_back(quietSkill(id, {upgradeId++}));
        database->listSkill.back()->displayName = term;
    }
    nlohmann::json stage = stageOf({{{1, 1}}});
    // Replaces the stage's own list, so the strip has to hold three cards.
    stage["listReward"] = nlohmann::json::array({{{"rewardType", "Gold"}, {"amount", 1500}},
                                                 {{"rewardType", "Diamond"}, {"amount", 15}},
                                                 {{"rewardType", "Crystal"}, {"amount", 1200}}});
    GameController* c = play(stage, true);
    Hero* hero = Hero::instance();
    // Starts at 1 because play has unlocked the first skill already. The four added here bring the
    // hero to a full hand of five.
    for (size_t i = 1; i < database->listSkill.size(); ++i) hero->upgradeSkill(database->listSkill[i]->unlockingSkillAsset);
    frames(2);
    ASSERT_TRUE(hero->hasFullSkillSlot());
    int32_t k = 0;
    for (const auto& [id, director] : hero->mapSkillDirector()) {
        if (!director) continue;
        // The first director gets 98764432 and each later one 1000 less, so the figures stay eight
        // digits long and differ from row to row.
        director->addToTotalDamage(98765432 - 1000 * ++k);
        // With a single shot counted, the per-shot figure is as long as the total; without a shot
        // it would be a short 0.
        director->increaseShotCount();
    }
    c->quitGame();
    PopupResult* w = newest<PopupResult>();
    ASSERT_NE(w, nullptr);
    seconds(2.f);  // every reward revealed and popped in

    ASSERT_EQ(w->listItemSkill().size(), static_cast<size_t>(Hero::SKILL_SLOTS));
    const Box list = boxOf(w->layoutItemSkill->parent());  // the masked holder: what it cuts off is not seen
    for (size_t i = 0; i < w->listItemSkill().size(); ++i) {
        const ItemResultSkill* row = w->listItemSkill()[i].get();
        SCOPED_TRACE(row->textSkillName->text());
        // The rows stand in the order of the hero's unlocked skills, so the same index names the
        // same skill in both lists.
        EXPECT_EQ(row->textSkillName->text(), MagicBookHelper::getSkillName(*hero->listUnlockedSkill()[i]));
        EXPECT_EQ(row->textSkillName->text().rfind("skill_name_", 0), std::string::npos) << "an untranslated term";
        EXPECT_TRUE(inside(boxOf(row->transform()), list)) << "the row is cut off by the list";
        for (const engine::Text* text : {row->textSkillName.get(), row->textSkillLevel.get(), row->textTotalDamage.get(),
                                         row->textDps.get()}) {
            const engine::Rect box = text->rectTransform()->rect();
            // Both sizes are in the text's own units, so they compare directly, without a scale to
            // screen pixels.
            const engine::Vector2 used = text->layout().size;
            EXPECT_LE(used.x, box.width + 1.f) << "\"" << text->text() << "\" is wider than its box";
            EXPECT_LE(used.y, box.height + 1.f) << "\"" << text->text() << "\" is taller than its box";
        }
    }

    PanelResultReward* panel = w->panelReward.get();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->listItemReward().size(), 3u);
    const Box strip = boxOf(panel->transform()->parent());
    engine::Transform* caption = nullptr;
    // The caption is found by its object's name; renaming that object makes the assertion below
    // fail.
    for (engine::Text* t : w->gameObject()->getComponentsInChildren<engine::Text>())
        if (t->gameObject()->name() == "CaptionReward") caption = t->transform();
    ASSERT_NE(caption, nullptr);
    const float captionBottom = boxOf(caption).y0;
    std::vector<Box> cards;
    for (const auto& item : panel->listItemReward()) {
        const Box card = boxOf(item->transform());
        // As wide against its strip as the card is against the strip's design width.
        EXPECT_NEAR((card.x1 - card.x0) / (strip.x1 - strip.x0), ItemResultReward::CELL.x / 880.f, 0.01f)
            << "the card is not drawn at its own size";
        EXPECT_TRUE(inside(card, strip)) << "a reward card leaves its strip";
        const float centre = (card.y0 + card.y1) / 2, half = (card.y1 - card.y0) / 2;
        // The card grows about its centre, so its highest top edge is the centre plus half its
        // height times the scale. With a centre of 1, a half height of 1 and a scale of 1.2 the
        // top reaches 2.2 instead of 2.
        EXPECT_LE(centre + half * ItemResultReward::POP_SCALE, captionBottom) << "a card popping in covers \"Rewards\"";
        // Each new card is held against those before it, so every pair is looked at once. One of
        // the two has to end before the other begins.
        for (const Box& other : cards)
            EXPECT_TRUE(card.x1 <= other.x0 + SLACK || other.x1 <= card.x0 + SLACK) << "two reward cards lie on each other";
        cards.push_back(card);
    }
}

TEST_F(DayWindowsTest, ASecondRunOfTheSessionGetsAResultOfItsOwn) {
    static bool registered = false;
    if (!registered) {
        registered = true;
        engine::SceneManager::registerScene(SceneHelper::SCENE_HOME, [] { engine::GameObject::create("HomeStandIn"); });
    }
    int32_t gold = GoldHelper::value();
    for (int round = 0; round < 2; ++round) {
        GameController* c = run(5);
        c->quitGame();
        PopupResult* w = newest<PopupResult>();
        ASSERT_NE(w, nullptr) << "round " << round;
        // Both runs are left in the first of five waves, so each earns 20. A result that never
        // paid, or one that paid twice, breaks the sum.
        EXPECT_EQ(GoldHelper::value(), gold + 20) << "round " << round << ": each result credits its own run";
        // The next round counts from here, so a fault in one round cannot be evened out by the
        // other.
        gold = GoldHelper::value();
        ASSERT_TRUE(press(w, PopupResult::BUTTON_CONFIRM));
        seconds(1.5f);
        // The second round has to begin from the home scene, as a player's second run would.
        ASSERT_EQ(engine::SceneManager::activeSceneName(), SceneHelper::SCENE_HOME);
    }
}

TEST_F(DayWindowsTest, ALaterWorseWinLowersTheStagesMark) {
    // Kept as the game has it: the mark is the wall of the latest win.
    StageHelper::setStageRetainedPercent(0, 1.f);
    GameController* c = run(1);
    // A quarter off leaves the wall at about 0.75, between the half and the whole, which is why
    // two stars are expected below.
    Wall::instance()->takeDamage(Wall::instance()->maxHp() / 4);
    const float p = Wall::instance()->hpPercent();
    ASSERT_LT(p, 1.f);
    // The stage's only enemy dies, which wins the run and opens the result without another frame.
    killAll();
    PopupResult* w = newest<PopupResult>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->shownStars(), 2);
    // The mark stood at 1 before this run, so a stage that kept its best result would fail here.
    EXPECT_FLOAT_EQ(StageHelper::getStageRetainedPercent(0, GameMode::Day), p);
    (void)c;
}

TEST_F(DayWindowsTest, DoublingByAdIsOncePerResultAndThreeTimesADay) {
    TimedRewardHelper::countToNextReward(TimedRewardId::ResultDouble, 2);  // two used today
    GameController* c = run(1);
    killAll();
    PopupResult* w = newest<PopupResult>();
    ASSERT_NE(w, nullptr);
    // Read after the result has opened, so the win's own 100 gold is already in it and the double
    // adds exactly 100 more.
    const int32_t gold = GoldHelper::value();
    EXPECT_NE(w->buttonDouble->uiText()->text().find("2"), std::string::npos) << w->buttonDouble->uiText()->text();
    EXPECT_FALSE(press(w, PopupResult::BUTTON_DOUBLE) && w->isDoubled) << "no ticket, no ad";
    // Two tickets are given, so the refusal of the second press below is not for want of one.
    FreeAdTicketHelper::setValue(2, true);
    ASSERT_TRUE(press(w, PopupResult::BUTTON_DOUBLE));
    EXPECT_TRUE(w->isDoubled);
    EXPECT_EQ(GoldHelper::value(), gold + 100);
    EXPECT_FALSE(press(w, PopupResult::BUTTON_DOUBLE)) << "once per result";
    EXPECT_NE(w->buttonDouble->uiText()->text().find("3"), std::string::npos);
    // Two doubles were used before this result and this one is the third, so the day has none
    // left.
    EXPECT_EQ(TimedRewardHelper::getRewardSnapshot(TimedRewardId::ResultDouble).availableCount, 0);
    (void)c;
}

TEST_F(DayWindowsTest, WithThreeDoublesUsedTodayTheButtonIsOff) {
    TimedRewardHelper::countToNextReward(TimedRewardId::ResultDouble, 3);
    GameController* c = run(1);
    c->quitGame();
    PopupResult* w = newest<PopupResult>();
    ASSERT_NE(w, nullptr);
    // The limit alone switches the button off: this result has not been doubled yet.
    EXPECT_FALSE(w->buttonDouble->isInteractable());
    EXPECT_NE(w->buttonDouble->uiText()->text().find("3/3"), std::string::npos) << w->buttonDouble->uiText()->text();
}

}  // namespace
}  // namespace day_test
