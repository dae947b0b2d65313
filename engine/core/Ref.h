#pragma once
// A weak handle to an Object: it reads as empty as soon as its object is destroyed (at the end of
// the frame of a deferred destroy, at once for destroyImmediate). Keep Refs, never raw pointers,
// across frames.
#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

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
