/*
 * Keeps a table with one main player per mode, written by setMain() and read by main(), and
 * answers a few run-wide questions for the HUD.
 */
#include "Game/Shared/HudPlayer.h"

#include <array>

#include "Game/Shared/UiDirectorIngameEnergy.h"
#include "Game/Shared/UiDirectorIngameGold.h"
#include "Helper/RunEntry.h"
#include "Kestrum/UI/CanvasLocal.h"

namespace {
// HudPlayer is not an engine object, so the raw pointer cannot tell when its player is destroyed.
// The owner reference to the same object can, so `player` may be used only while `owner` is set.
struct Slot {
    engine::Ref<engine::Behaviour> owner;
    HudPlayer* player = nullptr;
};

constexpr size_t SLOT_COUNT = 4;  // one per ControlledMode

std::array<Slot, SLOT_COUNT>& slots() {
    static std::array<Slot, SLOT_COUNT> s;
    return s;
}

Slot* slotOf(ControlledMode mode) {
    const auto i = static_cast<size_t>(mode);
    // A negative mode becomes a huge size_t, so this one check rejects both ends of the range.
    return i < SLOT_COUNT ? &slots()[i] : nullptr;
}
}  // namespace

HudPlayer* HudPlayer::main(ControlledMode mode) {
    const Slot* slot = slotOf(mode);
    return slot && slot->owner ? slot->player : nullptr;
}

void HudPlayer::setMain(ControlledMode mode, engine::Behaviour* owner, HudPlayer* player) {
    // A null owner stores a null player too, which empties the slot.
    if (Slot* slot = slotOf(mode)) *slot = {engine::Ref<engine::Behaviour>(owner), owner ? player : nullptr};
}

bool HudPlayer::isReaperNight() {
    return ModeControllers::get(ControlledMode::VessimCitadel) != nullptr && RunEntry::nightPlayMode == PlayMode::Reaper;
}

void HudPlayer::showWalletCollected(bool gold, int64_t amount) {
    engine::Transform* from = nullptr;
    if (gold) {
        if (const auto counter = UiDirectorIngameGold::instance())
            if ((from = CanvasLocal::instanceTransform())) counter->showCollectingFx(from->position(), amount);
        // Returns even when no gold counter exists, so gold is never shown on the energy counter.
        return;
    }
    if (const auto counter = UiDirectorIngameEnergy::instance())
        if ((from = CanvasLocal::instanceTransform())) counter->showCollectingFx(from->position(), amount);
}
