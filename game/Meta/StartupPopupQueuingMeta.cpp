/*
 * Starts a routine that waits out the delay and ends.
 */
#include "Meta/StartupPopupQueuingMeta.h"

void StartupPopupQueuingMeta::start() { startRoutine(queueStartupPopups()); }

engine::Routine StartupPopupQueuingMeta::queueStartupPopups() { co_await engine::seconds(DELAY); }
