#include "engine/native/NativeClass.h"

#include "engine/native/FakeNative.h"

namespace engine::native {

NativeClass NativeClass::find(const std::string& name) {
    if (!NativeRegistry::hasClass(name)) throw NativeError("no native class '" + name + "'");
    return NativeClass(name);
}

bool NativeClass::exists(const std::string& name) { return NativeRegistry::hasClass(name); }

Value NativeClass::call(const std::string& method, const Args& args) const {
    return NativeRegistry::invokeStatic(name_, method, args);
}

void NativeClass::callStatic(const std::string& method, const Args& args) const { call(method, args); }

bool NativeClass::callStaticBool(const std::string& method, const Args& args) const {
    const Value v = call(method, args);
    if (v.kind() != Value::Kind::Bool)
        throw NativeError(name_ + "." + method + " answered " + toString(v.kind()) + ", not a bool");
    return v.asBool();
}

std::optional<std::string> NativeClass::callStaticText(const std::string& method, const Args& args) const {
    const Value v = call(method, args);
    if (v.kind() != Value::Kind::Text && !v.isNull())
        throw NativeError(name_ + "." + method + " answered " + toString(v.kind()) + ", not a text");
    return v.asText();
}

NativeObject NativeClass::getStaticObject(const std::string& field) const {
    return NativeRegistry::staticField(name_, field);
}

}  // namespace engine::native
