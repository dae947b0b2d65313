#include "Kestrum/Utility/InitScript.h"

#include <exception>

#include "PerlixSDK/PerlixSDK.h"

engine::Ref<InitScript> InitScript::instance_;

void InitScript::awake() {
    if (InitScript* current = instance_.get()) {
        // The first scene was loaded again: the running root stays, this copy goes.
        if (current != this) engine::destroy(gameObject());
        return;
    }
    // Set before the stores load: several of them schedule delayed calls that run on this instance.
    instance_ = this;
    engine::dontDestroyOnLoad(gameObject());
    applyEngineSettings();
    initHelpers();
    startRoutine(thirdPartiesInitialize());
    startRoutine(recordOnlineTimeEveryMinute());
}

int InitScript::runGuardedSteps(const std::vector<InitStep>& steps, const char* phase) {
    int failed = 0;
    for (const InitStep& step : steps) {
        if (!step.run) continue;
        const std::string name = step.name ? step.name : "?";
        // The trace of the start-up, for whoever turns the log on.
        engine::Log::info(std::string(phase) + ": " + name);
        if (!engine::Engine::guarded(phase, name, step.run)) ++failed;
    }
    return failed;
}

void InitScript::registerSdkListeners() {
    PerlixSDK* sdk = PerlixSDK::instance().get();
    if (!sdk) {
        engine::Log::warning("start-up: the publisher SDK front is not available; no attribution listener registered");
        return;
    }
    engine::Ref<InitScript> self(this);
    sdk->SetAttributionInfoListener([self](const std::optional<AttributionInfo>& info) {
        if (self && info) self->AttationInfoCallback(*info);
    });
    sdk->setInitSuccessDelegate([](const std::optional<InitSuccessResult>& result) {
        engine::Log::info(std::string("start-up: the publisher SDK answered its start-up") +
                          (result && result->isSuccess ? "" : ", without success"));
    });
}

void InitScript::AttationInfoCallback(const AttributionInfo& /*info*/) {}
