#pragma once
// The desktop's native side: an in-process registry of fake classes that stand in for the phone's
// native libraries. Tests register a fake class for what they exercise; the desktop stand-in of the
// publisher SDK registers its own. A fake method receives the argument array and answers a Value
// (null for nothing); it may raise NativeError (or any exception) to fail the call, call back into
// a proxy it was given (from a thread of its own, as a phone would), and send messages back with
// engine::native::sendMessage. Registrations live for the process; calls are recorded per boot.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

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

// One call that reached the native side.
struct NativeCall {
    std::string className;
    std::string method;
    Args args;
};

class NativeRegistry {
public:
    // Replaces a class registered under the same name.
    static void registerClass(FakeClass cls);
    static bool unregisterClass(const std::string& name);
    static bool hasClass(const std::string& name);
    static void clear();

    // Every static call made since the last boot (or clearCalls), oldest first.
    static std::vector<NativeCall> calls();
    static std::vector<NativeCall> callsTo(const std::string& className, const std::string& method = "");
    static void clearCalls();

    // Used by NativeClass.
    static Value invokeStatic(const std::string& className, const std::string& method, const Args& args);
    static NativeObject staticField(const std::string& className, const std::string& field);
};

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
