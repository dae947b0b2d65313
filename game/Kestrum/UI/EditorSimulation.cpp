/*
 * Keeps one flag for the whole process; the function-local static adds the shutdown hook once,
 * however often setEnabled is called.
 */
#include "Kestrum/UI/EditorSimulation.h"

#include "engine/core/Engine.h"

namespace {
bool g_enabled = false;
}

bool EditorSimulation::enabled() { return g_enabled; }

void EditorSimulation::setEnabled(bool on) {
    static const bool registered = [] {
        engine::Engine::onEveryShutdown([] { g_enabled = false; });
        return true;
    }();
    (void)registered;
    g_enabled = on;
}
