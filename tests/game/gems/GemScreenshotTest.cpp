// Pictures of the gem windows drawn offscreen: the hero page's gem panels, the gear window with
// inlaid gems and the combine window. Set VESSIM_SHOT_DIR to keep them for a look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "GemsTestSupport.h"
#include "Popup/PopupCombineGem.h"
#include "Game/Home/Windows/PopupGearInfo.h"
#include "Popup/PopupGemSupplyBox.h"
#include "engine/render/Camera.h"
#include "engine/render/Palette.h"
#include "engine/render/RenderBackend.h"
#include "support/Pictures.h"

namespace {
using namespace gemtest;

class GemScreenshotTest : public GemsTest {
protected:
    // The base set-up runs first because it boots the game whose windows are drawn; the camera is
    // placed after it.
    void SetUp() override {
        GemsTest::SetUp();
        vessim::test::placeMainCamera();
    }
    // A failed assertion here leaves only this helper: the test is marked failed, but the later
    // pictures are still attempted.
    void shoot(const char* name) {
        ASSERT_TRUE(vessim::test::drawPicture(name, 2));
    }
};

TEST_F(GemScreenshotTest, ThePanelsTheGearWindowAndTheCombineWindow) {
    // The list goes by slot, and the 0 keeps the second slot empty between two gems. Gems are
    // inlaid before the panels are built.
    GemHelper::setInlaidGemInGearCurrentFormation(R::Staff, {gemNumber(G::Epic, R::Staff, E::CritDmg), 0,
                                                             gemNumber(G::Rare, R::Staff, E::SkillDmg),
                                                             gemNumber(G::Mythic, R::Staff, E::FireDmg)});
    GemHelper::setInlaidGemInGearCurrentFormation(R::Hood, {gemNumber(G::Legendary, R::Hood, E::AttackBoost)});
    std::vector<int32_t> list;
    // Equal numbers stand for separate gems: 5 + 3 + 2 + 1 + 1 + 1 gives 13 gems of six kinds.
    for (int i = 0; i < 5; ++i) list.push_back(gemNumber(G::Rare, R::Hood, E::CritDmg));
    for (int i = 0; i < 3; ++i) list.push_back(gemNumber(G::Refined, R::Ring, E::SkillCd));
    for (int i = 0; i < 2; ++i) list.push_back(gemNumber(G::Refined, R::Ring, E::DmgBossBoost));
    list.push_back(gemNumber(G::Common, R::Boot, E::FireDmg));
    list.push_back(gemNumber(G::Nonpareil, R::Robe, E::RampartStrength));
    list.push_back(gemNumber(G::Epic, R::Necklace, E::SkillDmg));
    setInventory(list);
    GearHelper::increaseGearLevel(R::Staff);
    inventory = GemPanels::buildInventory(local->gameObject());
    // The panels are set 780 units apart vertically so that one picture can hold both.
    if (auto* rt = engine::RectTransform::cast(inventory->transform())) rt->setAnchoredPosition({0, 480});
    gear = GemPanels::buildGear(local->gameObject());
    if (auto* rt = engine::RectTransform::cast(gear->transform())) rt->setAnchoredPosition({0, -300});
    frames(3);
    shoot("gems_panels.png");

    // The gem list comes from the gear panel's own staff item, so the panel has to be built and
    // filled by now.
    global->showPopupGearInfo(R::Staff, gear->itemGearOf(R::Staff)->listGemData);
    seconds(0.6f);
    shoot("gems_gear_window.png");
    window<PopupGearInfo>()->Close();
    // Gives the closing window time to go before the next one is opened and drawn.
    seconds(0.5f);

    // The tap fails if the button is absent, inactive or not interactable, which stops the test
    // before a picture without the window is taken.
    ASSERT_TRUE(tap(inventory, "ButtonQuickCombine"));
    seconds(0.6f);
    ASSERT_TRUE(window<PopupCombineGem>());
    shoot("gems_combine_window.png");
    window<PopupCombineGem>()->Close();
    seconds(0.5f);

    global->showPopupGemSupplyBox(GemSupplyType::Common);
    seconds(0.6f);
    shoot("gems_supply_box.png");
}

}  // namespace
