#pragma once
// One fake native class: its static methods (each answers a Value, or nothing) and static fields,
// as registered in the NativeRegistry.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/native/Value.h"

namespace engine::native {

class FakeClass {
public:
    using Method = std::function<Value(const Args&)>;
    using Action = std::function<void(const Args&)>;

    explicit FakeClass(std::string name) : name_(std::move(name)) {}

    // A static method that answers a value.
    FakeClass& method(std::string name, Method fn);
    // A static method that answers nothing.
    FakeClass& action(std::string name, Action fn);
    FakeClass& staticField(std::string name, NativeObject value);

    const std::string& name() const { return name_; }

private:
    friend class NativeRegistry;
    std::string name_;
    std::map<std::string, std::shared_ptr<const Method>> methods_;
    std::map<std::string, NativeObject> fields_;
};

}  // namespace engine::native
