#pragma once
// One sound request as authored on a scene object or a record: which clip, how loud relative to the
// volume setting, after how long, and whether it loops (stoppable and music plays only; a one-shot
// never loops). A request without a clip plays nothing.
//
//   { "clip": "bossHit", "volumeScale": 0.8, "delay": 0.1, "loop": false }
#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"

struct SoundBuilder {
    engine::AudioClipRef clip;
    float volumeScale = 1.f;
    float delay = 0.f;  // seconds of game time
    bool loop = false;

    SoundBuilder() = default;
    explicit SoundBuilder(engine::AudioClipRef c, float scale = 1.f, float delaySeconds = 0.f, bool looping = false)
        : clip(std::move(c)), volumeScale(scale), delay(delaySeconds), loop(looping) {}

    bool hasClip() const { return clip != nullptr; }
};

// Missing fields keep their defaults; a clip name the manifest lacks reads as no clip.
void from_json(const nlohmann::json& j, SoundBuilder& b);
void to_json(nlohmann::json& j, const SoundBuilder& b);
