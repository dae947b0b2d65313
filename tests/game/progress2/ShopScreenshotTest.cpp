// Pictures of the shop tiles and of the reward window over them, drawn offscreen: the run must
// produce the files. Set VESSIM_SHOT_DIR to keep the pictures for a look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "Game/Home/ItemMagicBook.h"
#include "Game/Home/ItemStageProgression.h"
#include "Game/Home/ShopTemplates.h"
#include "Helper/StageHelper.h"
#include "Progress2TestSupport.h"
#include "engine/render/Camera.h"
#include "engine/render/Palette.h"
#include "engine/render/RenderBackend.h"
#include "engine/ui/RectTransform.h"
#include "support/Pictures.h"

namespace {
using namespace p2;
using R = PackageRewardType;

// Fills the canvas with one sample of each kind of shop tile, draws it to a picture, then opens
// the reward window on top and draws again. Only the success of drawing is asserted; how the
// result looks is left to a person. buildShop has to run first, since it places the camera and the
// tiles that both pictures show.
class ShopScreenshotTest : public Progress2Test {
protected:
    // An object without a RectTransform is left where it is, without an error.
    void place(engine::GameObject* go, engine::Vector2 pos) {
        if (auto* rt = engine::RectTransform::cast(go->transform())) rt->setAnchoredPosition(pos);
    }
    // The tiles sit in columns at x = -340, 0 and 340, with y falling from 640 for the top row to
    // -800 for the chest, so a new tile needs a free spot in this grid.
    void buildShop() {
        vessim::test::placeMainCamera();
        engine::GameObject* root = local->canvas->gameObject();
        place(ShopTemplates::placePackageTile(ShopTemplates::PATH_PACKAGE, root, PackageType::Gold2), {-340, 640});
        place(ShopTemplates::placePackageTile(ShopTemplates::PATH_DIAMOND, root, PackageType::Diamond1), {0, 640});
        place(ShopTemplates::placePackageTile(ShopTemplates::PATH_FREE_PER_DAY, root, PackageType::Gold1), {340, 640});
        place(ShopTemplates::placePackageTile(ShopTemplates::PATH_PRIVILEGE_PASS, root, PackageType::PrivilegeMonthlyPass), {0, 250});
        place(ShopTemplates::placePackageTile(ShopTemplates::PATH_VALUE_PASS, root, PackageType::ValueMonthlyPass), {0, -80});
        place(ShopTemplates::placeGemSupplyBox(root, GemSupplyType::Sparkling), {-340, -480});
        auto* book = engine::Resources::instantiate(std::string(ShopTemplates::PATH_MAGIC_BOOK), root);
        place(book, {0, -460});
        book->getComponent<ItemMagicBook>()->setData(database->listSkill[0]);
        auto* locked = engine::Resources::instantiate(std::string(ShopTemplates::PATH_MAGIC_BOOK), root);
        place(locked, {340, -460});
        locked->getComponent<ItemMagicBook>()->setData(database->listSkill[1]);
        // The game mode and the 0.8 retained for stage 0 are set before the chest tile gets its
        // data for that stage.
        StageHelper::setSelectingGameMode(GameMode::Day);
        StageHelper::setStageRetainedPercent(0, 0.8f);
        auto* chest = engine::Resources::instantiate(std::string(ShopTemplates::PATH_STAGE_PROGRESSION), root);
        place(chest, {0, -800});
        chest->getComponent<ItemStageProgression>()->setData(0, 1);
        // Lets two frames pass, so that the new tiles are updated before anything is drawn.
        frames(2);
    }
};

TEST_F(ShopScreenshotTest, TheShopTilesAndTheRewardWindow) {
    buildShop();
    ASSERT_TRUE(vessim::test::drawPicture("shop_tiles.png", 30));

    global->showPopupListPackageReward({item(R::Gold, 1500), item(R::Diamond, 120), item(R::MagicRune, 50, 1),
                                        item(R::BlueprintStaff, 10), item(R::Stamina, 5),
                                        item(R::GemEpic, 1, gemNumber(GemGrade::Epic, GearType::Ring, GemEffect::CritDmg))},
                                       "Purchase complete!", false);
    // Gives the window 1.5 seconds of game time, so the picture does not catch it in its first
    // frame.
    seconds(1.5f);
    ASSERT_TRUE(vessim::test::drawPicture("shop_reward_window.png", 30));
}

}  // namespace
