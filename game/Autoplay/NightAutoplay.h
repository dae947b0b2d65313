#pragma once
// The automated players of the survival night (`--autoplay night --stage N [--ai-level L]`) and
// of the endless night (`--autoplay endless [--seconds S]`).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Autoplay/AutoplayDriver.h"

namespace engine {
class GameObject;
}
class VessimCitadelController;

namespace vessim {

std::unique_ptr<AutoplayDriver> makeNightAutoplay();
std::unique_ptr<AutoplayDriver> makeEndlessAutoplay();

struct NightReport;

// A survival night that another run enters by itself (the first start's story enters night 1),
// played with the survival-night player's policy from the night scene's first frame: it checks the
// same invariants, taps the result window's confirm and is over once the home scene is up.
class NightPlay {
public:
    // The player lives on `host`, which must outlive the scene loads (a persistent object).
    NightPlay(engine::GameObject* host, int32_t stage, int32_t aiLevel);

    // Home was reached after the result, or the night failed.
    bool done() const;
    // One result window, home reached after its confirm, every invariant held.
    bool ok() const;
    // "Win", "Lose", or "None" while there is no result.
    const std::string& result() const;
    // The invariants that failed.
    const std::vector<std::string>& broken() const;
    // The captions of the night's tutorial overlay that were tapped away.
    int32_t tutorialTaps() const;

    // Seconds of game time the player may need from the night's first frame to the home scene.
    static float secondsToPlay(const VessimCitadelController& night);

private:
    std::shared_ptr<NightReport> report_;
};

}  // namespace vessim
