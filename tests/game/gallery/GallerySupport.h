#pragma once
// The picture gallery's fixture: the real game (its content, its shipped records, the loading scene
// and the home scene) on one simulated device, drawn offscreen at the size the program's
// --screenshot draws it, with a helper that opens one window the way the game opens it, waits for
// its open animation, writes `<device>_<shot>.png` and closes every window again.
//
// The pictures land in VESSIM_SHOT_DIR (a temporary folder when it is unset). Each shot checks only
// that its window opened and its file was written: the point is to look at them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/Popup.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderBackend.h"
#include "game/home/HomeTestSupport.h"
#include "game/nightwin/NightWinSupport.h"
#include "native/perlix/PerlixStandIn.h"
#include "support/Pictures.h"

namespace gallery {

using vessim::test::shotDir;

// Every component of class T on a live object (shown or not).
template <class T>
std::vector<T*> everyLive() {
    std::vector<T*> out;
    for (const auto& go : engine::World::objects())
        if (go && !go->isDestroying())
            if (T* c = go->getComponent<T>()) out.push_back(c);
    return out;
}

// The simulated devices, and a test name part for each.
inline std::vector<const char*> devices() { return {"notch-phone", "tall-phone", "tablet"}; }
inline std::string deviceName(const ::testing::TestParamInfo<const char*>& info) {
    std::string name = info.param;
    for (char& c : name)
        if (c == '-') c = '_';
    return name;
}

class GalleryTest : public hometest::HomeTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        ASSERT_TRUE(engine::Screen::simulateDevice(GetParam()));
        const engine::SimulatedDevice* d = engine::Screen::simulatedDevice();
        // The program's --screenshot picture: the device at half size.
        width_ = static_cast<int>(std::lround(d->width * 0.5f));
        height_ = static_cast<int>(std::lround(d->height * 0.5f));
        engine::Screen::setSize(width_, height_);
        // As the program does: the native side's stand-in answers the SDK bridge.
        vessim::native::PerlixStandIn::install();
        HomeTest::SetUp();
    }

    // Nothing the pictures went through threw.
    void TearDown() override {
        std::string thrown;
        for (const std::string& line : h.logLines())
            if (line.find("xception") != std::string::npos) thrown += "\n  " + line;
        EXPECT_EQ(h.exceptions(), 0) << thrown;
        HomeTest::TearDown();
    }

    // The game as a returning player with every page and mode open meets it.
    void openReturningHome() { openHome(12, 12, 30); }

    // Draws two frames offscreen and writes the picture; the renderer goes again afterwards so
    // that the frames between pictures cost nothing.
    void shoot(const std::string& shot) {
        const std::filesystem::path file = shotDir() / (std::string(GetParam()) + "_" + shot + ".png");
        ASSERT_EQ(engine::render::runScreenshot(file, 2, width_, height_), 0) << shot;
        engine::render::uninstall();
        ASSERT_TRUE(std::filesystem::exists(file)) << shot;
        EXPECT_GT(std::filesystem::file_size(file), 1000u) << shot;
    }

    // Opens a window by `open` (the call the game makes), lets it settle, checks that a window of
    // class W is open, shoots it and closes every window.
    template <class W>
    void shootWindow(const std::string& shot, const std::function<void()>& open, float settle = 0.6f) {
        SCOPED_TRACE(shot);
        open();
        seconds(settle);
        W* window = nightwin::liveWindow<W>();
        ASSERT_NE(window, nullptr) << shot << ": no " << W::TYPE_NAME << " open";
        expectTitlesFit(window->gameObject(), shot);
        shoot(shot);
        closeWindows();
    }

    // A window's title stays inside its box and clear of the window's close button: a title that
    // runs past its box or under the button reads cut off.
    static void expectTitlesFit(engine::GameObject* window, const std::string& shot) {
        engine::Vector3 close[4];
        engine::Transform* closeButton = window->transform()->find("ButtonClose");
        const engine::RectTransform* closeRect = closeButton ? engine::RectTransform::cast(closeButton) : nullptr;
        if (closeRect) closeRect->getWorldCorners(close);
        for (engine::Text* text : window->getComponentsInChildren<engine::Text>()) {
            if (text->gameObject()->name() != "Title" || text->text().empty()) continue;
            SCOPED_TRACE(shot + ": title \"" + text->text() + "\"");
            const engine::Rect box = text->rectTransform()->rect();
            const engine::Vector2 used = text->layout().size;
            EXPECT_LE(used.x, box.width + 1.f) << "wider than its box";
            EXPECT_LE(used.y, box.height + 1.f) << "taller than its box";
            if (!closeRect || !closeButton->gameObject()->activeInHierarchy()) continue;
            // The drawn text's extent in world space against the button's.
            float x0 = 1e30f, x1 = -1e30f, y0 = 1e30f, y1 = -1e30f;
            for (const engine::TextPiece& piece : text->layout().pieces)
                for (const engine::Vector2 corner : {engine::Vector2{piece.box.xMin(), piece.box.yMin()},
                                                     engine::Vector2{piece.box.xMax(), piece.box.yMax()}}) {
                    const engine::Vector3 w = text->transform()->transformPoint({corner.x, corner.y, 0});
                    x0 = std::min(x0, w.x), x1 = std::max(x1, w.x), y0 = std::min(y0, w.y), y1 = std::max(y1, w.y);
                }
            const bool apart = x1 <= close[0].x || x0 >= close[2].x || y1 <= close[0].y || y0 >= close[2].y;
            EXPECT_TRUE(apart) << "runs under the close button";
        }
    }

    static void closeWindows() { hometest::closeWindows(); }

    CanvasGlobal* global() const { return CanvasGlobal::instance(); }

    int width_ = 540, height_ = 960;
};

}  // namespace gallery
