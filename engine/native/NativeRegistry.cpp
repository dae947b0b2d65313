#include "engine/native/NativeRegistry.h"

#include <mutex>

#include "engine/core/Engine.h"

namespace engine::native {
namespace {

struct Registry {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<const FakeClass>> classes;
    std::vector<NativeCall> calls;
};

Registry& registry() {
    static Registry r;
    static bool resetRegistered = false;
    if (!resetRegistered) {
        resetRegistered = true;
        Engine::onEveryShutdown([] { NativeRegistry::clearCalls(); });
    }
    return r;
}

std::shared_ptr<const FakeClass> findClass(const std::string& name) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    auto it = r.classes.find(name);
    return it == r.classes.end() ? nullptr : it->second;
}

}  // namespace

void NativeRegistry::registerClass(FakeClass cls) {
    Registry& r = registry();
    auto shared = std::make_shared<const FakeClass>(std::move(cls));
    std::lock_guard lock(r.mutex);
    r.classes[shared->name()] = std::move(shared);
}

bool NativeRegistry::unregisterClass(const std::string& name) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    return r.classes.erase(name) > 0;
}

bool NativeRegistry::hasClass(const std::string& name) { return findClass(name) != nullptr; }

void NativeRegistry::clear() {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.classes.clear();
    r.calls.clear();
}

std::vector<NativeCall> NativeRegistry::calls() {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    return r.calls;
}

std::vector<NativeCall> NativeRegistry::callsTo(const std::string& className, const std::string& method) {
    std::vector<NativeCall> out;
    for (auto& c : calls())
        if (c.className == className && (method.empty() || c.method == method)) out.push_back(std::move(c));
    return out;
}

void NativeRegistry::clearCalls() {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.calls.clear();
}

Value NativeRegistry::invokeStatic(const std::string& className, const std::string& method, const Args& args) {
    // The class stays alive while its method runs, even if a test unregisters it meanwhile.
    const auto cls = findClass(className);
    if (!cls) throw NativeError("no native class '" + className + "'");
    auto it = cls->methods_.find(method);
    if (it == cls->methods_.end()) throw NativeError("no static method '" + method + "' in native class '" + className + "'");
    {
        Registry& r = registry();
        std::lock_guard lock(r.mutex);
        r.calls.push_back({className, method, args});
    }
    try {
        return (*it->second)(args);
    } catch (const std::exception& e) {
        throw NativeError(className + "." + method + ": " + e.what());
    } catch (...) {
        throw NativeError(className + "." + method + ": unknown error");
    }
}

NativeObject NativeRegistry::staticField(const std::string& className, const std::string& field) {
    const auto cls = findClass(className);
    if (!cls) throw NativeError("no native class '" + className + "'");
    auto it = cls->fields_.find(field);
    if (it == cls->fields_.end()) throw NativeError("no static field '" + field + "' in native class '" + className + "'");
    return it->second;
}

}  // namespace engine::native
