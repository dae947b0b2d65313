/*
 * Passes a toast to the installed handler, or to the log while none is set.
 */
#include "Helper/GameToast.h"

#include "engine/core/Log.h"

namespace {
// A function-local static, so it is constructed before its first use, even during static
// initialisation.
GameToast::Handler& handler() {
    static GameToast::Handler h;
    return h;
}
}  // namespace

void GameToast::show(const std::string& message, float lifeTime) {
    if (auto& h = handler()) {
        h(message, lifeTime);
        return;
    }
    engine::Log::info("toast (no canvas): " + message);
}

void GameToast::setHandler(Handler h) { handler() = std::move(h); }

bool GameToast::hasHandler() { return static_cast<bool>(handler()); }
