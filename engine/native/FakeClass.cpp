#include "engine/native/FakeClass.h"

namespace engine::native {

FakeClass& FakeClass::method(std::string name, Method fn) {
    if (fn) methods_[std::move(name)] = std::make_shared<const Method>(std::move(fn));
    return *this;
}

FakeClass& FakeClass::action(std::string name, Action fn) {
    if (!fn) return *this;
    return method(std::move(name), [fn = std::move(fn)](const Args& args) {
        fn(args);
        return Value{};
    });
}

FakeClass& FakeClass::staticField(std::string name, NativeObject value) {
    fields_[std::move(name)] = std::move(value);
    return *this;
}

}  // namespace engine::native
