#pragma once
// What the automated players' pilots share: how a run starts (the pilot on an object of its own
// that outlives scene loads, then the loading scene, as the program's own start), how long a
// window is read before it is answered, and where a night's ready window has its ready button.
#include <memory>

#include "App/Autoplay.h"
#include "engine/core/Core.h"

class ReadyWindow;

namespace vessim {

// Loads the loading scene now; false (with a message on stderr) when it is missing.
bool loadLoadingScene();

// Opens the run's trace into the report, puts the pilot on an object kept across scene loads with
// that report, and starts the game at the loading scene; false (with a message on stderr) when the
// trace cannot be written or the scene is missing.
template <class Pilot, class Report>
bool startPilot(const char* name, const AutoplayOptions& options, const std::shared_ptr<Report>& report) {
    if (!openAutoplayTrace(options, report->trace)) return false;
    auto* go = engine::GameObject::create(name);
    engine::dontDestroyOnLoad(go);
    go->template addComponent<Pilot>()->report = report;
    return loadLoadingScene();
}

// A person reads a window a moment before answering it: true once the same window has been looked
// at for `frames` frames in a row of asking; another window starts a new wait.
class WindowReading {
public:
    bool readFor(const engine::GameObject* window, int frames);
    // Nothing is being read: the next window read starts its wait afresh.
    void forget() { reading_ = nullptr; }

private:
    const engine::GameObject* reading_ = nullptr;
    int frames_ = 0;
};

// The ready button of a night's ready window while it is on screen; none otherwise.
engine::GameObject* readyButton(const ReadyWindow& window);

}  // namespace vessim
