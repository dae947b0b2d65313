// The SDK's start-up as the game runs it: from the first scene, where the front stands beside the
// start-up root, whose first deferred step registers the attribution listener on it.
#include "App/GameContent.h"
#include "PerlixSDK/PerlixSDKConfig.h"
#include "Sdk2Support.h"

namespace {

using namespace sdk2;
namespace C = PerlixSDKConstants;

class GameStartTest : public Sdk2Test {};

TEST_F(GameStartTest, TheFirstSceneStartsTheSdkAndTheStartUpStepFindsTheFront) {
    vessim::registerGameContent();
    ASSERT_TRUE(engine::SceneManager::loadSceneNow(vessim::firstSceneName()));
    ASSERT_TRUE(PerlixSDK::instance());
    for (int i = 0; i < 30 && !PerlixSDK::instance()->isInited(); ++i) h.frames(1);
    h.frames(1);

    PerlixSDK* front = PerlixSDK::instance().get();
    ASSERT_TRUE(front->isInited());
    EXPECT_TRUE(front->initSuccessResult() && front->initSuccessResult()->isSuccess);
    EXPECT_FALSE(h.logged("the publisher SDK front is not available"));
    // The listener was registered before the start-up's attribution came, and has had its call.
    EXPECT_TRUE(AttributionHelper::GetInstance().listenerCalled());
    EXPECT_TRUE(engine::Prefs::hasKey(C::kAttributionPrefKey));
    // The SDK was started once, with the packaged desktop profile.
    const auto calls = bridgeCalls(C::Method::initWithConfig);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args.at(0).asText(), PerlixSDKConfig::acceptedText(desktopProfile()));
}

}  // namespace
