#pragma once
// Object identity and weak references. Every GameObject and Component is an Object with a life token;
// a Ref<T> reads as empty as soon as its object is destroyed (at the end of the frame of a deferred
// destroy, at once for destroyImmediate). Keep Refs, never raw pointers, across frames.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>

namespace engine {

struct LifeToken {
    bool alive = true;
};

namespace detail {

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

}  // namespace detail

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

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT
    Ref(T* p) { reset(p); }  // NOLINT: a Ref is made from any live object pointer
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) {  // NOLINT
        if (U* u = o.get()) {
            life_ = o.lifeToken();
            ptr_ = u;
        }
    }

    T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    const std::shared_ptr<LifeToken>& lifeToken() const { return life_; }
    void reset(T* p = nullptr) {
        ptr_ = p;
        life_.reset();
        if (!p) return;
        if constexpr (std::is_base_of_v<Object, T>) {
            life_ = static_cast<const Object*>(p)->lifeToken();
        } else {
            // An interface implemented by an object (a listener, say): find the object behind it.
            const auto* obj = dynamic_cast<const Object*>(p);
            if (obj) life_ = obj->lifeToken();
            else ptr_ = nullptr;
        }
    }
    template <class U>
    Ref<U> as() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

private:
    std::shared_ptr<LifeToken> life_;
    T* ptr_ = nullptr;
};

}  // namespace engine
