/*
 * Failed checks and trace lines gather here while a run plays, and at its end the failures are
 * completed into the reasons for its result line.
 */
#include "Autoplay/RunReport.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Core.h"

namespace vessim {

bool RunReport::openTrace(const AutoplayOptions& options) {
    trace.reset();
    // Having no path is a success, so false means only that the file failed to open.
    if (options.trace.empty()) return true;
    trace = std::make_unique<std::ofstream>(options.trace, std::ios::trunc);
    trace->setf(std::ios::unitbuf);
    if (*trace) return true;
    std::fprintf(stderr, "vessim: cannot write the trace to %s\n", options.trace.c_str());
    trace.reset();
    return false;
}

void RunReport::line(std::string_view text) {
    if (!trace || !*trace) return;
    *trace << text << '\n' << std::flush;
}

void RunReport::fail(const std::string& what) {
    // The first failure also sets `done`, and later ones in that frame are dropped.
    if (endsAtFirstFailure) {
        if (!broken.empty()) return;
        broken.push_back(what);
        done = true;
        return;
    }
    // A check failing on every frame takes one of the eight places, not all.
    if (std::find(broken.begin(), broken.end(), what) == broken.end() && broken.size() < kMostBroken)
        broken.push_back(what);
}

std::vector<std::string> RunReport::brokenForExit(std::vector<std::string> broken, bool finished, bool ok,
                                                  std::string_view shortOf, std::string_view capPrefix) {
    // The cap follows failures already kept, so eight become nine.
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
