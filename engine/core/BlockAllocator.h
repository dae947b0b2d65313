#pragma once
#include <cstddef>

namespace engine::detail {

// Memory of objects and their life tokens. A game makes and drops thousands of them a frame, so a
// freed block is kept, by its size, for the next object of that size instead of going back to the
// heap each time (sanitized builds use the heap directly, so that a use after free is still caught).
void* takeBlock(std::size_t size);
void giveBlock(void* p, std::size_t size) noexcept;

template <class T>
struct BlockAllocator {
    using value_type = T;
    BlockAllocator() = default;
    template <class U>
    BlockAllocator(const BlockAllocator<U>&) noexcept {}  // NOLINT: rebinding is implicit
    T* allocate(std::size_t n) { return static_cast<T*>(takeBlock(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { giveBlock(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const BlockAllocator<U>&) const noexcept { return true; }
};

}  // namespace engine::detail
