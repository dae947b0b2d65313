// Windows whose classes are not built yet open by name through the global canvas: logged once per
// name, opened from their template when there is one, and told with what they were handed.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "Game/TowerDefense/TdRecords.h"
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
    EXPECT_EQ(global->showPopupReadyEndless(), nullptr);
    EXPECT_EQ(global->showPopupReadyEndless(), nullptr);  // asked again: nothing more in the log
    EXPECT_EQ(global->showPopupMonsterInfo({3, 1}, 0), nullptr);
    EXPECT_EQ(linesNaming("PopupReadyEndless"), 1);
    EXPECT_EQ(linesNaming("PopupMonsterInfo"), 1);
    EXPECT_TRUE(h.logged(std::string(UiConstants::LOG_NOT_BUILT_YET) + "PopupReadyEndless"));

    ASSERT_EQ(windows.requests.size(), 3u);
    EXPECT_EQ(windows.requests[1].name, "PopupReadyEndless");
    EXPECT_EQ(windows.requests[2].name, "PopupMonsterInfo");
    for (const auto& r : windows.requests) EXPECT_FALSE(r.window);
    EXPECT_FALSE(windows.requests[0].data.has_value());  // an operation without arguments hands nothing
    EXPECT_EQ(CanvasGlobalTestAccess::cacheSize(*global), 0u);
    EXPECT_FALSE(blockerShown());
}

TEST_F(WindowsByNameTest, WithATemplateTheWindowOpensAsAPlainPopupCachedWhileItLives) {
    windowtest::WindowRequests::standIn("PopupReadyEndless");
    Popup* first = global->showPopupReadyEndless();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->gameObject()->activeInHierarchy());
    EXPECT_EQ(first->transform()->parent(), global->canvasTransform.get());
    EXPECT_EQ(windows.window("PopupReadyEndless"), first);
    EXPECT_TRUE(blockerShown());

    EXPECT_EQ(global->showPopupReadyEndless(), first);  // asked again while open: the cached copy

    const engine::Ref<Popup> closed(first);
    first->Close();
    frames(30);
    EXPECT_FALSE(closed);  // destroyed when it hid
    Popup* again = global->showPopupReadyEndless();
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->gameObject()->activeInHierarchy());
    EXPECT_EQ(windows.count("PopupReadyEndless"), 3);
    EXPECT_EQ(linesNaming("PopupReadyEndless"), 1);
    EXPECT_TRUE(h.logged(std::string(UiConstants::LOG_OPENED_BY_NAME) + "PopupReadyEndless"));
}

TEST_F(WindowsByNameTest, WhatTheOperationIsHandedTravelsWithTheRequest) {
    EXPECT_EQ(global->showPopupMonsterInfo({4, 2, 7}, 1), nullptr);
    const auto shown = windows.data<std::vector<int32_t>, int32_t>("PopupMonsterInfo");
    EXPECT_EQ(shown, std::tuple(std::vector<int32_t>{4, 2, 7}, int32_t{1}));

    // A shared record travels as the very object handed, not a copy.
    auto item = std::make_shared<const TdRoomItemAsset>();
    EXPECT_EQ(global->showPopupRemoveTdItem(nullptr, item), nullptr);
    const auto handed = windows.data<TdRoomTile*, std::shared_ptr<const TdRoomItemAsset>>("PopupRemoveTdItem");
    EXPECT_EQ(std::get<1>(handed), item);
}

}  // namespace
