// Windows whose classes are not built yet open by name through the global canvas: logged once per
// name, opened from their template when there is one, and told with what they were handed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>

#include "Helper/AirdropKind.h"
#include "UiTestSupport.h"
#include "game/ui/WindowRequests.h"

namespace {
using namespace uitest;

class WindowsByNameTest : public UiTest {
protected:
    int linesNaming(const std::string& name) const {
        const auto& lines = h.logLines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                              [&name](const std::string& l) { return l.find(name) != std::string::npos; }));
    }
    windowtest::WindowRequests windows;
};

TEST_F(WindowsByNameTest, AWindowNotBuiltYetIsLoggedOnceAndOpensNothing) {
    EXPECT_EQ(global->showPopupBuyStamina(), nullptr);
    EXPECT_EQ(global->showPopupBuyStamina(), nullptr);  // asked again: nothing more in the log
    EXPECT_EQ(global->showPopupWheel(), nullptr);
    EXPECT_EQ(linesNaming("PopupBuyStamina"), 1);
    EXPECT_EQ(linesNaming("PopupWheel"), 1);
    EXPECT_TRUE(h.logged(std::string(UiConstants::LOG_NOT_BUILT_YET) + "PopupBuyStamina"));

    ASSERT_EQ(windows.requests.size(), 3u);
    EXPECT_EQ(windows.requests[1].name, "PopupBuyStamina");
    EXPECT_EQ(windows.requests[2].name, "PopupWheel");
    for (const auto& r : windows.requests) {
        EXPECT_FALSE(r.window);
        EXPECT_FALSE(r.data.has_value());
    }
    EXPECT_EQ(CanvasGlobalTestAccess::cacheSize(*global), 0u);
    EXPECT_FALSE(blockerShown());
}

TEST_F(WindowsByNameTest, WithATemplateTheWindowOpensAsAPlainPopupCachedWhileItLives) {
    windowtest::WindowRequests::standIn("PopupRating");
    Popup* first = global->showPopupRating();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->gameObject()->activeInHierarchy());
    EXPECT_EQ(first->transform()->parent(), global->canvasTransform.get());
    EXPECT_EQ(windows.window("PopupRating"), first);
    EXPECT_TRUE(blockerShown());

    EXPECT_EQ(global->showPopupRating(), first);  // asked again while open: the cached copy

    const engine::Ref<Popup> closed(first);
    first->Close();
    frames(30);
    EXPECT_FALSE(closed);  // destroyed when it hid
    Popup* again = global->showPopupRating();
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->gameObject()->activeInHierarchy());
    EXPECT_EQ(windows.count("PopupRating"), 3);
    EXPECT_EQ(linesNaming("PopupRating"), 1);
    EXPECT_TRUE(h.logged(std::string(UiConstants::LOG_OPENED_BY_NAME) + "PopupRating"));
}

TEST_F(WindowsByNameTest, WhatTheOperationIsHandedTravelsWithTheRequest) {
    EXPECT_EQ(global->showPopupAirdrop(AirdropKind::Diamond, false), nullptr);
    EXPECT_EQ((windows.data<AirdropKind, bool>("PopupAirdrop")), std::tuple(AirdropKind::Diamond, false));

    // A dialog that cannot open still returns a listener, the one its window would have been given.
    const auto listener = global->showDialogConfirmAccelerateUpgrade(40);
    ASSERT_TRUE(listener);
    const auto [price, handed] = windows.data<int32_t, std::shared_ptr<DialogListener>>("DialogConfirmAccelerateUpgrade");
    EXPECT_EQ(price, 40);
    EXPECT_EQ(handed, listener);
}

}  // namespace
