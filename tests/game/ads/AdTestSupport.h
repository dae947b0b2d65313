#pragma once
// What the ad tests share: the game's first-scene services (the start-up root, which loads the stores
// and starts the ad manager, and the pausing tracker), the desktop stand-in of the publisher SDK
// installed under the real bridge, and a recorder of the ad events posted on the event hub.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Kestrum/Ad/AdConstants.h"
#include "Kestrum/Ad/AdManager.h"
#include "Kestrum/Ad/ZorpAdAdapter.h"
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/EventListener.h"
#include "Kestrum/Utility/GameEvent.h"
#include "Kestrum/Utility/InitScript.h"
#include "Kestrum/Utility/IngamePausingTracker.h"
#include "PerlixSDK/PerlixSDK.h"
#include "PerlixSDK/PerlixSDKConstants.h"
#include "PerlixSDK/bridge/PerlixSDKAd.h"
#include "engine/core/Core.h"
#include "engine/native/Native.h"
#include "native/perlix/PerlixStandIn.h"
#include "support/Headless.h"

namespace adtest {

using Action = AdActionEvent::AdAction;
using vessim::native::AdKind;
using StandIn = vessim::native::PerlixStandIn;

inline int64_t frame() { return engine::Time::frameCount(); }

struct SeenEvent {
    Action action;
    AdFormat format;
    int64_t frame;
    bool operator==(const SeenEvent&) const = default;
};

// Every AdActionEvent posted while it lives, with the frame it was posted in.
class AdEventRecorder : public EventListener<AdActionEvent> {
public:
    AdEventRecorder() { EventManager::AddListener<AdActionEvent>(this); }
    ~AdEventRecorder() override { EventManager::RemoveListener<AdActionEvent>(this); }
    void OnEvent(AdActionEvent e) override { seen.push_back({e.adAction, e.adFormat, frame()}); }

    std::vector<std::pair<Action, AdFormat>> kinds() const {
        std::vector<std::pair<Action, AdFormat>> out;
        for (const auto& e : seen) out.emplace_back(e.action, e.format);
        return out;
    }
    int count(Action action, AdFormat format) const {
        int n = 0;
        for (const auto& e : seen) n += e.action == action && e.format == format;
        return n;
    }
    std::vector<SeenEvent> seen;
};

// One callback's runs: value and frame.
struct CallbackLog {
    std::vector<std::pair<bool, int64_t>> runs;
    std::function<void(bool)> rewarded() {
        return [this](bool ok) { runs.emplace_back(ok, frame()); };
    }
    std::function<void()> finished() {
        return [this] { runs.emplace_back(true, frame()); };
    }
};

class AdTest : public vessim::test::HeadlessTest {
protected:
    void SetUp() override {
        StandIn::reset();
        engine::native::NativeRegistry::clearCalls();
        h.onBoot = [] { StandIn::install(); };
    }

    // The persistent objects of the first scene that the ad layer meets: the start-up root (its store
    // loading calls the ad manager's startupInit) and the pausing tracker. The tracker is set at its
    // start, in the next frame, before the ad manager creates its adapters.
    // With the SDK, its front too: it starts the stand-in with the shipped desktop profile and
    // attaches the callback receiver that hands the SDK's ad events to the adapter.
    void startGame(bool skipAllAds = false, bool withSdk = false) {
        auto* root = engine::GameObject::create("InitScript");
        if (withSdk) PerlixSDK::build();
        auto* services = engine::GameObject::create("PersistentServices");
        engine::dontDestroyOnLoad(services);
        tracker = services->addComponent<IngamePausingTracker>();
        // Authored on the scene object: set before its awake runs the start-up.
        {
            engine::Engine::BuildScope build;
            root->addComponent<InitScript>()->skipAllAds = skipAllAds;
        }
    }
    // Runs frames until the manager has made its adapters (0.2 s after startupInit).
    void untilAdaptersMade() {
        for (int i = 0; i < 60 && !(AdManager::instance() && AdManager::instance()->isInitStarted() &&
                                    AdManager::instance()->interstitialAdapter());
             ++i)
            frames(1);
    }
    static BridgeAdapterInterface& sdkAds() { return PerlixSDKAd::bridgeAdapter(); }
    static int bridgeCalls(const char* method) {
        return static_cast<int>(engine::native::NativeRegistry::callsTo(PerlixSDKConstants::kBridgeClass, method).size());
    }
    IngamePausingSource pausing() const { return tracker ? tracker->pausingSource : IngamePausingSource::None; }

    engine::Ref<IngamePausingTracker> tracker;
    AdEventRecorder events;
};

}  // namespace adtest
