#pragma once
// One step of a mode's tutorial overlay as it is built.
#include <string>

namespace TutorialTemplates {

// Its caption (empty: a bare bubble), the wait after the previous step, whether it carries a skip
// button, and whether the series pauses at it.
struct Step {
    std::string caption;
    float delay;
    bool skip = true;
    bool pause = false;
};

}  // namespace TutorialTemplates
