// Windows whose classes are not built yet open by name through the global canvas: logged once per
// name, opened from their template when there is one, and told with what they were handed.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>

#include "Game/SkillAsset/SkillAsset.h"
#include "Helper/GemSupplyBoxHelper.h"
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
    EXPECT_EQ(global->showPopupReady(), nullptr);
    EXPECT_EQ(global->showPopupReady(), nullptr);  // asked again: nothing more in the log
    EXPECT_EQ(global->showPopupGemSupplyBox(GemSupplyType::Common), nullptr);
    EXPECT_EQ(linesNaming("PopupReady"), 1);
    EXPECT_EQ(linesNaming("PopupGemSupplyBox"), 1);
    EXPECT_TRUE(h.logged(std::string(UiConstants::LOG_NOT_BUILT_YET) + "PopupReady"));

    ASSERT_EQ(windows.requests.size(), 3u);
    EXPECT_EQ(windows.requests[1].name, "PopupReady");
    EXPECT_EQ(windows.requests[2].name, "PopupGemSupplyBox");
    for (const auto& r : windows.requests) EXPECT_FALSE(r.window);
    EXPECT_FALSE(windows.requests[0].data.has_value());  // an operation without arguments hands nothing
    EXPECT_EQ(CanvasGlobalTestAccess::cacheSize(*global), 0u);
    EXPECT_FALSE(blockerShown());
}

TEST_F(WindowsByNameTest, WithATemplateTheWindowOpensAsAPlainPopupCachedWhileItLives) {
    windowtest::WindowRequests::standIn("PopupReady");
    Popup* first = global->showPopupReady();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->gameObject()->activeInHierarchy());
    EXPECT_EQ(first->transform()->parent(), global->canvasTransform.get());
    EXPECT_EQ(windows.window("PopupReady"), first);
    EXPECT_TRUE(blockerShown());

    EXPECT_EQ(global->showPopupReady(), first);  // asked again while open: the cached copy

    const engine::Ref<Popup> closed(first);
    first->Close();
    frames(30);
    EXPECT_FALSE(closed);  // destroyed when it hid
    Popup* again = global->showPopupReady();
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->gameObject()->activeInHierarchy());
    EXPECT_EQ(windows.count("PopupReady"), 3);
    EXPECT_EQ(linesNaming("PopupReady"), 1);
    EXPECT_TRUE(h.logged(std::string(UiConstants::LOG_OPENED_BY_NAME) + "PopupReady"));
}

TEST_F(WindowsByNameTest, WhatTheOperationIsHandedTravelsWithTheRequest) {
    EXPECT_EQ(global->showPopupGemSupplyBox(GemSupplyType::Sparkling), nullptr);
    EXPECT_EQ(windows.data<GemSupplyType>("PopupGemSupplyBox"), std::tuple(GemSupplyType::Sparkling));

    // A shared record travels as the very object handed, not a copy.
    const std::shared_ptr<const SkillAsset> skill = SkillAsset::create(HeroSkillId::IceBolt);
    ASSERT_TRUE(skill);
    EXPECT_EQ(global->showPopupMagicBook(skill), nullptr);
    EXPECT_EQ(std::get<0>(windows.data<std::shared_ptr<const SkillAsset>>("PopupMagicBook")), skill);
}

}  // namespace
