/*
 * Holds a single page switch, so installing another replaces it.
 */
#include "Kestrum/UI/MainPanelLink.h"

#include "engine/core/Engine.h"

namespace {
std::function<void(int32_t)>& handler() {
    static std::function<void(int32_t)> h;
    return h;
}
}  // namespace

void MainPanelLink::setGoToPage(std::function<void(int32_t)> goToPage) {
    // Registers the shutdown hook once, on the first install, however often panels come and go; it
    // drops the switch and whatever that captured.
    static const bool registered = [] {
        engine::Engine::onEveryShutdown([] { handler() = nullptr; });
        return true;
    }();
    (void)registered;
    handler() = std::move(goToPage);
}

bool MainPanelLink::goToPage(int32_t page) {
    if (!handler()) return false;
    const auto h = handler();  // the switch may replace itself
    h(page);
    return true;
}
