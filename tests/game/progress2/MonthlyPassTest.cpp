// The two monthly passes: their tiles, the countdown and the expiry that ends a pass, the value
// pass's daily reward on the tile and through the home popup queue, and the value pack tile.
#include <gtest/gtest.h>

#include "Game/Home/ItemPrivilegeMonthlyPass.h"
#include "Game/Home/ItemValueMonthlyPass.h"
#include "Game/Home/ItemValuePack.h"
#include "Game/Home/ShopTemplates.h"
#include "Helper/DateTimeHelper.h"
#include "Helper/DiamondHelper.h"
#include "Helper/GoldHelper.h"
#include "Helper/ProductPackageHelper.h"
#include "Helper/StaminaHelper.h"
#include "Kestrum/UI/Dialog.h"
#include "Kestrum/Utility/SceneHelper.h"
#include "Kestrum/Utility/TUtils.h"
#include "Meta/PopupQueueMeta.h"
#include "Meta/ValueMonthlyPassRewardMeta.h"
#include "Progress2TestSupport.h"
#include "game/ui/WindowRequests.h"

namespace {
using namespace p2;

class MonthlyPassTest : public Progress2Test {
protected:
    Dialog* openDialog() const {
        const auto all = global->canvasTransform->gameObject()->getComponentsInChildren<Dialog>();
        return all.empty() ? nullptr : all.back();
    }
    // A home scene with its popup queue and the value pass component.
    void enterHome() {
        if (!engine::SceneManager::hasScene(SceneHelper::SCENE_HOME))
            engine::SceneManager::registerScene(SceneHelper::SCENE_HOME, [] {
                engine::GameObject* root = engine::GameObject::create("HomeMeta");
                root->addComponent<PopupQueueMeta>();
                root->addComponent<ValueMonthlyPassRewardMeta>();
            });
        engine::SceneManager::loadScene(SceneHelper::SCENE_HOME);
        frames(2);
    }
};

TEST_F(MonthlyPassTest, APrivilegePassRaisesTheStaminaLimitForThirtyDays) {
    DiamondHelper::setValue(500, true);
    auto* pass = tile<ItemPrivilegeMonthlyPass>(ShopTemplates::PATH_PRIVILEGE_PASS, PackageType::PrivilegeMonthlyPass);
    EXPECT_FALSE(pass->nodeActivated->isPositive());
    EXPECT_EQ(StaminaHelper::hudLimit(), 30);
    pass->onClick();  // asks first
    Dialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->onClickButtonRight();
    EXPECT_EQ(DiamondHelper::value(), 300);
    EXPECT_TRUE(ProductPackageHelper::isPurchasedPrivilegePass());
    EXPECT_TRUE(pass->nodeActivated->isPositive());
    EXPECT_EQ(StaminaHelper::hudLimit(), 50);
    EXPECT_TRUE(ProductPackageHelper::isAdsFree());
    seconds(1.5f);
    EXPECT_EQ(pass->textTimeLeft->text(), "Ends in " + TUtils::formatTimer(2592000 - 1));

    // An active pass answers a tap with a toast, and opens no dialog.
    seconds(0.5f);
    pass->onClick();
    EXPECT_TRUE(toasted("Your pass is already active."));
    EXPECT_EQ(openDialog(), nullptr);

    // Thirty days later, after a restart, the privileges are gone, with no tile shown.
    restartGame();
    EXPECT_EQ(StaminaHelper::hudLimit(), 50);
    laterDays(30);
    restartGame();
    EXPECT_FALSE(ProductPackageHelper::isPurchasedPrivilegePass());
    EXPECT_FALSE(ProductPackageHelper::isPurchasedMonthlyPass(PackageType::PrivilegeMonthlyPass));
    EXPECT_EQ(StaminaHelper::hudLimit(), 30);
}

TEST_F(MonthlyPassTest, ThePassEndsOneSecondAfterItsCountdownReachesZero) {
    ProductPackageHelper::setMonthlyPassPurchased(PackageType::PrivilegeMonthlyPass, true);
    laterSeconds(2592000 - 61);  // 61 s left
    auto* pass = tile<ItemPrivilegeMonthlyPass>(ShopTemplates::PATH_PRIVILEGE_PASS, PackageType::PrivilegeMonthlyPass);
    EXPECT_TRUE(pass->nodeActivated->isPositive());
    EXPECT_EQ(pass->textTimeLeft->text(), "Ends in " + TUtils::formatTimer(61));
    for (int s = 0; s < 61; ++s) {
        laterSeconds(1);
        seconds(1.f);
    }
    EXPECT_TRUE(ProductPackageHelper::isPurchasedPrivilegePass());  // the countdown shows 0, one more second
    laterSeconds(1);
    seconds(1.1f);
    EXPECT_FALSE(pass->nodeActivated->isPositive());
    EXPECT_FALSE(ProductPackageHelper::isPurchasedPrivilegePass());
}

TEST_F(MonthlyPassTest, BuyingTheValuePassGrantsThePackageAndTheFirstDailyReward) {
    DiamondHelper::setValue(100, true);
    auto* pass = tile<ItemValueMonthlyPass>(ShopTemplates::PATH_VALUE_PASS, PackageType::ValueMonthlyPass);
    EXPECT_FALSE(pass->hasNotification());
    pass->onClick();
    ASSERT_NE(openDialog(), nullptr);
    openDialog()->onClickButtonRight();
    // Diamond 300 of the package and Diamond 30, a blueprint 5, runes 50, Gold 1000 of the day, in one window.
    EXPECT_EQ(DiamondHelper::value(), 330);
    EXPECT_EQ(GoldHelper::value(), 1000);
    seconds(1.f);
    EXPECT_EQ(rewardEntries().size(), 5u);
    EXPECT_TRUE(ProductPackageHelper::isPurchasedMonthlyPass(PackageType::ValueMonthlyPass));
    closeRewards();
    pass->refreshNotification();
    EXPECT_TRUE(pass->nodeActivated->isPositive());
    EXPECT_FALSE(pass->listMarkerReadyClaim[0]->activeSelf());
    EXPECT_FALSE(pass->hasNotification());
    pass->onClick();  // the day's reward came with the purchase
    EXPECT_TRUE(toasted("Come back tomorrow for more rewards!"));
    EXPECT_EQ(rewardWindow(), nullptr);

    // The next day the tile offers the reward and a tap claims it.
    laterDays(1);
    pass->refreshNotification();
    EXPECT_TRUE(pass->hasNotification());
    EXPECT_TRUE(pass->listMarkerReadyClaim[0]->activeSelf());
    EventCounter<CheckNotificationEvent> checks;
    pass->onClick();
    EXPECT_EQ(GoldHelper::value(), 2000);
    ASSERT_NE(rewardWindow(), nullptr);
    EXPECT_EQ(rewardWindow()->textDescription->text(), "Value Pass: today's reward");
    closeRewards();
    EXPECT_EQ(checks.count, 1);  // posted when the window has closed
    EXPECT_FALSE(pass->hasNotification());
}

TEST_F(MonthlyPassTest, TheHomeScreenQueuesTheDaysValuePassRewardOnce) {
    ProductPackageHelper::setMonthlyPassPurchased(PackageType::ValueMonthlyPass, true);
    enterHome();
    EXPECT_EQ(rewardWindow(), nullptr);  // half a second later
    seconds(0.6f);
    ASSERT_NE(rewardWindow(), nullptr);
    EXPECT_EQ(GoldHelper::value(), 1000);
    closeRewards();
    enterHome();
    seconds(1.f);
    EXPECT_EQ(rewardWindow(), nullptr);  // already claimed today
    EXPECT_EQ(GoldHelper::value(), 1000);

    // A pass whose days ran out ends when the home screen starts: no reward is queued.
    laterDays(31);
    enterHome();
    seconds(1.f);
    EXPECT_FALSE(ProductPackageHelper::isPurchasedMonthlyPass(PackageType::ValueMonthlyPass));
    EXPECT_EQ(rewardWindow(), nullptr);
}

TEST_F(MonthlyPassTest, TheValuePackTileMarksADayWithoutTheFirstPack) {
    engine::GameObject* go = nullptr;
    {
        ShopTemplates::registerAll();
        go = engine::Resources::instantiate(std::string(ShopTemplates::PATH_VALUE_PACK), local->gameObject());
    }
    auto* pack = go->getComponent<ItemValuePack>();
    EXPECT_TRUE(pack->hasNotification());
    ProductPackageHelper::setLastDayPurchasedPackage(DateTimeHelper::getNowDateInt(), PackageType::ValuePack1);
    EXPECT_FALSE(pack->hasNotification());
    laterDays(1);
    EXPECT_TRUE(pack->hasNotification());
    windowtest::WindowRequests windows;
    pack->onClick();
    EXPECT_EQ(windows.count("PopupValuePack"), 1);
}

}  // namespace
