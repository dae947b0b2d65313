#include "engine/core/BlockAllocator.h"

#include <cstdint>
#include <new>

namespace engine::detail {

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kKeepBlocks = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
constexpr bool kKeepBlocks = false;
#else
constexpr bool kKeepBlocks = true;
#endif
#else
constexpr bool kKeepBlocks = true;
#endif

// Sizes go up in the heap's own steps: a block of 16 k + 8 bytes fills a chunk of 16 (k + 1) bytes
// with its 8-byte header, so a kept block is as large as the heap would have made it, and objects
// lie as closely as they would there.
constexpr std::size_t kGrain = 16;
constexpr std::size_t kClasses = 64;  // blocks up to about 1 KiB are kept; larger ones go to the heap
constexpr uint32_t kKeepPerClass = 1u << 14;  // at most this many spare blocks of one size

constexpr std::size_t classOf(std::size_t size) { return (size + 7) / kGrain; }
constexpr std::size_t blockSize(std::size_t c) { return c * kGrain + 8; }

struct FreeBlock {
    FreeBlock* next;
};

// One thread's spare blocks: a block freed on a thread serves that thread's next object. A thread
// that ends gives its spares back to the heap; a block freed after that goes to the heap directly.
struct Shelves {
    FreeBlock* head[kClasses] = {};
    uint32_t count[kClasses] = {};
    bool closed = false;
    ~Shelves() {
        closed = true;
        for (std::size_t c = 0; c < kClasses; ++c)
            while (FreeBlock* b = head[c]) {
                head[c] = b->next;
                ::operator delete(b);
            }
    }
};

thread_local Shelves t_shelves;

}  // namespace

void* takeBlock(std::size_t size) {
    const std::size_t c = classOf(size);
    if (!kKeepBlocks || c >= kClasses) return ::operator new(size);
    Shelves& s = t_shelves;
    if (FreeBlock* b = s.head[c]) {
        s.head[c] = b->next;
        --s.count[c];
        return b;
    }
    return ::operator new(blockSize(c));
}

void giveBlock(void* p, std::size_t size) noexcept {
    if (!p) return;
    const std::size_t c = classOf(size);
    if (!kKeepBlocks || c >= kClasses) {
        ::operator delete(p);
        return;
    }
    Shelves& s = t_shelves;
    if (s.closed || s.count[c] >= kKeepPerClass) {
        ::operator delete(p);
        return;
    }
    auto* b = static_cast<FreeBlock*>(p);
    b->next = s.head[c];
    s.head[c] = b;
    ++s.count[c];
}

}  // namespace engine::detail
