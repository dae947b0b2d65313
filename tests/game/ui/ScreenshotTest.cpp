// A picture of a two-button dialog over a small scene, drawn offscreen: the run must produce the
// file. Set VESSIM_SHOT_DIR to keep the pictures for a look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "Kestrum/UI/DialogListener.h"
#include "UiTestSupport.h"
#include "engine/render/Palette.h"
#include "engine/render/RenderBackend.h"
#include "support/Pictures.h"

using namespace uitest;

namespace {

// A home-like screen on the scene canvas: a header with a currency pill and a grid of tiles.
void buildDemoScene(CanvasLocal* local) {
    // The camera is placed before the canvas is filled, so both tests start from the same view.
    vessim::test::placeMainCamera();

    engine::GameObject* root = local->canvas->gameObject();
    engine::GameObject* header = UiBuild::element("Header", root, {1080, 200}, {0, 0}, {0.5f, 1.f});
    UiBuild::image(header, "UI/PanelDark", engine::Color::white(), false);
    UiBuild::LabelStyle title;
    title.size = 64;
    title.bold = true;
    title.color = UiBuild::textColor();
    UiBuild::label("Title", header, "Citadel", {600, 120}, {-180, 0}, title);
    engine::GameObject* pill = UiBuild::element("Gold", header, {300, 90}, {330, 0});
    UiBuild::image(pill, "UI/PanelLight");
    UiBuild::LabelStyle gold;
    gold.size = 44;
    gold.bold = true;
    gold.color = engine::Palette::get("gold");
    UiBuild::label("Amount", pill, "12,450", {280, 90}, {0, 0}, gold);

    const char* names[] = {"Bed", "Door", "Turret", "Generator", "Repair", "Shield"};
    for (int i = 0; i < 6; ++i) {
        // Three columns and two rows, filled left to right. For i = 4 ("Repair"), 4 % 3 = 1 gives
        // x = -340 + 340 = 0 and 4 / 3 = 1 gives y = 420 - 400 = 20. The steps of 340 and 400
        // leave a gap of 40 between tiles of 300 by 360.
        const engine::Vector2 pos{-340.f + static_cast<float>(i % 3) * 340.f, 420.f - static_cast<float>(i / 3) * 400.f};
        engine::GameObject* tile = UiBuild::element(names[i], root, {300, 360}, pos);
        UiBuild::image(tile, "UI/Tile");
        UiBuild::LabelStyle label;
        label.size = 40;
        label.color = UiBuild::textColor();
        UiBuild::label("Name", tile, names[i], {280, 80}, {0, -120}, label);
        engine::GameObject* icon = UiBuild::element("Icon", tile, {160, 160}, {0, 40});
        // Icon names count from 1 while i counts from 0, so "Bed" takes Icons/Item/1 and "Shield"
        // Icons/Item/6.
        UiBuild::image(icon, "Icons/Item/" + std::to_string(i + 1), engine::Color::white(), false);
    }
    ButtonText* start = UiBuild::textButton("Start", root, "UI/ButtonGreen", "Start night", {520, 150}, {0, -620});
    start->uiText()->setFontSize(56);
}

class ScreenshotTest : public UiTest {};

TEST_F(ScreenshotTest, ATwoButtonDialogOverADemoScene) {
    buildDemoScene(local);
    frames(1);
    global->showDialogTwoButton("Leave the night?", "Your survivors keep the gold they have earned, but the night counts as lost.",
                                "Stay", "Leave");
    // A life of 5 keeps the toast up for 0.5 + 5 + 0.3 = 5.8 s, fades included.
    global->showToast("Not enough gold", 5.f);
    const std::filesystem::path file = vessim::test::shotDir() / "ui_dialog_two_button.png";
    // A non-zero result ends the test here, before file_size, which throws when the path does not
    // exist.
    ASSERT_EQ(engine::render::runScreenshot(file, 45), 0);
    EXPECT_TRUE(std::filesystem::exists(file));
    // The size rules out an empty or stub file; what the picture shows is left to the eye.
    EXPECT_GT(std::filesystem::file_size(file), 1000u);
}

TEST_F(ScreenshotTest, TheSceneAloneAndTheOtherFrameworkWindows) {
    buildDemoScene(local);
    frames(1);
    // Pairs a picture's file name with the step that opens its window. An empty step gives the
    // bare scene.
    struct Shot {
        const char* file;
        std::function<void(CanvasGlobal&)> open;
    };
    // The shots share one scene and one global canvas and run in this order, so a window left open
    // by one would show up in the next picture.
    const Shot shots[] = {
        {"ui_scene.png", [](CanvasGlobal&) {}},
        {"ui_dialog_one_button.png",
         [](CanvasGlobal& g) { g.showDialogOneButton("", "The night is over. Your survivors are safe.", "OK"); }},
        {"ui_loading_blocker.png", [](CanvasGlobal& g) { g.showPopupLoadingBlocker(); }},
        {"ui_boss_incoming.png", [](CanvasGlobal& g) { g.showPopupBossIncoming(); }},
    };
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.file);
        shot.open(*global);
        const std::filesystem::path file = vessim::test::shotDir() / shot.file;
        // ASSERT leaves the whole test, not just this round, so the shots after a failed one are
        // not taken.
        ASSERT_EQ(engine::render::runScreenshot(file, 40), 0);
        EXPECT_TRUE(std::filesystem::exists(file));
        // The canvas's last child is taken as the window just opened. If it carries no Popup, as
        // may happen for the bare scene, there is nothing to close. The index is childCount() - 1,
        // so the canvas must have at least one child.
        if (Popup* top = global->canvasTransform->getChild(global->canvasTransform->childCount() - 1)
                             ->gameObject()->getComponent<Popup>())
            top->Close();
        // Gives the closing window time to leave before the next shot opens its own.
        seconds(0.5f);
    }
}

}  // namespace
