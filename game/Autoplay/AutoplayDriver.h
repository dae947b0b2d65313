#pragma once
// A mode's automated player as the program sees it: it starts the run, says when the run is over,
// and gives the run's result line and exit status.
#include <functional>
#include <memory>
#include <string>

#include "Autoplay/AutoplayOptions.h"

namespace vessim {

class AutoplayDriver {
public:
    virtual ~AutoplayDriver() = default;
    // Loads the mode's scene and puts the policy in place; false (with a message on stderr) when the
    // run cannot start.
    virtual bool start(const AutoplayOptions& options) = 0;
    // The run has reached its result (or failed an invariant).
    virtual bool finished() const = 0;
    // One JSON line describing the run.
    virtual std::string resultLine() const = 0;
    // 0 when the run ended and every invariant held, 1 otherwise.
    virtual int status() const = 0;
};

using AutoplayFactory = std::function<std::unique_ptr<AutoplayDriver>()>;

}  // namespace vessim
