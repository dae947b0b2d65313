#include "engine/native/Messages.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"

namespace engine::native {
namespace {

void deliver(const std::string& objectName, const std::string& handlerName, const std::string& payload) {
    GameObject* target = GameObject::find(objectName);
    if (!target) {
        Log::warning("native message '" + handlerName + "' dropped: no active object named '" + objectName + "'");
        return;
    }
    // Ref: a handler may destroy receivers on the object, or the object itself.
    std::vector<Ref<MessageReceiver>> receivers;
    for (MessageReceiver* r : target->getComponents<MessageReceiver>())
        if (r->declares(handlerName)) receivers.emplace_back(r);
    if (receivers.empty()) {
        Log::warning("native message '" + handlerName + "' dropped: object '" + objectName +
                     "' declares no such handler");
        return;
    }
    for (auto& ref : receivers) {
        MessageReceiver* r = ref.get();
        if (!r) continue;
        try {
            r->receive(handlerName, payload);
        } catch (const std::exception& e) {
            Log::exception("native message '" + handlerName + "' on '" + objectName + "'", e.what());
        } catch (...) {
            Log::exception("native message '" + handlerName + "' on '" + objectName + "'", "unknown exception");
        }
    }
}

}  // namespace

void sendMessage(std::string objectName, std::string handlerName, std::string payload) {
    // Through the main-thread queue: it runs at the start of the next frame, so never inside the
    // call that sent the message, and always on the main thread.
    MainThread::post([o = std::move(objectName), h = std::move(handlerName), p = std::move(payload)] {
        deliver(o, h, p);
    });
}

bool MessageReceiver::declares(const std::string& handlerName) const {
    for (const auto& [name, fn] : handlers_)
        if (name == handlerName) return true;
    return false;
}

bool MessageReceiver::receive(const std::string& handlerName, const std::string& payload) {
    for (const auto& [name, fn] : handlers_) {
        if (name != handlerName) continue;
        const Handler h = fn;  // the handler may redeclare itself
        h(payload);
        return true;
    }
    return false;
}

void MessageReceiver::handle(std::string handlerName, Handler handler) {
    if (!handler) return;
    for (auto& [name, fn] : handlers_) {
        if (name == handlerName) {
            fn = std::move(handler);
            return;
        }
    }
    handlers_.emplace_back(std::move(handlerName), std::move(handler));
}

}  // namespace engine::native
