#pragma once
// The root object of the first scene. The first one created becomes the single instance that lives
// for the whole run: it applies the engine settings, loads every store in a fixed order, then runs the
// deferred start-up steps one per frame. Routines that must outlive the scene that asked for them
// (delayed calls, runner-queue pauses, scene transitions) run on this instance.
// The steps that name the stores (the table, the engine settings, the online clock, the third-party
// start-up) are defined with the scenes, in App/StartupTable.cpp, so that this service includes no store.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Core.h"

struct AttributionInfo;

class InitScript : public engine::Behaviour {
public:
    // One named start-up step; a step that throws is logged and the next one still runs.
    struct InitStep {
        const char* name;
        std::function<void()> run;
    };

    static engine::Ref<InitScript> instance() { return instance_; }

    // When on, the ad manager shows no ads: interstitials finish at once as closed, rewarded ads as watched.
    bool skipAllAds = false;

    static void applyEngineSettings();
    static void initHelpers();
    // The ordered store loading of initHelpers, in one place.
    static std::vector<InitStep> helperInitSteps();
    // Runs each step in order inside its own guard; returns how many threw.
    static int runGuardedSteps(const std::vector<InitStep>& steps, const char* phase);

    engine::Routine thirdPartiesInitialize();
    // Stores the time online at least once a minute of game time, so that a killed run loses at most
    // that minute.
    engine::Routine recordOnlineTimeEveryMinute();
    void registerSdkListeners();
    void AttationInfoCallback(const AttributionInfo& info);

    const char* typeName() const override { return "InitScript"; }

protected:
    void awake() override;
    void onApplicationQuit() override;

private:
    static engine::Ref<InitScript> instance_;
};
