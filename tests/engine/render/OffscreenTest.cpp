// The SDL backend drawing into a picture in memory: no display needed. Pixels are read back from
// the PNG it writes.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/SdlEvents.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "support/Headless.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Draws real frames through the SDL backend, saves them as PNG files and reads single pixels back
// to see what landed where. Picture loads such a file and owns its surface, while the fixture
// supplies paths in the test's data folder and windows on the dummy driver. Most tests install a
// backend, queue drawing functions, run a frame and only then save, because an offscreen backend
// has nothing to save before its first frame. A window differs: its picture is requested first and
// checked after the next frame.
struct Picture {
    SDL_Surface* s = nullptr;
    // A file that can't be loaded or converted leaves the surface null, so a test must check s
    // before calling at(). Converting to one 32-bit format lets at() use fixed shifts whatever
    // format the PNG was loaded in.
    explicit Picture(const fs::path& file) {
        if (SDL_Surface* raw = IMG_Load(file.string().c_str())) {
            s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(raw);
        }
    }
    ~Picture() { if (s) SDL_FreeSurface(s); }
    // Copying is off because two copies would free the same surface.
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    // (x, y) from the bottom-left, like the painter.
    SDL_Color at(int x, int y) const {
        // SDL stores the top row first, so y is turned over: in a picture 100 high, y = 5 is row
        // 94. The coordinates are not range-checked.
        const int row = s->h - 1 - y;
        // The pitch is in bytes and may include padding, so dividing it by 4 gives the row step in
        // pixels; the width might not.
        const Uint32 p = static_cast<const Uint32*>(s->pixels)[row * (s->pitch / 4) + x];
        return {static_cast<Uint8>(p >> 16), static_cast<Uint8>(p >> 8), static_cast<Uint8>(p), static_cast<Uint8>(p >> 24)};
    }
};

// Compares each colour channel separately with an inclusive tolerance and ignores alpha.
bool near(SDL_Color c, int r, int g, int b, int tol = 6) {
    return std::abs(c.r - r) <= tol && std::abs(c.g - g) <= tol && std::abs(c.b - b) <= tol;
}

class OffscreenTest : public vessim::test::HeadlessTest {
protected:
    fs::path file(const char* name) { return h.dataDir() / name; }
    // A window on SDL's dummy video driver, so that it runs with no display.
    static std::unique_ptr<RenderBackend> dummyWindow(int width, int height) {
        // The value is copied into a string because the pointer from getenv may no longer be valid
        // after the setenv below.
        const char* before = std::getenv("SDL_VIDEODRIVER");
        const std::string saved = before ? before : "";
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        render::WindowOptions o;
        o.width = width;
        o.height = height;
        o.vsync = false;
        auto w = render::createWindow(o);
        // The variable belongs to the whole process, so it is put back once the window exists. A
        // variable that was not set before is removed, since an empty value is not the same as
        // none.
        if (before) ::setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
        else ::unsetenv("SDL_VIDEODRIVER");
        return w;
    }
};

TEST_F(OffscreenTest, ShapesLandWithYUpAndClipsHold) {
    auto backend = render::createOffscreen(200, 100);
    ASSERT_TRUE(backend);
    render::install(std::move(backend));
    EXPECT_EQ(render::screenSize(), Vector2(200, 100));
    // The function runs during frames(1), not here, and paints in the order written.
    RenderQueue::add(RenderStage::SceneCanvas, 0, [](Painter& p) {
        p.fillRect({0, 0, 50, 20}, Color::rgb(255, 0, 0));            // bottom-left
        p.fillCircle({150, 70}, 20, Color::rgb(0, 0, 255));            // upper right
        // The green bar runs from x = 60 to 200, but the clip starts at 100. The probe at (80, 20)
        // therefore stays unpainted and the one at (150, 20) turns green.
        p.pushClip({100, 0, 100, 40});
        p.fillRect({60, 0, 140, 40}, Color::rgb(0, 255, 0));           // only its right part shows
        p.popClip();
        p.popClip();                                                   // unbalanced: ignored
        p.fillRect({60, 80, 20, 20}, Color::rgb(255, 255, 255, 128));  // half white over the ground
        // The 40 x 10 bar is centred on (30, 55). Upright it covers x 25 to 35 and y 35 to 75, so
        // (30, 70) is inside and (12, 55) no longer is.
        p.fillRect({10, 50, 40, 10}, Color::rgb(255, 255, 0), 90);     // turned upright about its centre
    });
    frames(1);
    ASSERT_TRUE(render::saveScreenshot(file("shapes.png")));
    Picture pic(file("shapes.png"));
    ASSERT_TRUE(pic.s);
    ASSERT_EQ(pic.s->w, 200);
    ASSERT_EQ(pic.s->h, 100);
    EXPECT_TRUE(near(pic.at(5, 5), 255, 0, 0));
    // Red here would mean that the picture is upside down.
    EXPECT_FALSE(near(pic.at(5, 95), 255, 0, 0));
    EXPECT_TRUE(near(pic.at(150, 70), 0, 0, 255));
    EXPECT_TRUE(near(pic.at(150, 20), 0, 255, 0));
    EXPECT_FALSE(near(pic.at(80, 20), 0, 255, 0));  // clipped away
    // No shape reaches (120, 95), so it gives the bare background for the blend check. Alpha 128
    // of 255 is about one half, hence the average of background and white.
    const SDL_Color ground = pic.at(120, 95);
    const SDL_Color half = pic.at(70, 90);
    EXPECT_NEAR(half.r, (ground.r + 255) / 2, 4);
    EXPECT_TRUE(near(pic.at(30, 70), 255, 255, 0));   // the turned bar reaches up to y = 75
    EXPECT_FALSE(near(pic.at(12, 55), 255, 255, 0));  // and no longer covers its old ends
}

TEST_F(OffscreenTest, TextIsDrawnInItsBoxAndMeasuredWithTheFont) {
    render::install(render::createOffscreen(400, 100));
    const TextMetrics& m = TextMetrics::current();
    // Installing this backend must also replace the fixed metrics with ones measured from a font.
    EXPECT_NE(&m, &TextMetrics::fixed());
    const float w = m.lineWidth("Hello", 40, true);
    EXPECT_GT(w, 60);
    EXPECT_LT(w, 200);
    // Twice the pixel size should nearly double the width; the factor 1.8 leaves room for rounding
    // and hinting.
    EXPECT_GT(m.lineWidth("Hello", 40, true), m.lineWidth("Hello", 20, true) * 1.8f);
    RenderQueue::add(RenderStage::SceneCanvas, 0, [](Painter& p) {
        TextStyle st;
        st.pixelSize = 40;
        st.bold = true;
        st.color = Color::white();
        st.alignH = TextAlignH::Right;
        st.alignV = TextAlignV::Middle;
        p.drawText("Hello", {0, 0, 400, 100}, st);
    });
    frames(1);
    ASSERT_TRUE(render::saveScreenshot(file("text.png")));
    Picture pic(file("text.png"));
    ASSERT_TRUE(pic.s);
    // The word is narrower than 200 pixels, as checked above, and is aligned right in a box 400
    // wide. No letter can therefore reach the left half, and one bright pixel there means the
    // alignment failed.
    int bright = 0, brightLeft = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 400; ++x)
            if (pic.at(x, y).r > 200) (x < 200 ? brightLeft : bright)++;
    EXPECT_GT(bright, 150);     // letters at the right
    EXPECT_EQ(brightLeft, 0);   // nothing at the left
}

TEST_F(OffscreenTest, DemoSceneMakesAPictureThatIsNotBlank) {
    auto* camGo = GameObject::create("Main Camera");
    camGo->setTag(Camera::kMainCameraTag);
    camGo->transform()->setPosition({0, 0, -10});
    auto* cam = camGo->addComponent<Camera>();
    cam->setOrthographicSize(5);
    cam->setBackgroundColor(Color::rgb(30, 34, 46));
    const char* sprites[] = {"World/Ground", "World/Hero", "World/Monster", "World/Turret", "Icons/Hero/3", "No/Such/Sprite"};
    // The six objects stand at x = -2 to 2 in steps of 0.8. A 540 x 960 picture at size 5 shows
    // 2.8125 units to each side, so all of their centres are in view.
    float x = -2;
    for (const char* path : sprites) {
        auto* go = GameObject::create(path);
        go->transform()->setPosition({x, 1.5f, 0});
        go->addComponent<SpriteRenderer>()->setSprite(path);
        x += 0.8f;
    }
    auto* text = GameObject::create("dmg")->addComponent<TextRenderer>();
    text->setText("-125");
    text->setColor(Color::rgb(255, 80, 80));
    auto* line = GameObject::create("beam")->addComponent<LineRenderer>();
    line->setPositions({{-2, -1, 0}, {2, -1, 0}});
    line->setColor(Color::rgb(143, 216, 255));
    auto* fx = GameObject::create("fx")->addComponent<ParticleSystem>();
    fx->transform()->setPosition({0, -2.5f, 0});
    fx->main.startColor = Color::rgb(255, 224, 130);
    // Positions come from the painter's own size, so the layout follows the size of the picture
    // being made.
    RenderQueue::add(RenderStage::SceneCanvas, 0, [](Painter& p) {
        const Vector2 s = p.size();
        ImageStyle sliced;
        sliced.sliced = true;
        sliced.sliceScale = 0.5f;
        p.drawImage(Sprite::named("UI/Panel"), {20, 20, s.x - 40, s.y * 0.25f}, sliced);
        p.drawImage(Sprite::named("UI/ButtonGreen"), {s.x / 2 - 80, 60, 160, 56}, sliced);
        TextStyle st;
        st.pixelSize = 26;
        st.bold = true;
        st.alignH = TextAlignH::Center;
        st.alignV = TextAlignV::Middle;
        p.drawText("Play", {s.x / 2 - 80, 60, 160, 56}, st);
        p.drawImage(Sprite::named("Currency/Gold"), {30, s.y - 70, 48, 48});
        st.alignH = TextAlignH::Left;
        p.drawText("12,345", {86, s.y - 70, 200, 48}, st);
    });
    const fs::path out = file("demo.png");
    // This call runs the frames and writes the file itself, so the test neither installs a backend
    // nor calls frames(); zero means success.
    ASSERT_EQ(render::runScreenshot(out, 30), 0);
    ASSERT_TRUE(fs::exists(out));
    // Set VESSIM_KEEP_PICTURES to a folder to look at the picture.
    if (const char* keep = std::getenv("VESSIM_KEEP_PICTURES"))
        fs::copy_file(out, fs::path(keep) / "render-demo.png", fs::copy_options::overwrite_existing);
    Picture pic(out);
    ASSERT_TRUE(pic.s);
    EXPECT_EQ(pic.s->w, 540);
    EXPECT_EQ(pic.s->h, 960);
    // Only red, green and blue are packed into the key, so pixels that differ just in alpha count
    // as one colour.
    std::set<Uint32> colours;
    int notGround = 0;
    // Every second pixel in both directions is read, a quarter of the picture: 129600 samples. The
    // limit below is a tenth of that, 12960.
    for (int y = 0; y < pic.s->h; y += 2)
        for (int x2 = 0; x2 < pic.s->w; x2 += 2) {
            const SDL_Color c = pic.at(x2, y);
            colours.insert((Uint32(c.r) << 16) | (Uint32(c.g) << 8) | c.b);
            // Despite its name, the counter takes in each sample that differs from the camera's
            // background colour by more than 2 in some channel.
            if (!near(c, 30, 34, 46, 2)) ++notGround;
        }
    EXPECT_GT(colours.size(), 30u);
    EXPECT_GT(notGround, pic.s->w * pic.s->h / 4 / 10);  // well over a tenth of the picture is drawn
    // The button covers x 190 to 350 and y 60 to 116, so (210, 70) is near its left end, away from
    // the centred label.
    EXPECT_TRUE(near(pic.at(540 / 2 - 60, 70), 0x3F, 0xAE, 0x5A, 12));  // inside the green button, left of its label
}

TEST_F(OffscreenTest, ScreenshotFailuresAreReportedNotHidden) {
    EXPECT_FALSE(render::saveScreenshot(file("none.png")));  // nothing installed
    render::install(render::createOffscreen(10, 10));
    EXPECT_FALSE(render::saveScreenshot(file("early.png")));  // no frame drawn yet
    frames(1);
    // Folders can't be created under /proc, not even by root, so this path fails whoever runs the
    // test.
    EXPECT_FALSE(render::saveScreenshot("/proc/definitely/not/here.png"));
    // The folders sub/dir do not exist yet; saving has to create them.
    EXPECT_TRUE(render::saveScreenshot(file("sub/dir/ok.png")));
    EXPECT_TRUE(fs::exists(file("sub/dir/ok.png")));
    // The null backend makes no pixels, so there is nothing to write even though a backend is
    // installed.
    render::install(render::createNull());
    EXPECT_FALSE(render::saveScreenshot(file("null.png")));
}

}  // namespace

namespace {

TEST_F(OffscreenTest, AWindowOnTheDummyDriverDrawsPollsAndWritesTheNextFrame) {
    auto w = dummyWindow(180, 320);
    ASSERT_TRUE(w) << "the dummy video driver is part of every SDL2 build";
    render::install(std::move(w));
    EXPECT_EQ(render::screenSize(), Vector2(180, 320));
    RenderQueue::add(RenderStage::SceneCanvas, 0, [](Painter& p) { p.fillRect({0, 0, 90, 320}, Color::rgb(255, 0, 0)); });
    frames(1);
    // A user event stands in for real input, since the dummy driver has no keyboard or mouse.
    SDL_Event quit{};
    quit.type = SDL_USEREVENT;
    SDL_PushEvent(&quit);
    int seen = 0;
    // SDL may queue window events of its own, so the total is only bounded from below, while the
    // handler counts just the pushed event.
    EXPECT_GE(render::pollEvents([&](const SDL_Event& e) { seen += e.type == SDL_USEREVENT; }), 1);
    EXPECT_EQ(seen, 1);
    // Window points map to screen pixels from the bottom-left.
    EXPECT_EQ(render::windowToScreen(10, 0), Vector2(10, 320));
    // Window y runs down from the top, so in a window 320 high, y = 320 becomes 0 and y = 0
    // becomes 320.
    EXPECT_EQ(render::windowToScreen(0, 320), Vector2(0, 0));

    const fs::path shot = file("window.png");
    // For a window, true means that the request was accepted. The file is looked for only after
    // another frame has been drawn.
    ASSERT_TRUE(render::saveScreenshot(shot));
    frames(1);
    ASSERT_TRUE(fs::exists(shot));
    Picture pic(shot);
    ASSERT_TRUE(pic.s);
    EXPECT_TRUE(near(pic.at(10, 160), 255, 0, 0));
    EXPECT_FALSE(near(pic.at(170, 160), 255, 0, 0));
    // After uninstalling, polling must still be callable, here also with a null handler, and
    // report no events.
    render::uninstall();
    EXPECT_EQ(render::pollEvents(nullptr), 0);  // the window is gone with its events
}

}  // namespace

namespace {

TEST_F(OffscreenTest, TheWindowFollowsTheScreenAndTheScreenFollowsTheWindow) {
    auto w = dummyWindow(270, 480);
    ASSERT_TRUE(w);
    render::install(std::move(w));
    // Installing the window gives Screen its size, without any call to Screen::setSize.
    EXPECT_EQ(Screen::width(), 270);
    EXPECT_EQ(Screen::height(), 480);
    Screen::setOrientation(ScreenOrientation::LandscapeLeft);  // swaps the sides: the window turns
    // Polling gives the backend the chance to bring the window and the screen into step before the
    // sizes are compared.
    render::pollEvents(nullptr);
    EXPECT_EQ(render::installed()->outputSize(), Vector2(480, 270));
    // The width must still be 480 after polling; a late window event must not bring back the old
    // portrait size.
    EXPECT_EQ(Screen::width(), 480);
}

}  // namespace
