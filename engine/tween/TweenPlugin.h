#pragma once
// What a tween drives: a plugin reads the start value and writes the value for a time fraction.
// Tween::to builds one for a getter and a setter (ValuePlugin.h, IntPlugin.h); the shortcuts have
// plugins of their own.
#include <cstdint>
#include <memory>
#include <type_traits>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace engine {

class Object;

namespace tween_detail {

// Identifies one tween in the pool; the generation tells a reused slot from the old tween.
struct Handle {
    uint32_t slot = 0;
    uint32_t generation = 0;  // 0: no tween
};

// What a tween drives: reads the start, writes the value for a time fraction.
class Plugin {
public:
    virtual ~Plugin() = default;
    // Reads the start value; a relative tween's end is start + end.
    virtual void capture(bool relative) = 0;
    // Distance between start and end, for speed-based durations.
    virtual float distance() const = 0;
    // t in [0, 1] is the un-eased time fraction of the current loop.
    virtual void apply(float t, Ease ease) = 0;
};

Handle makeTweener(std::unique_ptr<Plugin> plugin, float duration, const Object* target);

template <class T>
inline constexpr bool kTweenable = std::is_same_v<T, float> || std::is_same_v<T, Vector2> ||
                                   std::is_same_v<T, Vector3> || std::is_same_v<T, Color> ||
                                   std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t>;

}  // namespace tween_detail

}  // namespace engine
