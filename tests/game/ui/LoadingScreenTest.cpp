// The loading screen of the first scene and the windows of the global canvas: a window opened while
// the screen is up (the intro story of the first run) is drawn over it and takes the taps.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "App/GameContent.h"
#include "Kestrum/UI/LoadingScene.h"
#include "UiTestSupport.h"
#include "engine/render/NullBackend.h"
#include "engine/render/RecordingPainter.h"
#include "engine/render/RenderBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

namespace {

// The draw search compares whole texts and stops at the first match, so this label must differ
// from every other text on the screen.
constexpr const char* kStandInLabel = "STAND-IN WINDOW";

// A full-screen window with one full-screen button, standing in for the story window.
class PopupLoadingStandIn : public Popup {
public:
    // The name serves both as the last part of the template path and as the name of the root
    // object.
    static constexpr std::string_view TYPE_NAME = "PopupLoadingStandIn";
};

// The counter is static because the click action sits in a registered template and captures
// nothing. Returning a reference lets the action raise it and `SetUp` reset it.
int& standInClicks() {
    static int clicks = 0;
    return clicks;
}

void registerStandIn() {
    const std::string path = ResourceLoader::join(ResourceLoader::FOLDER_POPUP, PopupLoadingStandIn::TYPE_NAME);
    // `SetUp` runs before each test, while a registered template may still be there from an
    // earlier one; this keeps it from being registered twice.
    if (engine::Resources::hasTemplate(path)) return;
    engine::Resources::registerTemplate(path, [](engine::GameObject* parent) {
        engine::GameObject* root = UiBuild::stretched(std::string(PopupLoadingStandIn::TYPE_NAME), parent);
        // The root must carry the window's class: a template without it opens nothing.
        root->addComponent<PopupLoadingStandIn>();
        engine::GameObject* face = UiBuild::stretched("Face", root);
        UiBuild::image(face, "UI/Panel", engine::Color::white(), false);
        face->addComponent<engine::Button>()->onClick().add([] { ++standInClicks(); });
        UiBuild::label("Label", face, kStandInLabel, {900, 120}, {0, 0}, {});
        return root;
    });
}

class LoadingScreenTest : public vessim::test::HeadlessTest {
protected:
    void SetUp() override {
        vessim::registerGameContent();
        registerStandIn();
        standInClicks() = 0;
        // The null backend keeps the draw commands of the last frame, which `drawIndexOf` reads.
        // Its cast relies on this backend being the installed one.
        engine::render::install(engine::render::createNull());
    }
    // Gives the position of a text in the last frame's draw list, or -1 if it was not drawn. Later
    // commands paint over earlier ones, so the higher index lies on top.
    static long drawIndexOf(const std::string& text) {
        const auto& drawn = static_cast<engine::NullBackend*>(engine::render::installed())->lastFrame();
        const auto it = std::find_if(drawn.begin(), drawn.end(), [&](const engine::DrawCommand& c) {
            return c.kind == engine::DrawCommand::Kind::Text && c.text == text;
        });
        return it == drawn.end() ? -1 : static_cast<long>(it - drawn.begin());
    }
};

TEST_F(LoadingScreenTest, AWindowOfTheGlobalCanvasLiesAboveTheLoadingScreen) {
    ASSERT_TRUE(engine::SceneManager::loadSceneNow(LoadingScene::SCENE_NAME));
    frames(2);  // the title of the loading screen is in
    ASSERT_NE(CanvasGlobal::instance(), nullptr);
    Popup* window = CanvasGlobalTestAccess::open<PopupLoadingStandIn>(*CanvasGlobal::instance());
    ASSERT_NE(window, nullptr);
    frames(30);

    const long screen = drawIndexOf("VESSIM"), standIn = drawIndexOf(kStandInLabel);
    // Both texts must be found before their order means anything: with the screen missing at -1, a
    // window at index 0 would pass the comparison below.
    ASSERT_GE(screen, 0) << "the loading screen is drawn";
    ASSERT_GE(standIn, 0) << "the window is drawn";
    EXPECT_GT(standIn, screen) << "the window is painted over the loading screen";

    const engine::Vector2 centre = engine::render::screenSize() * 0.5f;
    const engine::RaycastResult hit = engine::EventSystem::raycast(centre);
    ASSERT_TRUE(hit.isValid());
    // Being painted on top does not prove that taps arrive there, so the raycast is checked
    // separately. The hit may be any descendant of the window, such as its full-screen face.
    EXPECT_TRUE(hit.gameObject->transform()->isChildOf(window->transform())) << hit.gameObject->name();
    engine::Input::feedPointerDown(centre);
    // Press and release are fed at the same point with a frame after each, so that the event
    // system handles them one after the other as a single click.
    frames(1);
    engine::Input::feedPointerUp(centre);
    frames(1);
    EXPECT_EQ(standInClicks(), 1);
}

}  // namespace
