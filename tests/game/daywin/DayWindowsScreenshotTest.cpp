// Pictures of the level-up pick and the day result over a live day scene, drawn offscreen: the run
// must produce the files. Set VESSIM_SHOT_DIR to keep them for a look.
#include <cstdlib>
#include <filesystem>

#include "Game/Day/MetaSpellPreview.h"
#include "Game/Day/Windows/PopupBossWheel.h"
#include "Game/Day/Windows/PopupResult.h"
#include "Game/Day/Windows/PopupSpellPreview.h"
#include "Popup/PopupUpgradeSkill.h"
#include "engine/render/RenderBackend.h"
#include "game/day/DayTestSupport.h"
#include "game/nightwin/NightWinSupport.h"
#include "support/Pictures.h"

namespace day_test {
namespace {

class DayWindowsScreenshotTest : public DayTest {
protected:
    // The ASSERT leaves only this helper: a picture that fails marks the test as failed, but the
    // steps after it still run.
    void shoot(const char* name) {
        ASSERT_TRUE(vessim::test::drawPicture(name, 2));
    }
};

TEST_F(DayWindowsScreenshotTest, ThePickAndTheResult) {
    GameController* c = play(stageOf({{{1, 1}}, {{1, 1}}}), true);
    seconds(1.05f);
    // Kills whatever is on the field until the wave's end opens the pick, for at most 600 frames.
    // The assertion below catches a run that never gets there.
    for (int i = 0; i < 60 * 10 && !c->isUpgradePickOpen(); ++i) {
        if (!c->listEnemy().empty()) killAll();
        frames(1);
    }
    ASSERT_NE(PopupUpgradeSkill::instance(), nullptr);
    // Long enough for the cards to finish sliding in.
    seconds(0.7f);
    shoot("day_pick.png");
    // Quitting with the pick still open ends the run and brings up the result.
    c->quitGame();
    seconds(1.f);
    shoot("day_result.png");
}

TEST_F(DayWindowsScreenshotTest, TheWheelAndTheSpellPreview) {
    GameController* c = play(stageOf({{{9, 1}, {1, 1}}, {{1, 1}}}), true);
    auto boss = [c]() -> Enemy* {
        for (const auto& e : c->listEnemy())
            if (e && e->enemyAsset().isBoss) return e.get();
        return nullptr;
    };
    for (int i = 0; i < 60 * 10 && !boss(); ++i) frames(1);
    ASSERT_NE(boss(), nullptr);
    boss()->takeDamage(DamageData::make(100000, false, HeroSkillId::None, SkillClass::None, false));
    PopupBossWheel* wheel = nullptr;
    // The wheel opens some frames after the boss dies, so it is polled for up to ten.
    for (int i = 0; i < 10 && !wheel; ++i) {
        frames(1);
        wheel = nightwin::liveWindow<PopupBossWheel>();
    }
    ASSERT_NE(wheel, nullptr);
    seconds(4.5f);  // filled, the pointer half-way round
    shoot("day_wheel.png");
    // The skip has to come first: the background tap gives the wins and closes only once the
    // closing hint shows, and the skip is what brings it up.
    wheel->onClickButtonSkip();
    wheel->onTapBackground();
    seconds(1.f);

    Hero* hero = Hero::instance();
    // Takes the first upgrade that is not yet taken and whose dependencies are met, so the preview
    // has one more to show beside the wheel's win.
    for (const auto& u : *database->listSkill.front()->listUpgradeAsset)
        if (!hero->isUpgradeAssetUpgraded(*u) && hero->isListUpgradeAssetUpgraded(u->upgradeDependency)) {
            hero->upgradeSkill(u);
            break;
        }
    frames(2);
    engine::GameObject::create("MetaSpellPreview")->addComponent<MetaSpellPreview>()->onClick();
    frames(2);
    PanelSpellPreview* panel = PanelSpellPreview::instance();
    ASSERT_NE(panel, nullptr);
    ASSERT_FALSE(panel->listItem.empty());
    panel->onClickItem(panel->listItem.front().get());
    seconds(0.5f);
    shoot("day_spells.png");
}

}  // namespace
}  // namespace day_test
