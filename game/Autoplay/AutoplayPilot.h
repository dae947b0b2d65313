#pragma once
// What every automated player's pilot is: a behaviour on an object of its own that outlives scene
// loads, with a finger that taps (lifted each frame before the pilot plays) and an eye that reads a
// window before answering it; and how a run starts, with the loading scene as the program's own
// start does.
#include <memory>
#include <string_view>

#include "Autoplay/AutoplayOptions.h"
#include "Autoplay/PointerTapper.h"
#include "Autoplay/WindowReading.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "engine/core/Core.h"

class ReadyWindow;

namespace vessim {

class AutoplayPilot : public engine::Behaviour {
public:
    PointerTapper pointer;
    WindowReading reading;

    // Taps the child at `path` of the window when it shows.
    void tapChild(engine::Component* window, std::string_view path);

    // The window of class T open on the global canvas.
    template <class T>
    static T* shown() {
        engine::Transform* canvas = CanvasGlobal::instanceTransform();
        if (!canvas) return nullptr;
        // Windows open as the canvas's own children: looking no deeper keeps this cheap, and it is
        // asked several times every frame of a run.
        for (engine::Transform* child : canvas->children()) {
            engine::GameObject* go = child->gameObject();
            if (!go->activeInHierarchy()) continue;
            if (T* window = go->getComponent<T>()) return window;
        }
        return nullptr;
    }
    // The ready button of a night's ready window while it is on screen; none otherwise.
    static engine::GameObject* readyButton(const ReadyWindow& window);

protected:
    // One frame of the run's policy, after the finger's lift.
    virtual void play() = 0;

private:
    void update() final {
        pointer.update();
        play();
    }
};

// Loads the loading scene now; false (with a message on stderr) when it is missing.
bool loadLoadingScene();

// The pilot on an object of its own, kept across scene loads.
template <class Pilot>
Pilot* placeKept(const char* name) {
    auto* go = engine::GameObject::create(name);
    engine::dontDestroyOnLoad(go);
    return go->template addComponent<Pilot>();
}

// Opens the run's trace into the report and puts the pilot in place (see placeKept) with that
// report; none (with a message on stderr) when the trace cannot be written.
template <class Pilot, class Report>
Pilot* placePilot(const char* name, const AutoplayOptions& options, const std::shared_ptr<Report>& report) {
    if (!report->openTrace(options)) return nullptr;
    Pilot* pilot = placeKept<Pilot>(name);
    pilot->report = report;
    return pilot;
}

// The pilot in place (see placePilot), then the game from the loading scene; false (with a
// message on stderr) when the trace cannot be written or the scene is missing.
template <class Pilot, class Report>
bool startPilot(const char* name, const AutoplayOptions& options, const std::shared_ptr<Report>& report) {
    return placePilot<Pilot>(name, options, report) && loadLoadingScene();
}

}  // namespace vessim
