#pragma once
// The back-key dispatcher. Listeners register when they are enabled and unregister when disabled;
// a press asks only the most recently registered one. Exactly one handler component may run: a
// second one (a copy of the persistent canvas in a later scene, say) stays silent, so no press is
// ever handled twice.
#include <vector>

#include "Kestrum/UI/BackPressListener.h"
#include "engine/core/Core.h"

class BackPressHandler : public engine::Behaviour {
public:
    static constexpr bool BACK_PRESS_DISABLED = false;
    static constexpr bool BACK_PRESS_ENABLED = true;

    // Appends a listener that is not listed yet; a listed one keeps its place.
    static void addListener(BackPressListener* listener);
    // Removes the first occurrence; nothing when absent.
    static void removeListener(BackPressListener* listener);
    // The listed listeners that are still alive, oldest first.
    static std::vector<BackPressListener*> listeners();

    // The handler that answers presses; none before one has run.
    static BackPressHandler* active();

    void update() override;
    const char* typeName() const override { return "BackPressHandler"; }

private:
    void handleBackPress();
};
