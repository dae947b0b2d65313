#pragma once
// An object of the game that the native side calls: the game implements one interface of the native
// side (a listener, say) by naming the interface and declaring a handler per method. The proxy is
// passed to a static call as an argument; the native side keeps it and calls invoke, usually from
// one of its own threads. Handlers therefore run on that thread: post to engine::MainThread for
// anything that touches the scene.
//
//   class InitListener : public engine::native::NativeProxy {
//   public:
//       InitListener() : NativeProxy("com.example.InitListener") {
//           on("onReady", [](const Args&) { engine::MainThread::post([] { ... }); });
//       }
//   };
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/native/Value.h"

namespace engine::native {

class NativeProxy {
public:
    using Handler = std::function<void(const Args&)>;
    using ResultHandler = std::function<Value(const Args&)>;

    explicit NativeProxy(std::string interfaceName) : interface_(std::move(interfaceName)) {}
    virtual ~NativeProxy() = default;
    NativeProxy(const NativeProxy&) = delete;
    NativeProxy& operator=(const NativeProxy&) = delete;

    const std::string& interfaceName() const { return interface_; }
    bool implements(const std::string& method) const;

    // Called by the native side, on any thread. An undeclared method raises NativeError; so does an
    // exception of the handler, which names the interface and method.
    Value invoke(const std::string& method, const Args& args = {});

protected:
    // Declare the handlers in the constructor, before the proxy is handed to the native side.
    void on(std::string method, Handler handler);
    void onResult(std::string method, ResultHandler handler);

private:
    std::string interface_;
    mutable std::mutex mutex_;
    std::vector<std::pair<std::string, ResultHandler>> handlers_;
};

}  // namespace engine::native
