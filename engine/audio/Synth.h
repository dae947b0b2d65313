#pragma once
// Turns a clip's description into sound: mono samples in [-1, 1]. The same clip always gives the
// same samples. `pitch` plays it faster and higher (2: an octave up, half as long).
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// At most this many seconds of sound per call, whatever the clip says.
inline constexpr float kMaxSynthSeconds = 600.f;

std::vector<float> synthesize(const AudioClip& clip, int32_t sampleRate, float pitch = 1.f);

}  // namespace engine
