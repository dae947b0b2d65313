#pragma once
// Values that cross the bridge to the native side: the arguments of a static call and its result.
// A value is null, a text, a 32-bit int, a float, a bool, a byte array, a native object or a proxy
// (an object of the game that the native side may call). Text and byte arrays may be null.
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/native/NativeObject.h"

namespace engine::native {

// Every failure of a bridge call: a class, method or field that is not there, an argument or
// result of the wrong kind, an error raised on the native side.
struct NativeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using Bytes = std::vector<uint8_t>;

class NativeProxy;
using ProxyRef = std::shared_ptr<NativeProxy>;

class Value {
public:
    enum class Kind { Null, Text, Int, Float, Bool, Bytes, Object, Proxy };

    Value() = default;
    Value(std::nullptr_t) {}                                  // NOLINT
    Value(const char* text) { if (text) v_ = std::string(text); }  // NOLINT
    Value(std::string text) : v_(std::move(text)) {}          // NOLINT
    Value(std::optional<std::string> text) { if (text) v_ = std::move(*text); }  // NOLINT
    Value(int32_t i) : v_(i) {}                               // NOLINT
    Value(float f) : v_(f) {}                                 // NOLINT
    Value(bool b) : v_(b) {}                                  // NOLINT
    Value(Bytes bytes) : v_(std::move(bytes)) {}              // NOLINT
    Value(std::optional<Bytes> bytes) { if (bytes) v_ = std::move(*bytes); }  // NOLINT
    Value(NativeObject object) { if (object) v_ = std::move(object); }        // NOLINT
    Value(ProxyRef proxy) { if (proxy) v_ = std::move(proxy); }               // NOLINT
    template <class P, class = std::enable_if_t<std::is_base_of_v<NativeProxy, P>>>
    Value(std::shared_ptr<P> proxy) : Value(ProxyRef(std::move(proxy))) {}   // NOLINT

    Kind kind() const { return static_cast<Kind>(v_.index()); }
    bool isNull() const { return kind() == Kind::Null; }

    // Each reader raises NativeError when the value is of another kind. Text and bytes read null
    // as none; an object reads null as a null handle, a proxy as an empty pointer.
    std::optional<std::string> asText() const;
    int32_t asInt() const;
    float asFloat() const;
    bool asBool() const;
    std::optional<Bytes> asBytes() const;
    NativeObject asObject() const;
    ProxyRef asProxy() const;

    bool operator==(const Value& o) const { return v_ == o.v_; }

private:
    std::variant<std::monostate, std::string, int32_t, float, bool, Bytes, NativeObject, ProxyRef> v_;
};

using Args = std::vector<Value>;

const char* toString(Value::Kind kind);

}  // namespace engine::native
