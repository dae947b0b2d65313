#pragma once
// The game's way into the native side: a class found by name, its static methods called with an
// argument array, its static object fields read. Every failure raises NativeError: a class, method
// or field the native side does not have, a result of another kind than asked for, an error raised
// by the native code itself. Calls block until the native side returns; call from the main thread.
//
//   auto sdk = engine::native::NativeClass::find("com.example.Sdk");
//   sdk.callStatic("init", {configText});
//   bool ready = sdk.callStaticBool("isReady");
//   std::optional<std::string> info = sdk.callStaticText("staticInfo");
#include <optional>
#include <string>

#include "engine/native/Value.h"

namespace engine::native {

class NativeClass {
public:
    // Raises NativeError when the native side has no class of that name.
    static NativeClass find(const std::string& name);
    static bool exists(const std::string& name);

    const std::string& name() const { return name_; }

    // A call whose result, if any, is not wanted.
    void callStatic(const std::string& method, const Args& args = {}) const;
    // A call that must answer a bool.
    bool callStaticBool(const std::string& method, const Args& args = {}) const;
    // A call that must answer a text or null.
    std::optional<std::string> callStaticText(const std::string& method, const Args& args = {}) const;
    // The object held by a static field (possibly null).
    NativeObject getStaticObject(const std::string& field) const;

private:
    explicit NativeClass(std::string name) : name_(std::move(name)) {}
    Value call(const std::string& method, const Args& args) const;
    std::string name_;
};

}  // namespace engine::native
