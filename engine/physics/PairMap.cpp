#include "engine/physics/PairMap.h"

#include "engine/physics/WorldTables.h"

namespace engine::detail {

size_t PairMap::home(uint64_t key) const { return static_cast<size_t>(mix(0, key)) & (cells_.size() - 1); }

int32_t PairMap::find(uint64_t key) const {
    for (size_t i = home(key);; i = (i + 1) & (cells_.size() - 1)) {
        const Cell& cell = cells_[i];
        if (cell.key == key) return cell.value;
        if (cell.key == 0) return -1;
    }
}

void PairMap::insert(uint64_t key, int32_t value) {
    if ((count_ + 1) * 2 > cells_.size()) grow();
    size_t i = home(key);
    while (cells_[i].key != 0 && cells_[i].key != key) i = (i + 1) & (cells_.size() - 1);
    if (cells_[i].key == 0) ++count_;
    cells_[i] = {key, value};
}

// Backward-shift deletion: later cells of the same run move up, so no tombstones are needed.
void PairMap::erase(uint64_t key) {
    const size_t mask = cells_.size() - 1;
    size_t i = home(key);
    while (cells_[i].key != key) {
        if (cells_[i].key == 0) return;
        i = (i + 1) & mask;
    }
    --count_;
    for (size_t j = (i + 1) & mask;; j = (j + 1) & mask) {
        if (cells_[j].key == 0) break;
        const size_t h = home(cells_[j].key);
        // Cell j may fill the hole at i when its home lies cyclically outside (i, j].
        if (((j - h) & mask) >= ((j - i) & mask)) {
            cells_[i] = cells_[j];
            i = j;
        }
    }
    cells_[i] = Cell{};
}

void PairMap::grow() {
    std::vector<Cell> old(cells_.size() * 2);
    old.swap(cells_);
    count_ = 0;
    for (const Cell& cell : old)
        if (cell.key != 0) insert(cell.key, cell.value);
}

}  // namespace engine::detail
