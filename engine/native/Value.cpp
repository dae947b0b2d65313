/*
 * Reads a Value back as a C++ type. Each reader compares the stored kind with the wanted one
 * before it touches the variant, so a mismatch surfaces as a NativeError naming both kinds, not as
 * std::bad_variant_access. Nothing is converted: an int read through asFloat throws.
 */
#include "engine/native/Value.h"

#include "engine/native/Proxy.h"

namespace engine::native {
namespace {

[[noreturn]] void wrongKind(Value::Kind want, Value::Kind got) {
    throw NativeError(std::string("expected ") + toString(want) + ", got " + toString(got));
}

}  // namespace

std::optional<std::string> Value::asText() const {
    // Null is a kind of its own, so it must be handled before the check below, which would throw
    // for it.
    if (isNull()) return std::nullopt;
    if (kind() != Kind::Text) wrongKind(Kind::Text, kind());
    return std::get<std::string>(v_);
}

int32_t Value::asInt() const {
    // Null is refused here too: the message is then "expected int, got null".
    if (kind() != Kind::Int) wrongKind(Kind::Int, kind());
    // Kind is the variant's index, so this holds only while the enumerators and the alternatives
    // keep the same order.
    return std::get<int32_t>(v_);
}

float Value::asFloat() const {
    if (kind() != Kind::Float) wrongKind(Kind::Float, kind());
    return std::get<float>(v_);
}

bool Value::asBool() const {
    if (kind() != Kind::Bool) wrongKind(Kind::Bool, kind());
    return std::get<bool>(v_);
}

std::optional<Bytes> Value::asBytes() const {
    if (isNull()) return std::nullopt;
    if (kind() != Kind::Bytes) wrongKind(Kind::Bytes, kind());
    return std::get<Bytes>(v_);
}

NativeObject Value::asObject() const {
    if (isNull()) return {};
    if (kind() != Kind::Object) wrongKind(Kind::Object, kind());
    return std::get<NativeObject>(v_);
}

ProxyRef Value::asProxy() const {
    if (isNull()) return {};
    if (kind() != Kind::Proxy) wrongKind(Kind::Proxy, kind());
    return std::get<ProxyRef>(v_);
}

const char* toString(Value::Kind kind) {
    switch (kind) {
        case Value::Kind::Null: return "null";
        case Value::Kind::Text: return "text";
        case Value::Kind::Int: return "int";
        case Value::Kind::Float: return "float";
        case Value::Kind::Bool: return "bool";
        case Value::Kind::Bytes: return "byte array";
        case Value::Kind::Object: return "object";
        case Value::Kind::Proxy: return "proxy";
    }
    return "?";
}

}  // namespace engine::native
