/*
 * Keeps one controller reference per mode in a function-local array indexed by the mode's number.
 */
#include "Kestrum/Utility/ModeControllers.h"

#include <array>

namespace {
std::array<engine::Ref<engine::Behaviour>, 4>& slots() {
    static std::array<engine::Ref<engine::Behaviour>, 4> s;
    return s;
}
size_t slotOf(ControlledMode mode) {
    const auto i = static_cast<size_t>(mode);
    // Numbers outside 0 to 3 use slot 0; -1 becomes a huge size_t, so one comparison covers both
    // ends.
    return i < slots().size() ? i : 0;
}
}  // namespace

void ModeControllers::set(ControlledMode mode, engine::Behaviour* controller) { slots()[slotOf(mode)] = controller; }

engine::Behaviour* ModeControllers::get(ControlledMode mode) { return slots()[slotOf(mode)].get(); }
