#pragma once
// Every automated run that exits with a status other than 0 says why in its result line's
// "broken": the checks it failed, or, where none failed, the cap that ended it first or what it
// did not reach.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Core.h"

namespace vessim {

// `broken` with the reason for a non-zero exit added where it names none: `finished` false means
// the program's frame or time cap ended the run; `ok` false with nothing broken takes `shortOf`.
// `capPrefix` goes before the cap's reason (what the run had not reached).
inline std::vector<std::string> brokenForExit(std::vector<std::string> broken, bool finished, bool ok,
                                              std::string_view shortOf, std::string_view capPrefix = {}) {
    if (!finished) {
        const std::string& scene = engine::SceneManager::activeSceneName();
        broken.push_back(std::string(capPrefix) + "the run's frame or time cap came first (in the scene " +
                         (scene.empty() ? std::string("none") : scene) + ")");
    } else if (!ok && broken.empty()) {
        broken.emplace_back(shortOf);
    }
    return broken;
}

}  // namespace vessim
