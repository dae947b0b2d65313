#pragma once
// The one-time tutorial overlays of the modes: a dimmed full-screen receiver whose taps go on to the
// next step, and one caption per step, each with a skip button. Each mode's scene registers its own
// overlay before its starter looks for it.
#include <string_view>
#include <vector>

#include "App/TutorialStep.h"

namespace engine {
class GameObject;
}

namespace TutorialTemplates {

// The texts of one overlay, in showing order (terms of the text tables).
struct Overlay {
    std::string_view path;
    std::vector<std::string_view> stepTerms;
};

// The night citadel: where the user is, the bed, the door and its upgrade, the gold.
const Overlay& night();
// The survivor-style run: moving, the skills that fire by themselves, the food.
const Overlay& survivor();
// Tower defence: building, the door, the next wave.
const Overlay& towerDefense();

// An overlay under `parent`: a dimmed full-screen tap receiver and one faded item per step under a
// tutorial director, each item hidden until the director shows it.
engine::GameObject* build(engine::GameObject* parent, const std::vector<Step>& steps);

// Once per process each; a second call does nothing.
void registerNight();
void registerSurvivor();
void registerTowerDefense();

inline constexpr std::string_view TERM_SKIP = "tutorial_skip";
inline constexpr std::string_view TERM_TAP = "tutorial_tap_to_go_on";
// Each step waits this long after the previous one has faded out.
inline constexpr float STEP_DELAY = 0.2f;

}  // namespace TutorialTemplates
