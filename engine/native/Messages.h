#pragma once
// Messages from the native side back to the game: a text payload addressed to a scene object by
// name and to one of its handlers by name. The native side may send from any thread and from inside
// the call that caused the message; delivery always waits for the start of a later frame and runs
// on the main thread, in the order the messages were sent.
//
// The addressed object must be active. Its MessageReceiver components declare a table from handler
// name to function; every receiver on the object that declares the name gets the message. An object
// that is not there, or a name that no receiver declares, is logged and the message dropped.
//
//   class SdkCallback : public engine::native::MessageReceiver {
//   public:
//       SdkCallback() { handle("initDone", [this](const std::string& json) { onInitDone(json); }); }
//   };
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine::native {

void sendMessage(std::string objectName, std::string handlerName, std::string payload);

class MessageReceiver : public Behaviour {
public:
    using Handler = std::function<void(const std::string& payload)>;

    bool declares(const std::string& handlerName) const;
    // Runs the declared handler at once; false when the name is not declared.
    bool receive(const std::string& handlerName, const std::string& payload);

    const char* typeName() const override { return "MessageReceiver"; }

protected:
    // Declare the table in the constructor; a second declaration of a name replaces the first.
    void handle(std::string handlerName, Handler handler);

private:
    std::vector<std::pair<std::string, Handler>> handlers_;
};

}  // namespace engine::native
