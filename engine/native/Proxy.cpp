#include "engine/native/Proxy.h"

namespace engine::native {

bool NativeProxy::implements(const std::string& method) const {
    std::lock_guard lock(mutex_);
    for (const auto& [name, fn] : handlers_)
        if (name == method) return true;
    return false;
}

Value NativeProxy::invoke(const std::string& method, const Args& args) {
    ResultHandler fn;
    {
        std::lock_guard lock(mutex_);
        for (const auto& [name, h] : handlers_)
            if (name == method) fn = h;
    }
    if (!fn) throw NativeError(interface_ + " has no method '" + method + "'");
    try {
        return fn(args);
    } catch (const NativeError&) {
        throw;
    } catch (const std::exception& e) {
        throw NativeError(interface_ + "." + method + ": " + e.what());
    } catch (...) {
        throw NativeError(interface_ + "." + method + ": unknown error");
    }
}

void NativeProxy::on(std::string method, Handler handler) {
    if (!handler) return;
    onResult(std::move(method), [h = std::move(handler)](const Args& args) {
        h(args);
        return Value{};
    });
}

void NativeProxy::onResult(std::string method, ResultHandler handler) {
    if (!handler) return;
    std::lock_guard lock(mutex_);
    for (auto& [name, h] : handlers_) {
        if (name == method) {
            h = std::move(handler);
            return;
        }
    }
    handlers_.emplace_back(std::move(method), std::move(handler));
}

}  // namespace engine::native
