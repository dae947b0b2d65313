/*
 * Checks the player's settings and the device measurements that layout depends on. The settings
 * tests start the game several times on the same preferences, to show what init creates once, what
 * it counts on each start and what the setters save and announce. The device tests feed in screen
 * sizes, orientations and processor figures and compare the derived values with tables. Device
 * keeps its results in static fields, so the checks after the size table rely on the state its
 * last row leaves behind.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Helper/Device.h"
#include "Helper/GameSetting.h"
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/EventListener.h"
#include "Kestrum/Utility/GameEvent.h"
#include "engine/core/Prefs.h"
#include "engine/platform/Screen.h"
#include "support/Headless.h"

namespace {

// Counts the volume events it receives. It registers itself by pointer, so the destructor must
// take both registrations back before the object goes, or a later event could reach a dead
// listener.
class VolumeListener : public EventListener<UpdateMusicVolumeEvent>, public EventListener<UpdateSoundFxVolumeEvent> {
public:
    VolumeListener() {
        EventManager::AddListener<UpdateMusicVolumeEvent>(this);
        EventManager::AddListener<UpdateSoundFxVolumeEvent>(this);
    }
    ~VolumeListener() override {
        EventManager::RemoveListener<UpdateMusicVolumeEvent>(this);
        EventManager::RemoveListener<UpdateSoundFxVolumeEvent>(this);
    }
    void OnEvent(UpdateMusicVolumeEvent) override { ++music; }
    void OnEvent(UpdateSoundFxVolumeEvent) override { ++soundFx; }
    int music = 0;
    int soundFx = 0;
};

class GameSettingTest : public vessim::test::HeadlessTest {};

TEST_F(GameSettingTest, FirstStartDefaultsAndTheSessionCountAcrossStarts) {
    GameSetting::init();
    EXPECT_FLOAT_EQ(GameSetting::music(), 1.f);
    EXPECT_FLOAT_EQ(GameSetting::soundFx(), 1.f);
    EXPECT_TRUE(GameSetting::isVibrationEnabled());
    EXPECT_EQ(GameSetting::sessionCount(), 1);
    // Kept for comparison with the id after each restart: it is made on the first start and must
    // then stay the same.
    const int32_t id = GameSetting::supportUUID();
    EXPECT_GE(id, 100000);
    EXPECT_LE(id, 9999999);
    EXPECT_FALSE(GameSetting::hasPresentedTutorial());

    // init saves at once: a start killed before any other save still counts, and keeps its id.
    h.restart();
    GameSetting::init();
    EXPECT_EQ(GameSetting::sessionCount(), 2);
    EXPECT_EQ(GameSetting::supportUUID(), id);

    h.restart();
    GameSetting::init();
    EXPECT_EQ(GameSetting::sessionCount(), 3);
    EXPECT_EQ(GameSetting::supportUUID(), id);
}

TEST_F(GameSettingTest, SupportIdsDoNotFollowTheSharedSeed) {
    // Two installations started with the same seed must not share an id.
    std::vector<int32_t> ids;
    for (int i = 0; i < 4; ++i) {
        // Wiping the preferences makes each round a first start, so init has to make a new id;
        // reseeding with the same number exposes any id drawn from the shared generator.
        engine::Prefs::deleteAll();
        engine::Random::seed(1234);
        GameSetting::init();
        ids.push_back(GameSetting::supportUUID());
    }
    // Fails only if all four ids are equal, so a chance match between two of them does not break
    // the test.
    EXPECT_FALSE(ids[0] == ids[1] && ids[1] == ids[2] && ids[2] == ids[3]);
}

TEST_F(GameSettingTest, SettersSaveAtOnceAndPostOnlyRealChanges) {
    GameSetting::init();
    // Created after init, so the counts below come from the setters alone.
    VolumeListener listener;
    // The default is already 1, so no event is due, yet the value must still be saved.
    GameSetting::setMusicVolume(1.f);
    EXPECT_EQ(listener.music, 0);
    EXPECT_FALSE(engine::Prefs::dirty());  // stored and saved all the same
    GameSetting::setMusicVolume(0.f);
    GameSetting::setSoundFxVolume(0.f);
    GameSetting::setVibration(false);
    GameSetting::setPresentedTutorial();
    // One event each for the change from 1 to 0.
    EXPECT_EQ(listener.music, 1);
    EXPECT_EQ(listener.soundFx, 1);

    h.restart();
    GameSetting::init();
    EXPECT_FLOAT_EQ(GameSetting::music(), 0.f);
    EXPECT_FLOAT_EQ(GameSetting::soundFx(), 0.f);
    EXPECT_FALSE(GameSetting::isVibrationEnabled());
    EXPECT_TRUE(GameSetting::hasPresentedTutorial());
}

class DeviceTest : public vessim::test::HeadlessTest {};

TEST_F(DeviceTest, SizesFollowTheScreensAspect) {
    struct Case {
        int w, h;
        engine::ScreenOrientation orientation;
        // The expected sizes derive from a 1080 x 1920 design, turned on its side for landscape.
        // At 1536 x 2048 the aspect is 0.75, wider than the design's 0.5625, so the adaptive
        // height stays 1920 and the width grows to 1920 * 0.75 = 1440. At 1080 x 2340 the screen
        // is narrower, so the width stays 1080 and the height grows to 2340. The matched pair
        // fixes one side and derives the other whatever the aspect: 1080 / 0.75 = 1440.
        float aspect, adaptiveW, adaptiveH, matchedHeightW, matchedWidthH;
    };
    using O = engine::ScreenOrientation;
    const std::vector<Case> cases = {
        {1080, 2340, O::Portrait, 1080.f / 2340.f, 1080.f, 2340.f, 1920.f * 1080.f / 2340.f, 2340.f},
        {1536, 2048, O::Portrait, 0.75f, 1440.f, 1920.f, 1440.f, 1440.f},
        {1080, 1920, O::Portrait, 0.5625f, 1080.f, 1920.f, 1080.f, 1920.f},
        {2340, 1080, O::LandscapeLeft, 2340.f / 1080.f, 1920.f * 2340.f / 1080.f * 1080.f / 1920.f, 1080.f,
         1080.f * 2340.f / 1080.f, 1920.f * 1080.f / 2340.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        // The size goes in before the orientation call, the only Device call in the loop; the
        // fields read next must already describe the new screen.
        engine::Screen::setSize(c.w, c.h);
        Device::setScreenOrientation(c.orientation);
        EXPECT_NEAR(Device::screenAspect, c.aspect, 1e-4);
        EXPECT_NEAR(Device::adaptiveWidth, c.adaptiveW, 0.05);
        EXPECT_NEAR(Device::adaptiveHeight, c.adaptiveH, 0.05);
        EXPECT_NEAR(Device::matchedHeightWidth, c.matchedHeightW, 0.05);
        EXPECT_NEAR(Device::matchedWidthHeight, c.matchedWidthH, 0.05);
    }
    // These checks use the landscape state left by the last row, so adding a portrait row at the
    // end would break them.
    EXPECT_FLOAT_EQ(Device::orientedDesignWidth(), 1920.f);
    EXPECT_FALSE(Device::isOrientationPortrait());
    EXPECT_FALSE(Device::isCurrentOrientationSameWithDesignedOne());
    // Upside down still counts as portrait. The screen size is not set again, so 2340 x 1080 must
    // come out swapped as 1080 x 2340.
    Device::setScreenOrientation(engine::ScreenOrientation::PortraitUpsideDown);
    EXPECT_TRUE(Device::isCurrentOrientationSameWithDesignedOne());
    EXPECT_EQ(Device::screenWidth, 1080);
    EXPECT_EQ(Device::screenHeight, 2340);
}

TEST(DevicePerformanceRating, ByCoresAndFrequency) {
    struct Case {
        int cores, mhz;
        DevicePerformance expected;
    };
    // The rows sit on both sides of the limits, which depend on the core count. With four cores,
    // 1700 is still Medium and 1701 is High; with two cores, 2000 is still Low and 2001 is Medium.
    for (const Case& c : std::vector<Case>{{8, 1800, DevicePerformance::High},
                                           {8, 2400, DevicePerformance::XHigh},
                                           {4, 1701, DevicePerformance::High},
                                           {4, 1700, DevicePerformance::Medium},
                                           {4, 1300, DevicePerformance::Low},
                                           {4, 1600, DevicePerformance::Medium},
                                           {2, 2000, DevicePerformance::Low},
                                           {2, 2001, DevicePerformance::Medium},
                                           {1, 0, DevicePerformance::Low}}) {
        EXPECT_EQ(Device::ratePerformance(c.cores, c.mhz), c.expected) << c.cores << " x " << c.mhz;
    }
}

}  // namespace
