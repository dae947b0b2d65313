#pragma once
// What the parts of the survival and endless night player share: the run's report, the finger
// that taps, the eye that reads a window before answering it, and the trace's stamp of frame and
// night clock.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "App/AutoplayPilot.h"
#include "App/AutoplayPointer.h"
#include "App/NightRunReport.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "engine/core/Core.h"

class Room;
class VessimCitadelController;

namespace vessim {

inline constexpr int kNightAnswerFrames = 30;  // a person reads a window for half a second before answering

struct NightReport : NightRunReport {
    int32_t stage = 1;
    int32_t aiLevel = 1;
    bool home = false;  // the survival night: the home scene came up after the result's confirm
    std::string reason;
    int32_t monstersKilled = 0;
    int32_t monstersSpawned = 0;
    int32_t survivorsDead = 0;
    int32_t reachedStage = 0;
    int32_t purchases = 0;
    int32_t airdrops = 0;
    int32_t revives = 0;
    int32_t tutorialTaps = 0;  // the captions of the first night's overlay tapped away
    nlohmann::json rewards = nlohmann::json::array();
    // The endless night: its cap in seconds of game time, how it was entered, its waves and buffs.
    bool endless = false;
    std::optional<float> capSeconds;
    bool capped = false;
    std::string entry;
    int32_t waves = 0;
    int32_t generatedWaves = 0;
    nlohmann::json buffs = nlohmann::json::array();

    // The survival night's run is over well: one result window, confirmed, and home reached.
    bool endedWell() const { return done && broken.empty() && resultWindows == 1 && home; }
};

struct NightPlayContext {
    std::shared_ptr<NightReport> report;
    PointerTapper pointer;
    WindowReading reading;
    int64_t firstFrame = -1;  // the night's first observed frame: the trace counts frames from it

    nlohmann::json at(const VessimCitadelController& night) const;
    void event(const VessimCitadelController& night, const char* name, nlohmann::json fields = nlohmann::json::object());
    void tapChild(engine::Component* window, std::string_view path);
    // The room's place in the map's list (as the trace names rooms); -1 for none.
    static int32_t roomIndex(const Room* room);

    // The window of class T open on the global canvas.
    template <class T>
    static T* shown() {
        engine::Transform* canvas = CanvasGlobal::instanceTransform();
        if (!canvas) return nullptr;
        // Windows open as the canvas's own children: looking no deeper keeps this cheap, and it is
        // asked several times every frame of a night.
        for (engine::Transform* child : canvas->children()) {
            engine::GameObject* go = child->gameObject();
            if (!go->activeInHierarchy()) continue;
            if (T* window = go->getComponent<T>()) return window;
        }
        return nullptr;
    }
};

}  // namespace vessim
