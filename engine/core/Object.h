#pragma once
// Object identity and weak references. Every GameObject and Component is an Object with a life token;
// a Ref<T> reads as empty as soon as its object is destroyed (at the end of the frame of a deferred
// destroy, at once for destroyImmediate). Keep Refs, never raw pointers, across frames.
// Ref has a header of its own (Ref.h); it stays reachable through this one.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/core/BlockAllocator.h"

namespace engine {

struct LifeToken {
    bool alive = true;
};

class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    static void* operator new(std::size_t size) { return detail::takeBlock(size); }
    static void operator delete(void* p, std::size_t size) noexcept { detail::giveBlock(p, size); }

    const std::shared_ptr<LifeToken>& lifeToken() const { return life_; }
    bool isAlive() const { return life_->alive; }
    // True from the moment a destroy was requested.
    bool isDestroying() const { return destroying_ || !life_->alive; }
    uint64_t instanceId() const { return id_; }

protected:
    friend class World;
    std::shared_ptr<LifeToken> life_ = std::allocate_shared<LifeToken>(detail::BlockAllocator<LifeToken>{});
    bool destroying_ = false;
    uint64_t id_ = nextId();

private:
    static uint64_t nextId();
};

}  // namespace engine

#include "engine/core/Ref.h"
