// The hero preview as a player sees it: its drawing stands still in its pose, and when a run is
// entered the drawing itself runs (it steps up and down in the running rhythm) while the hero stage
// rises away, on the play page and in every other place that shows the preview.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Game/Home/PageWorld.h"
#include "Game/Home/UiHeroPreview.h"
#include "Helper/HeroHelper.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "engine/core/Resources.h"
#include "game/home/HomeTestSupport.h"

namespace {

class HeroPreviewLookTest : public hometest::HomeTest {};

// The lowest and highest place of the preview's drawing within the preview, over `s` seconds.
struct Travel {
    float low = 1e9f, high = -1e9f;
    float span() const { return high - low; }
};
Travel watchPicture(vessim::test::Headless& h, const UiHeroPreview& preview, float s) {
    const engine::Transform* picture = preview.transform()->find("Picture");
    EXPECT_NE(picture, nullptr);
    Travel t;
    for (int i = 0; picture && i < static_cast<int>(s * 60); ++i) {
        h.frames(1);
        const float y = preview.transform()->inverseTransformPoint(picture->position()).y;
        t.low = std::min(t.low, y);
        t.high = std::max(t.high, y);
    }
    return t;
}

TEST_F(HeroPreviewLookTest, ThePlayPagesHeroRunsOffWhenARunIsEntered) {
    openHome(0, 0, 30);
    seconds(1.f);
    PageWorld* page = PageWorld::instance();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->heroPreview);
    const UiHeroPreview& preview = *page->heroPreview;
    EXPECT_LT(watchPicture(h, preview, 1.f).span(), 0.5f) << "the standing hero's drawing moves";

    tap(find("Pages/Content/PageBattle/ButtonEnter"));
    ASSERT_TRUE(page->heroPreview) << "the run starts later";
    const Travel running = watchPicture(h, preview, 1.f);
    EXPECT_GT(running.span(), 10.f) << "the hero's drawing does not run";
}

// Every other window builds the preview from the same template: the drawing runs there too.
TEST_F(HeroPreviewLookTest, APreviewBuiltAnywhereRunsWithItsHero) {
    openHome(0, 0, 30);
    engine::GameObject* lobby = engine::GameObject::find("Lobby");
    ASSERT_NE(lobby, nullptr);
    const auto path = ResourceLoader::pathOf(ResourceLoader::FOLDER_HERO_PREVIEW_ANIMATED, HeroHelper::currentPlayerId());
    engine::GameObject* go = engine::Resources::instantiate(path, lobby);
    ASSERT_NE(go, nullptr);
    auto* preview = go->getComponent<UiHeroPreview>();
    ASSERT_NE(preview, nullptr);
    frames(2);
    EXPECT_LT(watchPicture(h, *preview, 0.5f).span(), 0.5f);
    EventManager::TriggerEvent(OnEnterGameplayEvent{});
    EXPECT_GT(watchPicture(h, *preview, 1.f).span(), 10.f);
}

}  // namespace
