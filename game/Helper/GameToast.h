#pragma once
// The one toast of the game, as the stores reach it. The global canvas installs its showToast as
// the handler; until it does (and in tests that record toasts) the handler is whatever was set,
// and with none the message is only logged.
#include <functional>
#include <string>

class GameToast {
public:
    using Handler = std::function<void(const std::string& message, float lifeTime)>;

    static void show(const std::string& message, float lifeTime);
    static void setHandler(Handler handler);
    static bool hasHandler();
};
