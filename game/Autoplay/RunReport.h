#pragma once
// What every automated player keeps of its run: whether it has been entered and whether it is over,
// the checks that failed, and the trace of its events. Each player's report adds what its mode counts.
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Autoplay/AutoplayOptions.h"

namespace vessim {

struct RunReport {
    static constexpr size_t kMostBroken = 8;

    bool done = false;
    // The run's way in is behind it (the mode's scene is up, or on its way): see ReportingPilot.
    bool entered = false;
    // The checks that failed, each once, the first eight.
    std::vector<std::string> broken;
    // A run that ends at its first failed check keeps only that one (and is done then).
    bool endsAtFirstFailure = false;
    std::unique_ptr<std::ofstream> trace;

    // Opens the trace file the options name: false (with a message on stderr) when it cannot be
    // written; no trace when none was asked for. Each line reaches the file as it is written, so a
    // run that is killed keeps the events it had.
    bool openTrace(const AutoplayOptions& options);
    // One event of the trace, as a JSON line.
    void event(const nlohmann::json& e) { line(e.dump()); }
    // One line of the trace as it is given (without its line break).
    void line(std::string_view text);
    void fail(const std::string& what);

    // The reasons a run that exits with a status other than 0 gives in its result line: `broken`,
    // with, where it names none, the program's frame or time cap when it ended the run first
    // (`finished` false; `capPrefix` goes before it), or `shortOf` when the run ended short of its
    // goal (`ok` false).
    static std::vector<std::string> brokenForExit(std::vector<std::string> broken, bool finished, bool ok,
                                                  std::string_view shortOf, std::string_view capPrefix = {});
    // The result line: `line` with its "broken" reasons (see brokenForExit) when there are any.
    template <class Json>
    static std::string resultLine(Json line, std::vector<std::string> broken, bool finished, bool ok,
                                  std::string_view shortOf, std::string_view capPrefix = {}) {
        broken = brokenForExit(std::move(broken), finished, ok, shortOf, capPrefix);
        if (!broken.empty()) line["broken"] = broken;
        return line.dump();
    }
    // The same for this run's own failed checks, once it is over (`done`) or cut off.
    std::string resultLine(nlohmann::json line, bool ok, std::string_view shortOf) const {
        return resultLine(std::move(line), broken, done, ok, shortOf);
    }
};

}  // namespace vessim
