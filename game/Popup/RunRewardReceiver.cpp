/*
 * Keeps one player per mode beside an engine reference to its owner, so that current() can pass
 * over a slot whose owner is gone.
 */
#include "Popup/RunRewardReceiver.h"

#include <array>

namespace {
struct Slot {
    engine::Ref<engine::Behaviour> owner;
    RunRewardReceiver* player = nullptr;
};

// The night's slot, then the tower defence's: the order current() asks them in.
std::array<Slot, 2>& slots() {
    static std::array<Slot, 2> s;
    return s;
}

Slot* slotOf(ControlledMode mode) {
    if (mode == ControlledMode::VessimCitadel) return &slots()[0];
    if (mode == ControlledMode::TowerDefense) return &slots()[1];
    return nullptr;
}
}  // namespace

RunRewardReceiver* RunRewardReceiver::current() {
    for (const Slot& slot : slots())
        if (slot.owner) return slot.player;
    return nullptr;
}

void RunRewardReceiver::setMain(ControlledMode mode, engine::Behaviour* owner, RunRewardReceiver* player) {
    // A null owner empties the slot; a mode that has no slot changes nothing.
    if (Slot* slot = slotOf(mode)) *slot = {engine::Ref<engine::Behaviour>(owner), owner ? player : nullptr};
}
