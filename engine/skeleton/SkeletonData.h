#pragma once
// What a skeleton knows of its artwork: the names of its animations with their lengths and the
// times of their events, and its skins. Read from `assets/skeletons/<name>.json`:
//
//   { "skins": ["default", "night"],
//     "animations": [
//       { "name": "idle",   "duration": 1.2 },
//       { "name": "attack", "duration": 0.6, "events": [ { "name": "hit", "time": 0.35 } ] },
//       { "name": "walk",   "duration": 0.8, "playTimes": 0 } ] }
//
// `playTimes` is how often the armature runtime plays the animation when it is not told (0: loops
// for ever; default 1). Event times lie within [0, duration]. The stand-in figure may be given its
// height in world units ("height", default 1.6) and its colour ("color": a palette name or
// "#RRGGBB"; default the palette's "skeleton").
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct SkeletonEventData {
    std::string name;
    float time = 0;
};

struct SkeletonAnimationData {
    std::string name;
    float duration = 0;
    int32_t playTimes = 1;
    std::vector<SkeletonEventData> events;  // by time
};

struct SkeletonData {
    std::string name;
    std::vector<std::string> skins;
    std::vector<SkeletonAnimationData> animations;
    float height = 1.6f;
    std::string color;

    const SkeletonAnimationData* findAnimation(std::string_view animation) const;
    bool hasSkin(std::string_view skin) const;

    // Builds the record from its JSON; a field of the wrong kind throws a ResourceError naming the
    // file and the field, a value out of range is logged and mended.
    static SkeletonData fromJson(const nlohmann::json& j, std::string_view name);
    // The record of `assets/skeletons/<name>.json`, read once and shared; an empty record (no
    // animations) when the file is missing or malformed, with a logged error.
    static std::shared_ptr<const SkeletonData> load(std::string_view name);
};

}  // namespace engine
