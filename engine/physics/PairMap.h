#pragma once
// Inside the physics module: the table from a pair of collider slots to the pair's slot.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::detail {

// Pair slots by the key of their two collider slots: open addressing, no allocation per pair.
class PairMap {
public:
    int32_t find(uint64_t key) const;
    void insert(uint64_t key, int32_t value);
    void erase(uint64_t key);

private:
    struct Cell {
        uint64_t key = 0;  // 0: empty (no pair has key 0: its two slots differ)
        int32_t value = -1;
    };
    size_t home(uint64_t key) const;
    void grow();
    std::vector<Cell> cells_ = std::vector<Cell>(64);
    size_t count_ = 0;
};

}  // namespace engine::detail
