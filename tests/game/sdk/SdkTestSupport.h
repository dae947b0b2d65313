#pragma once
// The SDK tests run the game's bridge on the desktop stand-in of the native SDK. The fixture boots
// headless, resets the stand-in and installs it; a recording receiver stands where the game's
// callback object will stand and keeps every message it is sent, with the frame it arrived in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PerlixSDK/PerlixSDKConstants.h"
#include "engine/core/Core.h"
#include "engine/native/Native.h"
#include "native/perlix/PerlixStandIn.h"
#include "support/Headless.h"

namespace sdktest {

struct Received {
    std::string handler;
    std::string payload;
    int64_t frame = 0;
};

class RecordingReceiver : public engine::native::MessageReceiver {
public:
    RecordingReceiver() {
        for (const char* name : PerlixSDKMessage::kAll)
            handle(name, [this, h = std::string(name)](const std::string& payload) {
                received.push_back({h, payload, engine::Time::frameCount()});
            });
    }
    std::vector<Received> received;

    std::vector<std::string> handlers() const {
        std::vector<std::string> out;
        for (const auto& r : received) out.push_back(r.handler);
        return out;
    }
    const Received* last(const std::string& handler) const {
        for (auto it = received.rbegin(); it != received.rend(); ++it)
            if (it->handler == handler) return &*it;
        return nullptr;
    }
    int count(const std::string& handler) const {
        int n = 0;
        for (const auto& r : received) n += r.handler == handler;
        return n;
    }
};

class SdkTest : public vessim::test::HeadlessTest {
protected:
    using StandIn = vessim::native::PerlixStandIn;

    void SetUp() override {
        StandIn::reset();
        engine::native::NativeRegistry::clearCalls();
        h.onBoot = [] { StandIn::install(); };
    }
    void TearDown() override { StandIn::joinWorkers(); }

    // A receiver on an object of the callback object's name (kept across scene loads).
    RecordingReceiver* makeReceiver() {
        auto* go = engine::GameObject::create(PerlixSDKConstants::kCallbackObjectName);
        engine::dontDestroyOnLoad(go);
        return go->addComponent<RecordingReceiver>();
    }

    static std::vector<engine::native::NativeCall> bridgeCalls(const std::string& method = "") {
        return engine::native::NativeRegistry::callsTo(PerlixSDKConstants::kBridgeClass, method);
    }
    static std::vector<std::string> describe(const std::vector<engine::native::NativeCall>& calls) {
        std::vector<std::string> out;
        for (const auto& c : calls) out.push_back(StandIn::describeCall(c));
        return out;
    }
};

}  // namespace sdktest
