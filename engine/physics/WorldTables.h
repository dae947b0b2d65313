#pragma once
// Small helpers the physics world's tables share between its files: the hash fold of its pair map
// and chain records, and slot reuse for its tables of colliders, bodies and pairs.

#include <cstdint>
#include <vector>

namespace engine::detail {

// Folds v into h (splitmix64's finaliser on the sum): a change of any bit of v changes h.
inline uint64_t mix(uint64_t h, uint64_t v) {
    uint64_t z = h + 0x9e3779b97f4a7c15ull * (v + 1);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

// A free slot of a table (the last freed one first, so that runs repeat), or a new one at its end.
template <class T>
inline int32_t takeSlot(std::vector<T>& table, std::vector<int32_t>& freeSlots) {
    if (!freeSlots.empty()) {
        const int32_t slot = freeSlots.back();
        freeSlots.pop_back();
        return slot;
    }
    table.emplace_back();
    return static_cast<int32_t>(table.size() - 1);
}

}  // namespace engine::detail
