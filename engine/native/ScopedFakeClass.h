#pragma once
#include <string>
#include <utility>

#include "engine/native/FakeClass.h"
#include "engine/native/NativeRegistry.h"

namespace engine::native {

// Registers a fake class for the lifetime of the guard (a test's scope).
class ScopedFakeClass {
public:
    explicit ScopedFakeClass(FakeClass cls) : name_(cls.name()) { NativeRegistry::registerClass(std::move(cls)); }
    ~ScopedFakeClass() { NativeRegistry::unregisterClass(name_); }
    ScopedFakeClass(const ScopedFakeClass&) = delete;
    ScopedFakeClass& operator=(const ScopedFakeClass&) = delete;

private:
    std::string name_;
};

}  // namespace engine::native
