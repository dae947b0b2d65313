#pragma once
// The automated players of the modes (`vessim --autoplay MODE`). A driver plays a run through the
// same inputs a person uses (a direction source, the buttons of the windows the run opens) and
// nothing else. The program boots the engine and the game's content, starts the driver, runs
// frames until the driver has finished (or a frame or time limit is reached), prints the driver's
// result line and exits with its status.
#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vessim {

struct AutoplayOptions {
    std::string mode;
    int32_t stage = 1;       // day and night stages, counted from 1
    int32_t level = 1;       // tower-defence levels, counted from 1
    int32_t difficulty = 0;  // survivor-style difficulty
    int32_t aiLevel = 1;     // the night: how well the brain steering the user's survivor plays (0..4)
    // The day: the skill (by its name, e.g. "IceBolt") whose unlock the player takes at the first
    // level-up that offers it; empty for the first choice shown.
    std::string skill;
    std::optional<uint64_t> seed;
    // The run's cap in seconds of game time (--seconds), when one was given: a driver whose run has
    // no end of its own (the endless night) ends there.
    std::optional<float> seconds;
    // Where the run's events go as JSON lines; empty for nowhere.
    std::string trace;
};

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

// Opens the run's trace file when the options name one: false (with a message on stderr) when it
// cannot be written; `trace` stays empty when no trace was asked for. The file is unbuffered: each
// write reaches it at once, so a run that is killed keeps the events it had.
bool openAutoplayTrace(const AutoplayOptions& options, std::unique_ptr<std::ofstream>& trace);

// Each mode registers its driver with its scene.
void registerAutoplay(const std::string& mode, AutoplayFactory factory);
// The driver of `mode`, or none.
std::unique_ptr<AutoplayDriver> makeAutoplay(const std::string& mode);
std::vector<std::string> autoplayModes();

}  // namespace vessim
