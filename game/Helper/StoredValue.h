#pragma once
// Reading what the stores keep in the saved progress. A damaged save can hold any number under any
// key: each stored index, level, count and amount is brought into its range at read, with a notice
// naming the key, and the stored entry stays as it was until its store writes it again (so a store
// that cannot resolve a value never rewrites it from a guess).
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

namespace storedvalue {
template <class T>
T clampedAtRead(const std::string& key, T value, T lo, T hi) {
    if (value >= lo && value <= hi) return value;
    const T kept = value < lo ? lo : hi;
    engine::Log::notice("saved progress: '" + key + "' is " + std::to_string(value) + ", outside " + std::to_string(lo) +
                        ".." + std::to_string(hi) + "; it reads as " + std::to_string(kept));
    return kept;
}
}  // namespace storedvalue

// The same ranges read quietly, for a value read at every use (a balance drawn each frame): a
// damaged entry is said once, where the store's start-up step reads it with the functions below.
inline int32_t quietStoredInt(const std::string& key, int32_t def, int32_t lo, int32_t hi) {
    const int32_t value = engine::Prefs::getInt(key, def);
    return value < lo ? lo : value > hi ? hi : value;
}

inline int32_t quietStoredCount(const std::string& key, int32_t def = 0) {
    return quietStoredInt(key, def, 0, std::numeric_limits<int32_t>::max());
}

// A stored whole number within [lo, hi].
inline int32_t storedInt(const std::string& key, int32_t def, int32_t lo, int32_t hi) {
    return storedvalue::clampedAtRead(key, engine::Prefs::getInt(key, def), lo, hi);
}

// A count, an amount or a level that cannot be negative.
inline int32_t storedCount(const std::string& key, int32_t def = 0) {
    return storedInt(key, def, 0, std::numeric_limits<int32_t>::max());
}

// A stored id that must name a record of a list the code fixes (a roster, not authored data that a
// damaged file could empty): one that names none reads as `def`, with a notice.
template <class IsKnown>
int32_t storedId(const std::string& key, int32_t def, IsKnown isKnown) {
    const int32_t id = engine::Prefs::getInt(key, def);
    if (isKnown(id)) return id;
    engine::Log::notice("saved progress: '" + key + "' is " + std::to_string(id) + ", which names none; it reads as " +
                        std::to_string(def));
    return def;
}

// A stored share such as a volume or the cleared part of a stage: within [0, 1]; a value that is no
// number reads as `def`.
inline float storedShare(const std::string& key, float def) {
    const float v = engine::Prefs::getFloat(key, def);
    if (v != v) return def;
    return v < 0.f ? 0.f : v > 1.f ? 1.f : v;
}
