#pragma once
// What the command line asks of an automated run (`vessim --autoplay MODE ...`).
#include <cstdint>
#include <optional>
#include <string>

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

}  // namespace vessim
