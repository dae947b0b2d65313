/*
 * Checks the platform layer in two ways: plain tests feed text straight to the SystemInfo parsers,
 * while fixture tests drive SystemInfo, Screen and Platform through their static calls and read
 * the results back. Those classes keep their state between calls, so a test that changes something
 * can see it in later queries, in the log through h, or in a size listener. Several tests end with
 * h.restart(), which has to bring back the starting values and forget whatever was simulated,
 * scripted or counted.
 */
#include <gtest/gtest.h>

#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SystemInfo.h"
#include "support/Headless.h"

using namespace engine;

namespace {

class PlatformTest : public vessim::test::HeadlessTest {};

// Compares with a few units of float tolerance, since scaled margins need not be exact. EXPECT
// rather than ASSERT lets one run report every side that is wrong, though failures point at these
// lines and not at the caller's.
void expectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_FLOAT_EQ(r.x, x);
    EXPECT_FLOAT_EQ(r.y, y);
    EXPECT_FLOAT_EQ(r.width, w);
    EXPECT_FLOAT_EQ(r.height, h);
}

}  // namespace

// The result is the highest readable figure in whole MHz, rounded to nearest: 1800.000 and
// 2445.414 give 2445. Zero means that no line held a usable value, and one bad line must not hide
// a good one after it.
TEST(SystemInfoParse, CpuInfoGivesTheFastestReadableProcessor) {
    struct Case {
        const char* text;
        int32_t mhz;
    } cases[] = {
        {"processor\t: 0\ncpu MHz\t\t: 1800.000\nprocessor\t: 1\ncpu MHz\t\t: 2445.414\n", 2445},
        {"cpu MHz : 2399.6\r\n", 2400},                      // rounded; Windows line ends
        {"model name\t: Some CPU @ 3.00GHz\nflags : fpu\n", 0},  // no frequency line
        {"", 0},
        {"cpu MHz\t: fast\ncpu MHz\t: 1200\n", 1200},        // an unreadable line is skipped
        {"cpu MHz\t: -5\n", 0},
        {"cpu MHz\t: nan\n", 0},
        {"cpu MHz\t: 1e300\ncpu MHz\t: 900\n", 900},         // absurd values are not processors
        {"cpu MHz\t: 1500 MHz\n", 0},                        // trailing words: not a number
        {"cpu MHzz\t: 1500\n", 0},                           // another key
    };
    for (const auto& c : cases) EXPECT_EQ(SystemInfo::parseCpuInfoMhz(c.text), c.mhz) << c.text;
}

// Kilohertz become MHz by rounding, not truncation: 1799500 is 1799.5 MHz and gives 1800. Empty or
// non-numeric text gives 0, as in the other parser.
TEST(SystemInfoParse, CpuFreqFileIsInKilohertz) {
    EXPECT_EQ(SystemInfo::parseCpuFreqKhz("2400000\n"), 2400);
    EXPECT_EQ(SystemInfo::parseCpuFreqKhz("1799500"), 1800);
    EXPECT_EQ(SystemInfo::parseCpuFreqKhz(""), 0);
    EXPECT_EQ(SystemInfo::parseCpuFreqKhz("<unknown>"), 0);
    EXPECT_EQ(SystemInfo::parseCpuFreqKhz("0"), 0);
}

TEST_F(PlatformTest, MachineIsALinuxDesktopWithSaneProcessorFigures) {
    EXPECT_EQ(SystemInfo::platform(), RuntimePlatform::LinuxPlayer);
    EXPECT_FALSE(SystemInfo::isMobilePlatform());
    EXPECT_GE(SystemInfo::processorCount(), 1);
    // Zero is allowed here because a machine may offer no readable frequency.
    EXPECT_GE(SystemInfo::processorFrequency(), 0);
    EXPECT_LE(SystemInfo::processorFrequency(), 100000);

    // Read before the simulation replaces it, so the value after the restart can be compared with
    // this machine's own count.
    const int32_t realCount = SystemInfo::processorCount();
    SystemInfo::simulateProcessor(4, 1300);
    EXPECT_EQ(SystemInfo::processorCount(), 4);
    EXPECT_EQ(SystemInfo::processorFrequency(), 1300);
    h.restart();  // a new run is the real machine again
    EXPECT_EQ(SystemInfo::processorCount(), realCount);
}

TEST_F(PlatformTest, LandscapeSwapsTheSidesOnceAndPortraitSwapsThemBack) {
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    std::vector<std::pair<int, int>> sizes;
    Screen::sizeChanged().add([&](int32_t w, int32_t hh) { sizes.emplace_back(w, hh); });

    Screen::setOrientation(ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_EQ(Screen::height(), 1080);
    Screen::setOrientation(ScreenOrientation::LandscapeRight);  // already wide: stays
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeRight);
    EXPECT_EQ(Screen::width(), 1920);
    Screen::setOrientation(ScreenOrientation::AutoRotation);  // keeps the shape
    EXPECT_EQ(Screen::width(), 1920);
    Screen::setOrientation(ScreenOrientation::PortraitUpsideDown);
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    // Four orientation changes give only two notifications, because listeners hear of a change
    // only when the sides really swap.
    EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{1920, 1080}, {1080, 1920}}));

    // A value outside the enum is logged and leaves the current orientation in place.
    Screen::setOrientation(static_cast<ScreenOrientation>(9));
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::PortraitUpsideDown);
    EXPECT_TRUE(h.logged("refused screen orientation 9"));

    Screen::setSize(0, -4);  // a minimised window never gives a zero size to divide by
    EXPECT_EQ(Screen::width(), 1);
    EXPECT_EQ(Screen::height(), 1);
}

TEST_F(PlatformTest, SafeAreaIsTheWholeScreenWithoutASimulatedDevice) {
    Screen::setSize(800, 1200);
    expectRect(Screen::safeArea(), 0, 0, 800, 1200);
}

TEST_F(PlatformTest, SimulatedNotchKeepsTheSafeAreaClearOfItInEveryOrientation) {
    ASSERT_TRUE(Screen::simulateDevice("notch-phone"));  // 1170 x 2532, top 141, bottom 102
    EXPECT_EQ(Screen::width(), 1170);
    EXPECT_EQ(Screen::height(), 2532);
    // The rectangle's origin is at the bottom left, so y is the bottom margin, 102, and the height
    // left is 2532 - 141 - 102 = 2289.
    expectRect(Screen::safeArea(), 0, 102, 1170, 2532 - 141 - 102);

    Screen::setOrientation(ScreenOrientation::PortraitUpsideDown);
    // Upside down, the notch margin of 141 lies at the bottom and becomes y; the height stays
    // 2289.
    expectRect(Screen::safeArea(), 0, 141, 1170, 2532 - 141 - 102);

    Screen::setOrientation(ScreenOrientation::LandscapeLeft);  // the notch on the left
    EXPECT_EQ(Screen::width(), 2532);
    expectRect(Screen::safeArea(), 141, 0, 2532 - 141 - 102, 1170);

    Screen::setOrientation(ScreenOrientation::LandscapeRight);  // the notch on the right
    expectRect(Screen::safeArea(), 102, 0, 2532 - 141 - 102, 1170);

    // A window shown at half size keeps the same proportions of unsafe margin.
    Screen::setOrientation(ScreenOrientation::Portrait);
    Screen::setSize(585, 1266);
    // Half size halves the margins too: 141 becomes 70.5 and 102 becomes 51, leaving a height of
    // 1144.5.
    expectRect(Screen::safeArea(), 0, 51, 585, 1266 - 70.5f - 51);

    Screen::clearSimulatedDevice();
    // Clearing the device removes the margins but keeps the current window size.
    expectRect(Screen::safeArea(), 0, 0, 585, 1266);
}

TEST_F(PlatformTest, UnknownSimulatedDeviceIsRefusedAndNamesTheKnownOnes) {
    EXPECT_FALSE(Screen::simulateDevice("brick"));
    EXPECT_EQ(Screen::simulatedDevice(), nullptr);
    EXPECT_TRUE(h.logged("no simulated device named 'brick' (known: notch-phone"));
    EXPECT_EQ(Screen::width(), 1080);
}

TEST_F(PlatformTest, PhysicalOrientationIsScriptedAndForgottenByTheNextRun) {
    EXPECT_EQ(Screen::deviceOrientation(), DeviceOrientation::Unknown);
    Screen::setDeviceOrientation(DeviceOrientation::LandscapeRight);
    EXPECT_EQ(Screen::deviceOrientation(), DeviceOrientation::LandscapeRight);
    // Turning the device does not turn the screen: the game decides that.
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
    // Unlike a bad screen orientation, which keeps the previous value, a bad device orientation
    // falls back to Unknown.
    Screen::setDeviceOrientation(static_cast<DeviceOrientation>(42));
    EXPECT_EQ(Screen::deviceOrientation(), DeviceOrientation::Unknown);

    // Both orientations are moved off their defaults first, so that the restart has something to
    // undo.
    Screen::setDeviceOrientation(DeviceOrientation::FaceDown);
    Screen::setOrientation(ScreenOrientation::LandscapeLeft);
    h.restart();
    EXPECT_EQ(Screen::deviceOrientation(), DeviceOrientation::Unknown);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
    EXPECT_EQ(Screen::width(), 1080);
}

TEST_F(PlatformTest, StoreReviewAndUrlsAreLoggedStandIns) {
    Platform::vibrate();
    Platform::requestStoreReview();
    Platform::requestStoreReview();
    EXPECT_EQ(Platform::storeReviewRequests(), 2);
    EXPECT_TRUE(h.logged("store review prompt requested"));

    EXPECT_TRUE(Platform::openUrl("https://example.com/privacy"));
    // The line break does not get the URL refused: it still counts as opened, but the log must
    // show it as the visible text \x0a so that one call cannot write two log lines.
    EXPECT_TRUE(Platform::openUrl("https://example.com/a\nforged log line"));
    EXPECT_FALSE(Platform::openUrl(""));
    // The empty URL was refused and so left no entry.
    ASSERT_EQ(Platform::openedUrls().size(), 2u);
    EXPECT_EQ(Platform::openedUrls()[0], "https://example.com/privacy");
    EXPECT_TRUE(h.logged("open URL https://example.com/privacy"));
    EXPECT_TRUE(h.logged("open URL https://example.com/a\\x0aforged log line"));
    EXPECT_FALSE(h.logged("a\nforged"));

    h.restart();
    EXPECT_EQ(Platform::storeReviewRequests(), 0);
    EXPECT_TRUE(Platform::openedUrls().empty());
}
