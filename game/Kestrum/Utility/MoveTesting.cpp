/*
 * Fetches the Walker when enabled, then requests a path from a delayed routine and logs from the
 * callback.
 */
#include "Kestrum/Utility/MoveTesting.h"

#include "Kestrum/Utility/UtilityConstants.h"

void MoveTesting::onEnable() { mover = getComponent<engine::Walker>(); }

void MoveTesting::start() { startRoutine(searchAfterASecond()); }

engine::Routine MoveTesting::searchAfterASecond() {
    co_await engine::seconds(1.f);
    // Checked after the wait, so the test applies to the mover as it is when used.
    if (!mover) {
        engine::Log::error("MoveTesting on '" + gameObject()->name() + "' has no mover to test");
        co_return;
    }
    mover->searchPath([] { engine::Log::info(std::string(UtilityConstants::MOVE_TESTING_ARRIVED)); });
}
